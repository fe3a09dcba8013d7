#include "base/fichero.h"
#include "core/arranque.h"
#include "core/ficheros.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace prueba_fichero_atomico_test {

namespace {

QStringList Nombres(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

} // namespace

// The folder of a replaced file is synchronised once the file is in place,
// so that a power cut cannot bring back the older file; a refused write
// synchronises nothing.
TEST(FicheroAtomico, SincronizaLaCarpetaTrasRenombrar)
{
    QTemporaryDir d;
    QStringList carpetas;
    AnotaSincronizacionesCarpeta(&carpetas);
    const QString ruta = d.filePath(QStringLiteral("General .Ges"));
    EXPECT_TRUE(EscribeFicheroAtomico(ruta, "uno", nullptr));
    EXPECT_TRUE(EscribeFicheroAtomico(ruta, "dos", nullptr));
    EXPECT_FALSE(EscribeFicheroAtomico(ruta + QChar(0), "tres", nullptr));
    AnotaSincronizacionesCarpeta(nullptr);
    EXPECT_EQ(carpetas, QStringList({QFileInfo(d.path()).absoluteFilePath(), QFileInfo(d.path()).absoluteFilePath()}));
    EXPECT_EQ(LeeBytes(ruta), "dos");
    EXPECT_EQ(Nombres(d.path()), QStringList{QStringLiteral("General .Ges")});
}

// A data file that is a symbolic link to a file outside the folder: a save
// replaces the link itself with a regular file and leaves the file it
// pointed to as it was.
TEST(FicheroAtomico, GrabarSobreUnEnlaceNoTocaSuDestino)
{
    Entorno e;
    QTemporaryDir fuera;
    const QString destino = fuera.filePath(QStringLiteral("ajeno"));
    EscribeBytes(destino, "no es de Labrantis");
    const QString ruta = e.Ruta(QStringLiteral("Cuentas .Ges"));
    ASSERT_TRUE(QFile::link(destino, ruta));

    e.m->Cuentas.Crece();
    e.m->Cuentas[1].NombreCuenta = QStringLiteral("Caja");
    ASSERT_TRUE(GrabaFicheroCuentas(*e.m));
    EXPECT_EQ(LeeBytes(destino), "no es de Labrantis");
    const QFileInfo info(ruta);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_TRUE(info.isFile());
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroCuentas(*otra);
    ASSERT_EQ(otra->Cuentas.Num(), 1);
    EXPECT_EQ(otra->Cuentas[1].NombreCuenta, QStringLiteral("Caja"));
    EXPECT_FALSE(Nombres(e.m->RutaPrograma).join(QLatin1Char('|')).contains(QStringLiteral("Cuentas .Ges.")))
        << "no temporary left beside it";
    EXPECT_TRUE(e.errores.isEmpty());
}

// A start removes what a run killed between writing and renaming left in
// the program folder: regular files named after a data file and six letters
// or digits. Files of other names, folders and links of that name stay, and
// so does what a link points to.
TEST(FicheroAtomico, ElArranqueBorraLosTemporalesAbandonados)
{
    Entorno e;
    QTemporaryDir fuera;
    const QString destino = fuera.filePath(QStringLiteral("General .Ges.x1y2z3"));
    EscribeBytes(destino, "ajeno");
    const struct {
        const char* nombre;
        bool queda;
    } casos[] = {
        {"General .Ges", true},
        {"General .Ges.aB3dE9", false},
        {"Finca Olivar.Exp.Q1w2E3", false},
        {"Riego Olivar Ejercicio 2024.Cam.zzzzzz", false},
        {"Version.ver.000000", false},
        {"Accesos.Acc.AbCdEf", false},
        {"Cuentas .Ges.aB3dE9.Zy8Xw7", false},
        {"Notas.txt.aB3dE9", true},
        {"informe.backup", true},
        {"General .Ges.aB3dE", true},
        {"General .Ges.aB3dE9x", true},
        {"General .Ges.aB-dE9", true},
        {"General .Ges.dañado-20240101-101010", true},
    };
    for (const auto& c : casos)
        EscribeBytes(e.Ruta(QString::fromUtf8(c.nombre)), "x");
    ASSERT_TRUE(QDir().mkpath(e.Ruta(QStringLiteral("Finca X.Exp.carpet"))));
    ASSERT_TRUE(QFile::link(destino, e.Ruta(QStringLiteral("Cuentas .Ges.enlace"))));

    Main(*e.m, e.carpeta.path());
    const QStringList quedan = Nombres(e.carpeta.path());
    for (const auto& c : casos)
        EXPECT_EQ(quedan.contains(QString::fromUtf8(c.nombre)), c.queda) << c.nombre;
    EXPECT_TRUE(quedan.contains(QStringLiteral("Finca X.Exp.carpet")));
    EXPECT_TRUE(quedan.contains(QStringLiteral("Cuentas .Ges.enlace")));
    EXPECT_EQ(LeeBytes(destino), "ajeno");
}

// A file written in two steps leaves the old one whole until it is put in
// place: prepared and dropped, only the old file stays; prepared and put in
// place, it replaces the old one with nothing beside it.
TEST(FicheroAtomico, EnDosPasosNadaCambiaHastaColocarlo)
{
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("Programacion X.Cam"));
    ASSERT_TRUE(EscribeFicheroAtomico(ruta, "antes", nullptr));
    for (const bool coloca : {false, true}) {
        SCOPED_TRACE(coloca);
        {
            FicheroAtomico f(ruta, true);
            ASSERT_TRUE(f.Escribe("despues", 7));
            QString error;
            ASSERT_TRUE(f.Prepara(&error)) << error.toStdString();
            EXPECT_EQ(LeeBytes(ruta), "antes");
            EXPECT_EQ(Nombres(d.path()).size(), 2);
            if (coloca)
                EXPECT_TRUE(f.Coloca(&error)) << error.toStdString();
        }
        EXPECT_EQ(LeeBytes(ruta), coloca ? "despues" : "antes");
        EXPECT_EQ(Nombres(d.path()), QStringList{QStringLiteral("Programacion X.Cam")});
    }
}

}  // namespace prueba_fichero_atomico_test
