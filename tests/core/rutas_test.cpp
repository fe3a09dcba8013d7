#include "base/fichero.h"
#include "core/ficheros.h"
#include "core/rutas.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace prueba_rutas_test {

namespace {

void UnaExplotacion(Modelo& m, const QString& nombre)
{
    m.Explotaciones.Crece();
    m.Explotaciones.Ultima().NombreExplotacion = nombre;
    m.ExplotacionActual = m.Explotaciones.Num();
}

} // namespace

TEST(Rutas, CarpetaDelPrograma)
{
    EXPECT_EQ(RutaConBarra(QStringLiteral("/datos")), QStringLiteral("/datos/"));
    EXPECT_EQ(RutaConBarra(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(Rutas, LimpiezaDeCadaUnoDeLosCatorceCaracteres)
{
    for (const QString& c : QStringLiteral("/ , * ñ ! ¡ ? ¿ \\ < > ; : Ç").split(QLatin1Char(' ')))
        EXPECT_EQ(LimpiaNombreSufijo(QStringLiteral("a") + c + QStringLiteral("b")), QStringLiteral("a_b"))
            << c.toStdString();
    for (const QString& c : QStringLiteral("Ñ ç . - \" | ' á º").split(QLatin1Char(' ')))
        EXPECT_EQ(LimpiaNombreSufijo(c), c) << c.toStdString();
    // Control characters too: a NUL would end every file name built from it.
    for (const QChar c : {QChar(0), QChar(u'\t'), QChar(u'\n'), QChar(u'\r'), QChar(0x1F), QChar(0x7F), QChar(0x9F)}) {
        EXPECT_EQ(LimpiaNombreSufijo(QStringLiteral("a") + c + QStringLiteral("b")), QStringLiteral("a_b")) << int(c.unicode());
        EXPECT_EQ(LimpiaControles(QStringLiteral("a/") + c + QStringLiteral("b")), QStringLiteral("a/_b")) << int(c.unicode());
    }
}

// A campaign list damaged into a name with a NUL, a tab and a line feed: the
// campaign's files are stored under the clean name, none under a name cut
// at the NUL, and they read back whole.
TEST(Rutas, CampañaConCaracteresDeControlDeUnFicheroDañado)
{
    Entorno e;
    const QString dañado = QStringLiteral("Exp") + QChar(0) + QStringLiteral("2\t3\n");
    PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {dañado}, 1);
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("Olivar Ejercicio Exp_2_3_.Cam"));
    for (int k = 0; k < 25; ++k)
        e.m->Tratamientos.Crece();
    ASSERT_TRUE(GrabaFicheroTratamientos(*e.m));
    ASSERT_TRUE(GrabaFicheroTratamientos(*e.m)) << "a second save too";
    EXPECT_EQ(QDir(e.m->RutaExplotacion).entryList(QDir::Files),
              QStringList{QStringLiteral("Tratamientos Olivar Ejercicio Exp_2_3_.Cam")});
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroTratamientos(*otra);
    EXPECT_EQ(otra->Tratamientos.Num(), 25);
}

// The atomic writer refuses a path the system would cut at a NUL, on disk
// and in memory, and says why.
TEST(Rutas, ElEscritorRechazaUnaRutaConNul)
{
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("a")) + QChar(0) + QStringLiteral("b");
    QString error;
    EXPECT_FALSE(EscribeFicheroAtomico(ruta, "x", &error));
    EXPECT_EQ(error, QStringLiteral("El nombre del fichero contiene un carácter nulo"));
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QHash<QString, QByteArray> memoria;
    UsaFicherosEnMemoria(&memoria);
    EXPECT_FALSE(EscribeFicheroAtomico(ruta, "x", &error));
    FicheroAtomico f(ruta);
    EXPECT_FALSE(f.Escribe("x", 1));
    EXPECT_FALSE(f.Termina(&error));
    UsaFicherosEnMemoria(nullptr);
    EXPECT_TRUE(memoria.isEmpty());
}

TEST(Rutas, SufijoDeExplotacionYCarpeta)
{
    Entorno e;
    UnaExplotacion(*e.m, QStringLiteral("Viña Norte, S.A."));
    CalculaSufijoExplotacion(*e.m);
    EXPECT_EQ(e.m->SufijoExplotacion, QStringLiteral("Vi_a Norte_ S.A..Exp"));
    EstableceRutaExplotacion(*e.m);
    EXPECT_EQ(e.m->RutaExplotacion, e.m->RutaPrograma + QStringLiteral("Viña Norte, S.A./"));
    EXPECT_EQ(RutaFicheroExplotacion(*e.m, QStringLiteral("Finca ")),
              e.m->RutaPrograma + QStringLiteral("Viña Norte, S.A./Finca Vi_a Norte_ S.A..Exp"));
}

