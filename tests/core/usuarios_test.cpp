#include "core/arranque.h"
#include "core/ficheros.h"
#include "core/ficheros/usuarios.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_usuarios_test {

TEST(Usuarios, FicheroConDosUsuariosYMarcaCero)
{
    const QByteArray fichero = Hex(
        "02 00"
        "01 00 41 00  01 00 42 00"   // names
        "01 00 61 00  01 00 62 00"   // keys
        "01 00 31 00  01 00 32 00"   // passwords
        "01 00 31 00  01 00 32 00"   // repeated passwords
        "00"                         // EntrarSinContrasena
        "01 00 62 00"                // ClaveUltimoAcceso
        "00 00");                    // ContrasenaUltimoAcceso
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Version.ver")), fichero);
    LeeFicheroUsuarios(*e.m);
    ASSERT_EQ(e.m->NumUsuarios(), 2);
    EXPECT_EQ(e.m->Usuarios[2].NombreUsuario, QStringLiteral("B"));
    EXPECT_EQ(e.m->Usuarios[1].ContrasenaUsuario, QStringLiteral("1"));
    EXPECT_EQ(e.m->EntrarSinContrasena, 0);
    EXPECT_EQ(e.m->ClaveUltimoAcceso, QStringLiteral("b"));

    CompruebaRegrabado(e, e.Ruta(QStringLiteral("Version.ver")), GrabaFicheroUsuarios, fichero);
}

TEST(Usuarios, LaContrasenaDelUltimoAccesoNoSeGuarda)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Version.ver")), Hex("00 00 01 00 00 03 00 61 00 62 00 63 00"));
    LeeFicheroUsuarios(*e.m);
    EXPECT_EQ(e.m->EntrarSinContrasena, 1);
    EXPECT_TRUE(e.m->ContrasenaUltimoAcceso.isEmpty());
    e.m->ContrasenaUltimoAcceso = QStringLiteral("secreto");
    ASSERT_TRUE(GrabaFicheroUsuarios(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(QStringLiteral("Version.ver")))), HexDe(Hex("00 00 01 00 00 00 00")));
}

TEST(Usuarios, FicheroQueFaltaSeEscribeEnSeguida)
{
    Entorno e;
    LeeFicheroUsuarios(*e.m);
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(QStringLiteral("Version.ver")))), HexDe(Hex("00 00 00 00 00 00 00")));
}

TEST(Accesos, RegistroQueFaltaSeCreaVacio)
{
    Entorno e;
    e.m->Accesos.Crece();
    LeeFicheroAccesos(*e.m);
    EXPECT_EQ(e.m->NumAccesos(), 0);
    EXPECT_TRUE(ExisteFicheroRegular(e.Ruta(QStringLiteral("Accesos.Acc"))));
    // Whole from its first write: the count of no rows, as the log of a run
    // that wrote none would be.
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(QStringLiteral("Accesos.Acc")))), HexDe(Hex("00 00")));
    e.m->Accesos.Crece();
    LeeFicheroAccesos(*e.m);
    EXPECT_EQ(e.m->NumAccesos(), 0);
    EXPECT_TRUE(e.m->FicherosDañadosVistos.isEmpty());
}

// A log left empty by an earlier version reads as a log of no rows and
// stays as it is until the run ends.
TEST(Accesos, RegistroVacioDeOtraVersionSeLeeSinFilas)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Accesos.Acc")), QByteArray());
    e.m->Accesos.Crece();
    LeeFicheroAccesos(*e.m);
    EXPECT_EQ(e.m->NumAccesos(), 0);
    EXPECT_TRUE(e.m->FicherosDañadosVistos.isEmpty());
    EXPECT_EQ(LeeBytes(e.Ruta(QStringLiteral("Accesos.Acc"))), QByteArray());
}

TEST(Accesos, FilaDeLaEjecucionYRegla730Dias)
{
    const double hoy = 46000;
    const struct {
        int filas;
        double edadPrimera;
        int esperadas;
    } casos[] = {
        {10, 731, 10}, {10, 730, 11}, {1, 5000, 2}, {0, 0, 1}, {2, 731, 2},
    };
    for (const auto& c : casos) {
        Entorno e;
        for (int k = 1; k <= c.filas; ++k) {
            e.m->Accesos.Crece();
            e.m->Accesos[k].FechaAcceso = k == 1 ? hoy - c.edadPrimera : hoy - 1;
            e.m->Accesos[k].UsuarioAcceso = QString::number(k);
        }
        e.m->UsuarioActual = QStringLiteral("Ana");
        e.m->ClaveUltimoAcceso = QStringLiteral("ana");
        AgregaAccesoEjecucion(*e.m, hoy, 0.5);
        ASSERT_EQ(e.m->NumAccesos(), c.esperadas) << c.filas << " " << c.edadPrimera;
        const Acceso& ultima = e.m->Accesos[c.esperadas];
        EXPECT_EQ(ultima.FechaAcceso, hoy);
        EXPECT_EQ(ultima.HoraInicioAcceso, 0.5);
        EXPECT_EQ(ultima.HoraFinAcceso, 0);
        EXPECT_EQ(ultima.UsuarioAcceso, QStringLiteral("Ana"));
        EXPECT_EQ(ultima.ClaveAcceso, QStringLiteral("ana"));
        if (c.esperadas == c.filas && c.filas > 1) {
            EXPECT_EQ(e.m->Accesos[1].UsuarioAcceso, QStringLiteral("2")) << "the oldest row dropped out";
        }
    }
}

TEST(Accesos, FinDeEjecucionYEscrituraByteExacta)
{
    Entorno e;
    e.m->UsuarioActual = QStringLiteral("Año");
    e.m->ClaveUltimoAcceso = QStringLiteral("k");
    AgregaAccesoEjecucion(*e.m, 41275, 0.25);
    SellaFinAcceso(*e.m, 0.5);
    ASSERT_TRUE(GrabaFicheroAccesos(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(QStringLiteral("Accesos.Acc")))),
              HexDe(Hex("01 00"
                        "00 00 00 00 60 27 E4 40"
                        "00 00 00 00 00 00 D0 3F"
                        "00 00 00 00 00 00 E0 3F"
                        "03 00 41 00 F1 00 6F 00"
                        "01 00 6B 00")));
}

TEST(Arranque, CarpetaDelProgramaVersionYFicherosDeUsuarios)
{
    Entorno e;
    auto m = std::make_unique<Modelo>();
    Main(*m, e.carpeta.path());
    EXPECT_EQ(m->RutaPrograma, e.carpeta.path() + QLatin1Char('/'));
    EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), m->RutaPrograma);
    EXPECT_EQ(m->VersionPrograma, 3.53f);
    EXPECT_TRUE(ExisteFicheroRegular(m->RutaPrograma + QStringLiteral("Version.ver")));
    EXPECT_TRUE(ExisteFicheroRegular(m->RutaPrograma + QStringLiteral("Accesos.Acc")));
}

}  // namespace prueba_usuarios_test
