#include "core/modelo.h"
#include "core/nombres_ficheros.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace prueba_nombres_ficheros_test {

namespace {

// Every file of the holding folder with its bytes.
QMap<QString, QByteArray> FicherosDeCarpeta(const QString& carpeta)
{
    QMap<QString, QByteArray> r;
    for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden))
        r[nombre] = LeeBytes(carpeta + nombre);
    return r;
}

// A suffix that makes a name of 255 bytes with a word of 13 ("Tratamientos
// ") and one the system refuses with a word of 14 ("Justificacion ").
QString SufijoAlLimite()
{
    return QStringLiteral("Olivar Ejercicio ") + QString(221, QLatin1Char('x')) + QStringLiteral(".Cam");
}

} // namespace

// A rename refused partway gives the files already renamed their old names
// back: every file stays, byte for byte, under the name it had, and the
// reason names the file that could not be renamed. With every new name
// within the limit, all of them move.
TEST(NombresFicheros, RenombrarCampañaEsTodoONada)
{
    const QString nuevo = SufijoAlLimite();
    ASSERT_EQ(QFile::encodeName(QStringLiteral("Tratamientos ") + nuevo).size(), 255);
    ASSERT_EQ(QFile::encodeName(QStringLiteral("Justificacion ") + nuevo).size(), 256);
    const struct {
        const char* caso;
        QStringList palabras;
        QString falla;   // "" when the rename goes through
    } casos[] = {
        {"falla la cuarta palabra tras tres renombradas",
         {"Programacion ", "Tratamientos ", "Cosecha ", "Fertilizantes ", "Orden ", "Justificacion "},
         "Fertilizantes "},
        {"falla la vigésima tras dos renombradas", {"Orden ", "Riego ", "Justificacion ", "Operaciones "},
         "Justificacion "},
        {"falla la primera", {"Mantenimiento ", "Orden "}, "Mantenimiento "},
        {"todas caben", {"Programacion ", "Orden ", "Riego ", "Operaciones "}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Entorno e;
        PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("C1")}, 1);
        const QString antiguo = e.m->SufijoCampaña;
        ASSERT_EQ(antiguo, QStringLiteral("Olivar Ejercicio C1.Cam"));
        // Each file its own bytes, a NUL and a high byte among them.
        QMap<QString, QByteArray> antes;
        for (const QString& palabra : c.palabras) {
            const QByteArray datos = palabra.toUtf8() + QByteArray("\0\xff\r\n", 4) + palabra.toUtf8();
            EscribeBytes(e.m->RutaExplotacion + palabra + antiguo, datos);
            antes[palabra + antiguo] = datos;
        }
        // Another campaign's file is left alone either way.
        EscribeBytes(e.m->RutaExplotacion + QStringLiteral("Orden Olivar Ejercicio C2.Cam"), "otra");
        antes[QStringLiteral("Orden Olivar Ejercicio C2.Cam")] = "otra";

        QString ocupado = QStringLiteral("sin tocar");
        QString error;
        const bool hecho = RenombraFicherosCampaña(*e.m, antiguo, nuevo, &ocupado, &error);
        if (c.falla.isEmpty()) {
            EXPECT_TRUE(hecho);
            QMap<QString, QByteArray> despues;
            for (auto it = antes.cbegin(); it != antes.cend(); ++it)
                despues[it.key().endsWith(QStringLiteral("C1.Cam")) ? it.key().chopped(antiguo.size()) + nuevo
                                                                    : it.key()] = it.value();
            EXPECT_TRUE(FicherosDeCarpeta(e.m->RutaExplotacion) == despues);
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_FALSE(hecho);
            EXPECT_TRUE(FicherosDeCarpeta(e.m->RutaExplotacion) == antes)
                << QStringList(FicherosDeCarpeta(e.m->RutaExplotacion).keys()).join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(ocupado.isEmpty());
            EXPECT_EQ(error, c.falla + nuevo + QStringLiteral(": el nombre del fichero es demasiado largo"));
        }
    }
}

// A target name already taken stops the rename before any file moves, as
// it did; a failed rename with no one to tell is still taken back.
TEST(NombresFicheros, RenombrarCampañaSinDondeDecirElMotivo)
{
    Entorno e;
    PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("C1")}, 1);
    const QString antiguo = e.m->SufijoCampaña;
    const QString orden = e.m->RutaExplotacion + QStringLiteral("Orden ") + antiguo;
    const QString justificacion = e.m->RutaExplotacion + QStringLiteral("Justificacion ") + antiguo;
    EscribeBytes(orden, "orden");
    EscribeBytes(justificacion, "justificacion");
    EXPECT_FALSE(RenombraFicherosCampaña(*e.m, antiguo, SufijoAlLimite(), nullptr, nullptr));
    EXPECT_EQ(LeeBytes(orden), "orden");
    EXPECT_EQ(LeeBytes(justificacion), "justificacion");
    EXPECT_EQ(FicherosDeCarpeta(e.m->RutaExplotacion).size(), 2);

    EscribeBytes(e.m->RutaExplotacion + QStringLiteral("Justificacion Olivar Ejercicio C2.Cam"), "de C2");
    QString ocupado;
    QString error;
    EXPECT_FALSE(RenombraFicherosCampaña(*e.m, antiguo, QStringLiteral("Olivar Ejercicio C2.Cam"), &ocupado, &error));
    EXPECT_EQ(ocupado, QStringLiteral("Justificacion Olivar Ejercicio C2.Cam"));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(LeeBytes(orden), "orden");
    EXPECT_FALSE(QFile::exists(e.m->RutaExplotacion + QStringLiteral("Orden Olivar Ejercicio C2.Cam")));
}

// A copy refused partway takes back the copies made and names the file the
// disk refused, with the reason in Spanish; the originals stay as they were.
TEST(NombresFicheros, CopiarCampañaDiceElMotivoEnEspañol)
{
    Entorno e;
    PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("C1")}, 1);
    const QString antiguo = e.m->SufijoCampaña;
    QMap<QString, QByteArray> antes;
    for (const QString& palabra : {QStringLiteral("Tratamientos "), QStringLiteral("Justificacion ")}) {
        EscribeBytes(e.m->RutaExplotacion + palabra + antiguo, palabra.toUtf8());
        antes[palabra + antiguo] = palabra.toUtf8();
    }
    QString ocupado;
    QString error;
    EXPECT_FALSE(CopiaFicherosCampaña(*e.m, antiguo, SufijoAlLimite(), &ocupado, &error));
    EXPECT_EQ(error, QStringLiteral("Justificacion ") + SufijoAlLimite()
                         + QStringLiteral(": el nombre del fichero es demasiado largo"));
    EXPECT_TRUE(ocupado.isEmpty());
    EXPECT_TRUE(FicherosDeCarpeta(e.m->RutaExplotacion) == antes)
        << QStringList(FicherosDeCarpeta(e.m->RutaExplotacion).keys()).join(QLatin1Char('|')).toStdString();
}

} // namespace prueba_nombres_ficheros_test
