#include "core/ficheros.h"
#include "core/ficheros/ordenes.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_ordenes_test {

namespace {

const QString kFichero = QStringLiteral("Orden Olivar Ejercicio 2013.Cam");

const CampañaDePrueba kCampaña{QStringLiteral("Olivar Ejercicio 2013.Cam")};

// Two orders, column by column: on each line row 1, then row 2. Row 1 was
// issued for a farm and is in process, row 2 for a sector and is finished.
const char* const kDosOrdenes =
    "02 00"
    "00 00 00 00 60 27 E4 40  00 00 00 00 90 2A E4 40"   // Fecha 41275 | 41300.5
    "00 00 80 3F  00 00 00 00"                           // Dosis1 1
    "00 00 00 40  00 00 00 00"                           // Dosis2 2
    "00 00 40 40  00 00 00 00"                           // Dosis3 3
    "00 00 80 40  00 00 00 00"                           // Dosis4 4
    "00 00 A0 40  00 00 00 00"                           // Dosis5 5
    "00 00 C0 40  00 00 00 00"                           // Dosis6 6
    "00 00 E0 40  00 00 00 00"                           // Cantidad1 7
    "00 00 00 41  00 00 00 00"                           // Cantidad2 8
    "00 00 10 41  00 00 00 00"                           // Cantidad3 9
    "00 00 20 41  00 00 00 00"                           // Cantidad4 10
    "00 00 30 41  00 00 00 00"                           // Cantidad5 11
    "00 00 40 41  00 00 00 00"                           // Cantidad6 12
    "00 00 20 40  00 00 00 00"                           // PlazoSeguridad1 2.5 (Single)
    "00 00 50 41  00 00 00 00"                           // PlazoSeguridad2 13
    "00 00 60 41  00 00 00 00"                           // PlazoSeguridad3 14
    "00 00 70 41  00 00 00 00"                           // PlazoSeguridad4 15
    "05 00  03 00"                                       // PlazoSeguridad5 5 | 3 (Integer)
    "06 00  00 00"                                       // PlazoSeguridad6 6 (Integer)
    "00 00  FF FF"                                       // Terminada 0 | -1
    "FF FF  00 00"                                       // Fertilizante1 -1
    "00 00  00 00"                                       // Fertilizante2
    "00 00  00 00"                                       // Fertilizante3
    "FF FF  00 00"                                       // Fertilizante4 -1
    "00 00  00 00"                                       // Fertilizante5
    "FF FF  00 00"                                       // Fertilizante6 -1
    "01 00  00 00"                                       // Trampas1 1
    "02 00  00 00"                                       // Trampas2 2
    "00 00  FF FF"                                       // PorParcela 0 | -1
    "00 00 C8 42  00 00 00 3F"                           // VolumenCaldo 100 | 0.5
    "03 00 41 00 F1 00 6F 00  01 00 53 00"               // Finca "Año" | "S"
    "01 00 63 00  00 00"                                 // Cultivo "c"
    "01 00 76 00  00 00"                                 // Variedad "v"
    "01 00 66 00  00 00"                                 // Fenologia "f"
    "01 00 70 00  00 00"                                 // Plaga "p"
    "01 00 31 00  00 00"                                 // Producto1 "1"
    "01 00 32 00  00 00"                                 // Producto2 "2"
    "01 00 33 00  00 00"                                 // Producto3 "3"
    "01 00 34 00  00 00"                                 // Producto4 "4"
    "01 00 35 00  00 00"                                 // Producto5 "5"
    "01 00 36 00  00 00"                                 // Producto6 "6"
    "01 00 54 00  00 00"                                 // Tecnico "T"
    "01 00 52 00  00 00"                                 // Recibidor "R"
    "01 00 41 00  00 00"                                 // Aplicador "A"
    "01 00 6D 00  00 00"                                 // Maquinaria "m"
    "01 00 74 00  00 00"                                 // TecnicaAplicacion "t"
    "01 00 43 00  00 00"                                 // Clima "C"
    "01 00 4A 00  00 00"                                 // Justificacion "J"
    "01 00 6F 00  00 00"                                 // Observaciones "o"
    "01 00 62 00  00 00"                                 // Alternativas "b"
    "01 00 46 00  00 00"                                 // Fauna1 "F"
    "01 00 47 00  00 00"                                 // Fauna2 "G"
    "01 00 4B 00  00 00"                                 // UnidadDosis1 "K"
    "01 00 4C 00  00 00"                                 // UnidadDosis2 "L"
    "01 00 4D 00  00 00"                                 // UnidadDosis3 "M"
    "01 00 4E 00  00 00"                                 // UnidadDosis4 "N"
    "01 00 4F 00  00 00"                                 // UnidadDosis5 "O"
    "01 00 50 00  00 00"                                 // UnidadDosis6 "P"
    "01 00 67 00  00 00"                                 // Unidad1 "g"
    "01 00 68 00  00 00"                                 // Unidad2 "h"
    "01 00 69 00  00 00"                                 // Unidad3 "i"
    "01 00 6A 00  00 00"                                 // Unidad4 "j"
    "01 00 6B 00  00 00"                                 // Unidad5 "k"
    "01 00 6C 00  00 00";                                // Unidad6 "l"

using O = Orden;

const std::pair<float O::*, float> kReales[] = {
    {&O::Dosis1Orden, 1},           {&O::Dosis2Orden, 2},           {&O::Dosis3Orden, 3},
    {&O::Dosis4Orden, 4},           {&O::Dosis5Orden, 5},           {&O::Dosis6Orden, 6},
    {&O::Cantidad1Orden, 7},        {&O::Cantidad2Orden, 8},        {&O::Cantidad3Orden, 9},
    {&O::Cantidad4Orden, 10},       {&O::Cantidad5Orden, 11},       {&O::Cantidad6Orden, 12},
    {&O::PlazoSeguridad1Orden, 2.5}, {&O::PlazoSeguridad2Orden, 13}, {&O::PlazoSeguridad3Orden, 14},
    {&O::PlazoSeguridad4Orden, 15}, {&O::VolumenCaldoOrden, 100},
};

const std::pair<qint16 O::*, qint16> kEnteros[] = {
    {&O::PlazoSeguridad5Orden, 5}, {&O::PlazoSeguridad6Orden, 6}, {&O::TerminadaOrden, 0},
    {&O::Fertilizante1Orden, -1},  {&O::Fertilizante2Orden, 0},   {&O::Fertilizante3Orden, 0},
    {&O::Fertilizante4Orden, -1},  {&O::Fertilizante5Orden, 0},   {&O::Fertilizante6Orden, -1},
    {&O::Trampas1Orden, 1},        {&O::Trampas2Orden, 2},        {&O::PorParcelaOrden, 0},
};

const std::pair<QString O::*, const char*> kTextos[] = {
    {&O::CultivoOrden, "c"},       {&O::VariedadOrden, "v"},      {&O::FenologiaOrden, "f"},
    {&O::PlagaOrden, "p"},         {&O::Producto1Orden, "1"},     {&O::Producto2Orden, "2"},
    {&O::Producto3Orden, "3"},     {&O::Producto4Orden, "4"},     {&O::Producto5Orden, "5"},
    {&O::Producto6Orden, "6"},     {&O::TecnicoOrden, "T"},       {&O::RecibidorOrden, "R"},
    {&O::AplicadorOrden, "A"},     {&O::MaquinariaOrden, "m"},    {&O::TecnicaAplicacionOrden, "t"},
    {&O::ClimaOrden, "C"},         {&O::JustificacionOrden, "J"}, {&O::ObservacionesOrden, "o"},
    {&O::AlternativasOrden, "b"},  {&O::Fauna1Orden, "F"},        {&O::Fauna2Orden, "G"},
    {&O::UnidadDosis1Orden, "K"},  {&O::UnidadDosis2Orden, "L"},  {&O::UnidadDosis3Orden, "M"},
    {&O::UnidadDosis4Orden, "N"},  {&O::UnidadDosis5Orden, "O"},  {&O::UnidadDosis6Orden, "P"},
    {&O::Unidad1Orden, "g"},       {&O::Unidad2Orden, "h"},       {&O::Unidad3Orden, "i"},
    {&O::Unidad4Orden, "j"},       {&O::Unidad5Orden, "k"},       {&O::Unidad6Orden, "l"},
};

} // namespace

