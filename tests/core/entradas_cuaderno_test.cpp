#include "core/ficheros/entradas_cuaderno.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <utility>
#include <vector>

namespace prueba_entradas_cuaderno_test {

namespace {

const CampañaDePrueba kCampaña{QStringLiteral("Olivar Ejercicio 2013.Cam")};

} // namespace

TEST(EntradasCuaderno, AnalisisByteExacto)
{
    const QByteArray fichero = Hex(
        "02 00"                                            // NumAnalisis
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40" // FechaAnalisis 41275, 41276
        "FF FF 00 00"                                      // PorParcelaAnalisis
        "00 00 48 41  00 00 00 00"                         // CosteAnalisis 12.5, 0
        "01 00 61 00  00 00"                               // BoletinAnalisis
        "01 00 62 00  00 00"                               // LaboratorioAnalisis
        "01 00 63 00  00 00"                               // FincaAnalisis
        "01 00 64 00  00 00"                               // ObjetoAnalisis
        "01 00 65 00  00 00"                               // DestinoAnalisis
        "01 00 66 00  00 00"                               // MateriaAnalisis
        "01 00 67 00  00 00"                               // ConcentracionAnalisis
        "01 00 68 00  00 00"                               // FicheroAnalisis
        "01 00 69 00  00 00"                               // ObservacionesAnalisis
        "01 00 6A 00  00 00"                               // CultivoAnalisis
        "01 00 6B 00  02 00 F1 00 80 00");                 // GrupoLaboratorioAnalisis "k", "ñ€"
    ASSERT_EQ(fichero.size(), 2 + 36 * 2 + 2 * 13);
    kCampaña.LeeYRegraba<&Modelo::Analisis>(
        "Analisis ", fichero, LeeFicheroAnalisis, GrabaFicheroAnalisis, 2, [](const auto& t) {
        const Analisis& a = t[1];
        EXPECT_EQ(a.FechaAnalisis, 41275);
        EXPECT_EQ(a.PorParcelaAnalisis, -1);
        EXPECT_EQ(a.CosteAnalisis, 12.5f);
        CompruebaTextos<Analisis>(a, {{&Analisis::BoletinAnalisis, "a"},
                                      {&Analisis::LaboratorioAnalisis, "b"},
                                      {&Analisis::FincaAnalisis, "c"},
                                      {&Analisis::ObjetoAnalisis, "d"},
                                      {&Analisis::DestinoAnalisis, "e"},
                                      {&Analisis::MateriaAnalisis, "f"},
                                      {&Analisis::ConcentracionAnalisis, "g"},
                                      {&Analisis::FicheroAnalisis, "h"},
                                      {&Analisis::ObservacionesAnalisis, "i"},
                                      {&Analisis::CultivoAnalisis, "j"},
                                      {&Analisis::GrupoLaboratorioAnalisis, "k"}});
        const Analisis& b = t[2];
        EXPECT_EQ(b.FechaAnalisis, 41276);
        EXPECT_EQ(b.PorParcelaAnalisis, 0);
        EXPECT_TRUE(b.BoletinAnalisis.isEmpty());
        EXPECT_TRUE(b.CultivoAnalisis.isEmpty());
        EXPECT_EQ(b.GrupoLaboratorioAnalisis, QStringLiteral("ñ€"));
    });
}

TEST(EntradasCuaderno, RiegoByteExactoConModoParcelaTrasLaCuenta)
{
    const QByteArray fichero = Hex(
        "02 00"                                            // NumRiegos
        "FF FF"                                            // ModoParcela: sectors
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40" // FechaRiego
        "00 00 7A 43  00 00 00 00"                         // DosisRiego 250, 0
        "00 00 48 41  00 00 00 00"                         // CosteRiego 12.5, 0
        "FF FF 00 00"                                      // PorParcelaRiego
        "03 00 00 00"                                      // SemanaParcelaRiego 3, 0
        "00 00 33 00"                                      // SemanaFincaRiego 0, 51
        "01 00 61 00  00 00"                               // FincaRiego
        "01 00 62 00  00 00"                               // CultivoRiego
        "01 00 63 00  00 00"                               // ModalidadRiego
        "01 00 64 00  01 00 7A 00");                       // ObservacionesRiego "d", "z"
    ASSERT_EQ(fichero.size(), 4 + 30 * 2 + 2 * 5);
    Entorno e;
    kCampaña.Prepara(e);
    kCampaña.LeeDe(e, "Riego ", fichero, LeeFicheroRiegos);

    EXPECT_EQ(e.m->ModoParcela, -1);
    ASSERT_EQ(e.m->Riegos.Num(), 2);
    const Riego& a = e.m->Riegos[1];
    EXPECT_EQ(a.FechaRiego, 41275);
    EXPECT_EQ(a.DosisRiego, 250.0f);
    EXPECT_EQ(a.CosteRiego, 12.5f);
    EXPECT_EQ(a.PorParcelaRiego, -1);
    EXPECT_EQ(a.SemanaParcelaRiego, 3);
    EXPECT_EQ(a.SemanaFincaRiego, 0);
    CompruebaTextos<Riego>(a, {{&Riego::FincaRiego, "a"},
                               {&Riego::CultivoRiego, "b"},
                               {&Riego::ModalidadRiego, "c"},
                               {&Riego::ObservacionesRiego, "d"}});
    const Riego& b = e.m->Riegos[2];
    EXPECT_EQ(b.FechaRiego, 41276);
    EXPECT_EQ(b.PorParcelaRiego, 0);
    EXPECT_EQ(b.SemanaFincaRiego, 51);
    EXPECT_EQ(b.ObservacionesRiego, QStringLiteral("z"));

    kCampaña.CompruebaGrabado(e, "Riego ", GrabaFicheroRiegos, fichero);
}

TEST(EntradasCuaderno, LaboresByteExactoConElCultivoTrasLaMaquina)
{
    const QByteArray fichero = Hex(
        "02 00"                                            // NumLabores
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40" // FechaLabor
        "00 00 20 40  00 00 00 00"                         // DuracionLabor 2.5, 0
        "00 00 FF FF"                                      // PorParcelaLabor 0, -1
        "00 00 C8 42  00 00 00 00"                         // CosteLabor 100, 0
        "01 00 61 00  00 00"                               // FincaLabor
        "01 00 62 00  00 00"                               // NombreLabor
        "01 00 63 00  00 00"                               // MaquinariaLabor
        "01 00 64 00  00 00"                               // CultivoLabor
        "01 00 65 00  00 00");                             // ObservacionesLabor
    ASSERT_EQ(fichero.size(), 2 + 28 * 2 + 2 * 5);
    kCampaña.LeeYRegraba<&Modelo::Labores>(
        "Labores ", fichero, LeeFicheroLabores, GrabaFicheroLabores, 2, [](const auto& t) {
        const Labor& a = t[1];
        EXPECT_EQ(a.FechaLabor, 41275);
        EXPECT_EQ(a.DuracionLabor, 2.5f);
        EXPECT_EQ(a.PorParcelaLabor, 0);
        EXPECT_EQ(a.CosteLabor, 100.0f);
        CompruebaTextos<Labor>(a, {{&Labor::FincaLabor, "a"},
                                   {&Labor::NombreLabor, "b"},
                                   {&Labor::MaquinariaLabor, "c"},
                                   {&Labor::CultivoLabor, "d"},
                                   {&Labor::ObservacionesLabor, "e"}});
        EXPECT_EQ(t[2].FechaLabor, 41276);
        EXPECT_EQ(t[2].PorParcelaLabor, -1);
        EXPECT_TRUE(t[2].FincaLabor.isEmpty());
    });
}

TEST(EntradasCuaderno, RevisionByteExacto)
{
    const QByteArray fichero = Hex(
        "02 00"                                            // NumRevisiones
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40" // FechaRevision
        "00 00 00 3F  00 00 00 00"                         // CosteRevision 0.5, 0
        "01 00 61 00  00 00"                               // MaquinariaRevision
        "01 00 62 00  00 00"                               // EmpresaRevision
        "01 00 63 00  00 00"                               // AlbaranRevision
        "01 00 64 00  00 00"                               // EstadoRevision
        "01 00 65 00  00 00"                               // ObservacionesRevision
        "01 00 66 00  00 00");                             // GrupoEmpresaRevision
    ASSERT_EQ(fichero.size(), 2 + 24 * 2 + 2 * 6);
    kCampaña.LeeYRegraba<&Modelo::Revisiones>(
        "Revision ", fichero, LeeFicheroRevisiones, GrabaFicheroRevisiones, 2, [](const auto& t) {
        const Revision& a = t[1];
        EXPECT_EQ(a.FechaRevision, 41275);
        EXPECT_EQ(a.CosteRevision, 0.5f);
        CompruebaTextos<Revision>(a, {{&Revision::MaquinariaRevision, "a"},
                                      {&Revision::EmpresaRevision, "b"},
                                      {&Revision::AlbaranRevision, "c"},
                                      {&Revision::EstadoRevision, "d"},
                                      {&Revision::ObservacionesRevision, "e"},
                                      {&Revision::GrupoEmpresaRevision, "f"}});
        EXPECT_EQ(t[2].FechaRevision, 41276);
        EXPECT_TRUE(t[2].MaquinariaRevision.isEmpty());
    });
}

TEST(EntradasCuaderno, PartesByteExactoConHoraYMediaComoUnoCinco)
{
    const QByteArray fichero = Hex(
        "02 00"                                            // NumPartes
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40" // FechaParte
        "00 00 C0 3F  00 00 00 00"                         // HorasNormalParte 1.5 (1 h 30 min), 0
        "00 00 80 3E  00 00 00 00"                         // HorasExtraParte 0.25, 0
        "00 00 40 40  00 00 00 00"                         // HorasMaquinariaParte 3, 0
        "00 00 A4 41  00 00 00 00"                         // CosteManoObraParte 20.5, 0
        "00 00 F8 40  00 00 00 00"                         // CosteMaquinariaParte 7.75, 0
        "FF FF 00 00"                                      // PorParcelaParte
        "01 00 61 00  00 00"                               // FincaParte
        "01 00 62 00  00 00"                               // CultivoParte
        "01 00 63 00  00 00"                               // TrabajadorParte
        "01 00 64 00  00 00"                               // GrupoOperacionesParte
        "01 00 65 00  00 00"                               // OperacionParte
        "01 00 66 00  00 00"                               // MaquinariaParte
        "01 00 67 00  00 00");                             // ObservacionesParte
    ASSERT_EQ(fichero.size(), 2 + 44 * 2 + 2 * 7);
    kCampaña.LeeYRegraba<&Modelo::Partes>(
        "Partes ", fichero, LeeFicheroPartes, GrabaFicheroPartes, 2, [](const auto& t) {
        const Parte& a = t[1];
        EXPECT_EQ(a.FechaParte, 41275);
        EXPECT_EQ(a.HorasNormalParte, 1.5f);
        EXPECT_EQ(a.HorasExtraParte, 0.25f);
        EXPECT_EQ(a.HorasMaquinariaParte, 3.0f);
        EXPECT_EQ(a.CosteManoObraParte, 20.5f);
        EXPECT_EQ(a.CosteMaquinariaParte, 7.75f);
        EXPECT_EQ(a.PorParcelaParte, -1);
        CompruebaTextos<Parte>(a, {{&Parte::FincaParte, "a"},
                                   {&Parte::CultivoParte, "b"},
                                   {&Parte::TrabajadorParte, "c"},
                                   {&Parte::GrupoOperacionesParte, "d"},
                                   {&Parte::OperacionParte, "e"},
                                   {&Parte::MaquinariaParte, "f"},
                                   {&Parte::ObservacionesParte, "g"}});
        EXPECT_EQ(t[2].FechaParte, 41276);
        EXPECT_EQ(t[2].HorasNormalParte, 0.0f);
        EXPECT_EQ(t[2].PorParcelaParte, 0);
    });
}

TEST(EntradasCuaderno, ElModoDeLugarViajaConElFicheroDeRiegos)
{
    const struct {
        const char* bytes;
        qint16 modoPrevio;
        qint16 modoLeido;
    } casos[] = {
        {"00 00 FF FF", 0, -1},   // a campaign kept by sectors switches a farms session to sectors
        {"00 00 00 00", -1, 0},
        {"00 00", -1, 0},         // a 2-byte file reads the mode as 0, farms
        {"", -1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        Entorno e;
        kCampaña.Prepara(e);
        e.m->ModoParcela = c.modoPrevio;
        e.m->Riegos.Crece();
        kCampaña.LeeDe(e, "Riego ", Hex(c.bytes), LeeFicheroRiegos);
        EXPECT_EQ(e.m->ModoParcela, c.modoLeido);
        EXPECT_EQ(e.m->Riegos.Num(), 0);
    }
}

TEST(EntradasCuaderno, SinRiegosSeGrabanCuatroBytesConElModoActual)
{
    for (const qint16 modo : {qint16(-1), qint16(0)}) {
        Entorno e;
        kCampaña.Prepara(e);
        e.m->ModoParcela = modo;
        kCampaña.CompruebaGrabado(e, "Riego ", GrabaFicheroRiegos, modo ? Hex("00 00 FF FF") : Hex("00 00 00 00"));
    }
}

TEST(EntradasCuaderno, SinFicheroRiegoSeConservanModoYFilas)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->ModoParcela = -1;
    e.m->Riegos.Crece();
    e.m->Riegos[1].FincaRiego = QStringLiteral("Sector 4");
    LeeFicheroRiegos(*e.m);
    EXPECT_EQ(e.m->ModoParcela, -1);
    ASSERT_EQ(e.m->Riegos.Num(), 1);
    EXPECT_EQ(e.m->Riegos[1].FincaRiego, QStringLiteral("Sector 4"));
}

TEST(EntradasCuaderno, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    const FicheroDeTabla casos[] = {
        FicheroDe<&Modelo::Analisis>("Analisis ", LeeFicheroAnalisis),
        FicheroDe<&Modelo::Labores>("Labores ", LeeFicheroLabores),
        FicheroDe<&Modelo::Revisiones>("Revision ", LeeFicheroRevisiones),
        FicheroDe<&Modelo::Partes>("Partes ", LeeFicheroPartes),
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        Entorno e;
        kCampaña.Prepara(e);
        c.agrega(*e.m);
        c.lee(*e.m);
        EXPECT_EQ(c.filas(*e.m), 1);
        // The file of another campaign is not this campaign's file.
        EscribeBytes(e.m->RutaExplotacion + QString::fromUtf8(c.palabra) + QStringLiteral("Olivar Ejercicio 2014.Cam"),
                     Hex("00 00"));
        c.lee(*e.m);
        EXPECT_EQ(c.filas(*e.m), 1);
    }
}

TEST(EntradasCuaderno, FicheroCortadoDejaVaciosLosDatosQueFaltan)
{
    // "Partes " cut inside the first character of the place column: the
    // numbers are all there, every string is missing or partial.
    const QByteArray fichero = Hex(
        "02 00"
        "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"
        "00 00 C0 3F  00 00 00 00"
        "00 00 80 3E  00 00 00 00"
        "00 00 40 40  00 00 00 00"
        "00 00 A4 41  00 00 00 00"
        "00 00 F8 40  00 00 00 00"
        "FF FF 00 00"
        "01 00 61");
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Partes.Redimensiona(3);
    e.m->Partes[1].TrabajadorParte = QStringLiteral("viejo");
    kCampaña.LeeDe(e, "Partes ", fichero, LeeFicheroPartes);
    ASSERT_EQ(e.m->Partes.Num(), 2);
    EXPECT_EQ(e.m->Partes[1].CosteMaquinariaParte, 7.75f);
    EXPECT_EQ(e.m->Partes[1].PorParcelaParte, -1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(e.m->Partes[k].FincaParte.isEmpty()) << k;
        EXPECT_TRUE(e.m->Partes[k].TrabajadorParte.isEmpty()) << k;
        EXPECT_TRUE(e.m->Partes[k].ObservacionesParte.isEmpty()) << k;
    }

    // Cut inside the date column: the first row's date is whole, the rest zero.
    kCampaña.LeeDe(e, "Analisis ", Hex("02 00 00 00 00 00 60 27 E4 40 00 00"), LeeFicheroAnalisis);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Analisis.Num(), 1);
    EXPECT_EQ(e.m->Analisis[1].FechaAnalisis, 41275);
    EXPECT_EQ(e.m->Analisis[1].PorParcelaAnalisis, 0);
}

