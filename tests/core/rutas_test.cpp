#include "core/ficheros.h"
#include "core/rutas.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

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