TEST(Ordenes, FicheroDeDosOrdenesCampoACampoYDeVuelta)
{
    kCampaña.LeeYRegraba<&Modelo::Ordenes>(
        "Orden ", Hex(kDosOrdenes), LeeFicheroOrdenes, GrabaFicheroOrdenes, 2, [](const auto& t) {
        const Orden& r1 = t[1];
        EXPECT_EQ(r1.FechaOrden, 41275);
        EXPECT_EQ(r1.FincaOrden, QStringLiteral("Año"));
        CompruebaCampos(r1, kReales);
        CompruebaCampos(r1, kEnteros);
        CompruebaCampos(r1, kTextos);

        const Orden& r2 = t[2];
        EXPECT_EQ(r2.FechaOrden, 41300.5);
        EXPECT_EQ(r2.PlazoSeguridad5Orden, 3);
        EXPECT_EQ(r2.TerminadaOrden, -1);
        EXPECT_EQ(r2.PorParcelaOrden, -1);
        EXPECT_EQ(r2.FincaOrden, QStringLiteral("S"));
        EXPECT_EQ(r2.VolumenCaldoOrden, 0.5f);
        EXPECT_TRUE(r2.Unidad6Orden.isEmpty());
    });
}

TEST(Ordenes, PlazosDeSeguridadConservanSuTipo)
{
    // Lines 1 to 4 keep a fraction of a day; lines 5 and 6 are whole days
    // stored as two bytes.
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Ordenes.Crece();
    Orden& o = e.m->Ordenes[1];
    o.PlazoSeguridad1Orden = 2.5f;
    o.PlazoSeguridad4Orden = 0.25f;
    o.PlazoSeguridad5Orden = 7;
    o.PlazoSeguridad6Orden = -2;
    ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
    const QByteArray escrito = LeeBytes(e.Ruta(kFichero));
    ASSERT_EQ(escrito.size(), 2 + 168);
    // After the count, the date and the twelve doses and quantities.
    EXPECT_EQ(HexDe(escrito.mid(2 + 8 + 48, 20)),
              HexDe(Hex("00 00 20 40  00 00 00 00  00 00 00 00  00 00 80 3E  07 00  FE FF")));

    e.m->Ordenes[1] = Orden{};
    LeeFicheroOrdenes(*e.m);
    EXPECT_EQ(e.m->Ordenes[1].PlazoSeguridad1Orden, 2.5f);
    EXPECT_EQ(e.m->Ordenes[1].PlazoSeguridad4Orden, 0.25f);
    EXPECT_EQ(e.m->Ordenes[1].PlazoSeguridad5Orden, 7);
    EXPECT_EQ(e.m->Ordenes[1].PlazoSeguridad6Orden, -2);
}