TEST(Rutas, DosNombresConElMismoSufijoYDistintaCarpeta)
{
    Entorno e;
    UnaExplotacion(*e.m, QStringLiteral("Viña"));
    UnaExplotacion(*e.m, QStringLiteral("Vi,a"));
    e.m->ExplotacionActual = 1;
    CalculaSufijoExplotacion(*e.m);
    EstableceRutaExplotacion(*e.m);
    const QString sufijo1 = e.m->SufijoExplotacion, carpeta1 = e.m->RutaExplotacion;
    e.m->ExplotacionActual = 2;
    CalculaSufijoExplotacion(*e.m);
    EstableceRutaExplotacion(*e.m);
    EXPECT_EQ(sufijo1, QStringLiteral("Vi_a.Exp"));
    EXPECT_EQ(e.m->SufijoExplotacion, sufijo1);
    EXPECT_NE(e.m->RutaExplotacion, carpeta1);
}

TEST(Rutas, SufijoDeCampaña)
{
    Entorno e;
    UnaExplotacion(*e.m, QStringLiteral("El Olivar"));
    e.m->Campañas.NumCampañas[1] = 1;
    e.m->Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2012/2013");
    e.m->CampañaActual = 1;
    CalculaSufijoCampaña(*e.m);
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("El Olivar Ejercicio 2012_2013.Cam"));
    EstableceRutaExplotacion(*e.m);
    EXPECT_EQ(RutaFicheroCampaña(*e.m, QStringLiteral("Riego ")),
              e.m->RutaPrograma + QStringLiteral("El Olivar/Riego El Olivar Ejercicio 2012_2013.Cam"));

    // With no campaign selected the previous suffix stays.
    e.m->CampañaActual = 0;
    CalculaSufijoCampaña(*e.m);
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("El Olivar Ejercicio 2012_2013.Cam"));
}

TEST(Rutas, SinExplotacionesLosSufijosNoCambian)
{
    Entorno e;
    e.m->SufijoExplotacion = QStringLiteral("antes.Exp");
    e.m->SufijoCampaña = QStringLiteral("antes.Cam");
    e.m->CampañaActual = 1;
    CalculaSufijoExplotacion(*e.m);
    CalculaSufijoCampaña(*e.m);
    EXPECT_EQ(e.m->SufijoExplotacion, QStringLiteral("antes.Exp"));
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("antes.Cam"));
}

TEST(Rutas, NombresQueNoSonCarpetaNoDanRuta)
{
    for (const char* nombre : {"", "   ", ".", "..", "a/b", "a\\b", "../fuera", "a\tb", "/etc"}) {
        Entorno e;
        UnaExplotacion(*e.m, QString::fromUtf8(nombre));
        EstableceRutaExplotacion(*e.m);
        EXPECT_TRUE(e.m->RutaExplotacion.isEmpty()) << nombre;
        EXPECT_TRUE(RutaFicheroExplotacion(*e.m, QStringLiteral("Finca ")).isEmpty()) << nombre;
    }
    EXPECT_TRUE(NombreCarpetaValido(QStringLiteral("Cortijo ...Nuevo")));
}

TEST(Rutas, CompruebaFichero)
{
    Entorno e;
    EXPECT_FALSE(CompruebaFichero(*e.m, e.Ruta(QStringLiteral("x"))));
    EXPECT_EQ(e.m->ExisteFichero, 1);
    EscribeBytes(e.Ruta(QStringLiteral("x")), "a");
    EXPECT_TRUE(CompruebaFichero(*e.m, e.Ruta(QStringLiteral("x"))));
    EXPECT_EQ(e.m->ExisteFichero, 2);
    EXPECT_FALSE(CompruebaFichero(*e.m, e.m->RutaPrograma)) << "a folder is not a file";
    EscribeBytes(e.Ruta(QStringLiteral(".oculto")), "a");
    EXPECT_FALSE(CompruebaFichero(*e.m, e.Ruta(QStringLiteral(".oculto"))));
}

}  // namespace prueba_rutas_test