TEST(EntradasCuaderno, CuentaNegativaOVaciaDaTablaVacia)
{
    // A count of 0 followed by the tail of an older, longer file, and a
    // damaged negative count: no rows either way.
    for (const char* bytes : {"00 00 00 00 00 00 60 27 E4 40 01 00 61 00", "FF FF 00 00 00 00 60 27 E4 40"}) {
        SCOPED_TRACE(bytes);
        Entorno e;
        kCampaña.Prepara(e);
        e.m->Labores.Crece();
        kCampaña.LeeDe(e, "Labores ", Hex(bytes), LeeFicheroLabores);
        EXPECT_EQ(e.m->Labores.Num(), 0);
    }
}

TEST(EntradasCuaderno, BorrarElUltimoAnalisisGrabaCuentaCero)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Analisis.Crece();
    e.m->Analisis[1].BoletinAnalisis = QStringLiteral("B-17");
    ASSERT_TRUE(GrabaFicheroAnalisis(*e.m));
    e.m->Analisis.Borra(1);
    ASSERT_TRUE(GrabaFicheroAnalisis(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(kCampaña.Fichero(e, "Analisis "))), HexDe(Hex("00 00")));
    e.m->Analisis.Crece();
    LeeFicheroAnalisis(*e.m);
    EXPECT_EQ(e.m->Analisis.Num(), 0);
}

}  // namespace prueba_entradas_cuaderno_test