TEST(Ordenes, SinTextosCadaOrdenOcupaCientoSesentaYOchoBytes)
{
    for (int n : {0, 1, 4}) {
        Entorno e;
        kCampaña.Prepara(e);
        for (int k = 1; k <= n; ++k)
            e.m->Ordenes.Crece();
        ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
        EXPECT_EQ(LeeBytes(e.Ruta(kFichero)).size(), 2 + 168 * n) << n;
    }
}

TEST(Ordenes, BorrarLaUnicaOrdenDejaElFicheroSinFilas)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Ordenes.Crece();
    e.m->Ordenes[1].FincaOrden = QStringLiteral("Norte");
    ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
    e.m->Ordenes.Borra(1);
    ASSERT_TRUE(GrabaFicheroOrdenes(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero)).left(2)), HexDe(Hex("00 00")));
    e.m->Ordenes.Crece();
    LeeFicheroOrdenes(*e.m);
    EXPECT_EQ(e.m->Ordenes.Num(), 0);
}

TEST(Ordenes, FicheroCortadoDejaLoQueFaltaACeroOVacio)
{
    Entorno e;
    kCampaña.Prepara(e);
    // The count, the date column and row 1's first dose: everything after it
    // lies beyond the end.
    EscribeBytes(e.Ruta(kFichero), Hex(kDosOrdenes).left(2 + 16 + 4));
    LeeFicheroOrdenes(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Ordenes.Num(), 1);
    EXPECT_EQ(e.m->Ordenes[1].Dosis1Orden, 1.0f);
    EXPECT_TRUE(e.m->Ordenes[1].FincaOrden.isEmpty());
}

TEST(Ordenes, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Ordenes.Crece();
    e.m->Ordenes[1].TecnicoOrden = QStringLiteral("Ana");
    LeeFicheroOrdenes(*e.m);
    ASSERT_EQ(e.m->Ordenes.Num(), 1);
    EXPECT_EQ(e.m->Ordenes[1].TecnicoOrden, QStringLiteral("Ana"));
}

}  // namespace prueba_ordenes_test
