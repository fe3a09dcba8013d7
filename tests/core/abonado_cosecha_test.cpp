#include "core/ficheros.h"
#include "core/ficheros/abonado_cosecha.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_abonado_cosecha_test {

namespace {

const CampañaDePrueba kCampaña{QStringLiteral("Olivar Ejercicio 2013.Cam")};

const QString kFertilizantes = QStringLiteral("Fertilizantes Olivar Ejercicio 2013.Cam");
const QString kCosecha = QStringLiteral("Cosecha Olivar Ejercicio 2013.Cam");

// Two applications; on each line row 1, then row 2. Row 1 came from week 12
// of the sector programme and uses slots 1 and 3; row 2 was entered in the
// notebook, uses slots 1 and 10 and holds the old four-product list.
const char* const kDosAbonados =
    "02 00"
    "00 00  FF FF"                                       // Descontado 0 | -1
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // Fecha 41275 | 41276
    "00 00 00 00  00 00 A0 40"                           // Cantidad1 0 | 5
    "00 00 00 00  00 00 C0 40"                           // Cantidad2 0 | 6
    "00 00 00 00  00 00 E0 40"                           // Cantidad3 0 | 7
    "00 00 00 00  00 00 00 41"                           // Cantidad4 0 | 8
    "00 00 20 41  00 00 48 41"                           // Coste 10 | 12.5
    "FF FF  00 00"                                       // PorParcela -1 | 0
    "0C 00  00 00"                                       // SemanaParcela 12 | 0
    "00 00  00 00"                                       // SemanaFinca
    // CantidadAbonado, slot by slot
    "00 00 C8 41  00 00 C0 3F"                           // slot 1: 25 | 1.5
    "00 00 00 00  00 00 00 00"                           // slot 2
    "00 00 00 40  00 00 00 00"                           // slot 3: 2 | 0
    "00 00 00 00  00 00 00 00"                           // slot 4
    "00 00 00 00  00 00 00 00"                           // slot 5
    "00 00 00 00  00 00 00 00"                           // slot 6
    "00 00 00 00  00 00 00 00"                           // slot 7
    "00 00 00 00  00 00 00 00"                           // slot 8
    "00 00 00 00  00 00 00 00"                           // slot 9
    "00 00 00 00  00 00 80 40"                           // slot 10: 0 | 4
    "02 00 53 00 31 00  03 00 41 00 F1 00 6F 00"         // Finca "S1" | "Año"
    "01 00 63 00  01 00 64 00"                           // Cultivo "c" | "d"
    "00 00  01 00 31 00"                                 // Producto1 "" | "1"
    "00 00  01 00 32 00"                                 // Producto2 "" | "2"
    "00 00  01 00 33 00"                                 // Producto3 "" | "3"
    "00 00  01 00 34 00"                                 // Producto4 "" | "4"
    "01 00 6F 00  00 00"                                 // Observaciones "o" | ""
    // ProductoAbonado, slot by slot
    "01 00 55 00  01 00 4B 00"                           // slot 1: "U" | "K"
    "00 00  00 00"                                       // slot 2
    "01 00 4E 00  00 00"                                 // slot 3: "N" | ""
    "00 00  00 00"                                       // slot 4
    "00 00  00 00"                                       // slot 5
    "00 00  00 00"                                       // slot 6
    "00 00  00 00"                                       // slot 7
    "00 00  00 00"                                       // slot 8
    "00 00  00 00"                                       // slot 9
    "00 00  01 00 D1 00"                                 // slot 10: "" | "Ñ"
    "00 00  FF FF";                                      // BloquearPrecio 0 | -1

// Two harvest entries; row 2 has no text at all.
const char* const kDosCosechas =
    "02 00"
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // Fecha 41275 | 41276
    "00 00 C8 42  00 00 00 00"                           // Cantidad 100 | 0
    "00 00 00 3F  00 00 00 00"                           // Precio 0.5 | 0
    "FF FF  00 00"                                       // AñadidoAlmacen -1 | 0
    "00 00  FF FF"                                       // PorParcela 0 | -1
    "00 00 48 41  00 00 80 3F"                           // Coste 12.5 | 1
    "01 00 46 00  00 00"                                 // Finca "F"
    "01 00 52 00  00 00"                                 // Receptor "R"
    "01 00 50 00  00 00"                                 // Producto "P"
    "05 00 4B 00 69 00 6C 00 6F 00 73 00  00 00"         // Unidades "Kilos"
    "01 00 45 00  00 00"                                 // Calidad "E"
    "01 00 6F 00  00 00"                                 // Observaciones "o"
    "01 00 63 00  00 00"                                 // Cultivo "c"
    "01 00 4C 00  00 00"                                 // Lote "L"
    "01 00 41 00  00 00"                                 // Albaran "A"
    "01 00 47 00  00 00";                                // GrupoReceptor "G"

} // namespace

TEST(Abonados, FicheroDeDosAplicacionesConHuecosPorProducto)
{
    Entorno e;
    kCampaña.Prepara(e);
    const QByteArray fichero = Hex(kDosAbonados);
    EscribeBytes(e.Ruta(kFertilizantes), fichero);
    LeeFicheroAbonados(*e.m);

    ASSERT_EQ(e.m->Abonados.Num(), 2);
    const Abonado& r1 = e.m->Abonados[1];
    const Abonado& r2 = e.m->Abonados[2];
    EXPECT_EQ(r1.DescontadoAbonado, 0);
    EXPECT_EQ(r2.DescontadoAbonado, -1);
    EXPECT_EQ(r1.FechaAbonado, 41275);
    EXPECT_EQ(r2.FechaAbonado, 41276);
    EXPECT_EQ(r1.CosteAbonado, 10.0f);
    EXPECT_EQ(r2.CosteAbonado, 12.5f);
    EXPECT_EQ(r1.PorParcelaAbonado, -1);
    EXPECT_EQ(r2.PorParcelaAbonado, 0);
    EXPECT_EQ(r1.SemanaParcelaAbonado, 12);
    EXPECT_EQ(r1.SemanaFincaAbonado, 0);
    EXPECT_EQ(r2.SemanaParcelaAbonado, 0);
    EXPECT_EQ(r1.FincaAbonado, QStringLiteral("S1"));
    EXPECT_EQ(r2.FincaAbonado, QStringLiteral("Año"));
    EXPECT_EQ(r1.CultivoAbonado, QStringLiteral("c"));
    EXPECT_EQ(r2.CultivoAbonado, QStringLiteral("d"));
    EXPECT_EQ(r1.ObservacionesAbonado, QStringLiteral("o"));
    EXPECT_EQ(r1.BloquearPrecioAbonado, 0);
    EXPECT_EQ(r2.BloquearPrecioAbonado, -1);

    // The old four-product list: empty in row 1, filled in row 2.
    EXPECT_EQ(r1.Cantidad1Abonado, 0.0f);
    EXPECT_TRUE(r1.Producto4Abonado.isEmpty());
    EXPECT_EQ(r2.Cantidad1Abonado, 5.0f);
    EXPECT_EQ(r2.Cantidad2Abonado, 6.0f);
    EXPECT_EQ(r2.Cantidad3Abonado, 7.0f);
    EXPECT_EQ(r2.Cantidad4Abonado, 8.0f);
    EXPECT_EQ(r2.Producto1Abonado, QStringLiteral("1"));
    EXPECT_EQ(r2.Producto2Abonado, QStringLiteral("2"));
    EXPECT_EQ(r2.Producto3Abonado, QStringLiteral("3"));
    EXPECT_EQ(r2.Producto4Abonado, QStringLiteral("4"));

    const struct {
        int fila, hueco;
        float cantidad;
        const char* producto;
    } huecos[] = {
        {1, 1, 25, "U"}, {1, 2, 0, ""}, {1, 3, 2, "N"}, {1, 10, 0, ""},
        {2, 1, 1.5, "K"}, {2, 3, 0, ""}, {2, 9, 0, ""}, {2, 10, 4, "Ñ"},
    };
    for (const auto& h : huecos) {
        const Abonado& r = e.m->Abonados[h.fila];
        EXPECT_EQ(r.CantidadAbonado[size_t(h.hueco)], h.cantidad) << h.fila << "/" << h.hueco;
        EXPECT_EQ(r.ProductoAbonado[size_t(h.hueco)], QString::fromUtf8(h.producto)) << h.fila << "/" << h.hueco;
    }

    CompruebaRegrabado(e, e.Ruta(kFertilizantes), GrabaFicheroAbonados, fichero);
}

TEST(Abonados, ConProductosSoloEnElPrimerHuecoLosDemasVanACeroPorHuecos)
{
    Entorno e;
    kCampaña.Prepara(e);
    for (int k = 1; k <= 2; ++k) {
        e.m->Abonados.Crece();
        e.m->Abonados[k].FechaAbonado = 41275;
        e.m->Abonados[k].SemanaFincaAbonado = qint16(k == 2 ? 30 : 0);
    }
    e.m->Abonados[1].CantidadAbonado[1] = 1;
    e.m->Abonados[2].CantidadAbonado[1] = 2;
    e.m->Abonados[1].ProductoAbonado[1] = QStringLiteral("U");
    e.m->Abonados[2].ProductoAbonado[1] = QStringLiteral("K");
    ASSERT_TRUE(GrabaFicheroAbonados(*e.m));

    const QByteArray esperado =
        Hex("02 00  00 00 00 00"
            "00 00 00 00 60 27 E4 40  00 00 00 00 60 27 E4 40")
        + QByteArray(4 * 8, '\0')   // the four-product quantities
        + QByteArray(8, '\0')       // cost
        + QByteArray(4, '\0')       // by sector
        + QByteArray(4, '\0')       // sector programme week
        + Hex("00 00  1E 00")       // farm programme week 0 | 30
        + Hex("00 00 80 3F  00 00 00 40") + QByteArray(18 * 4, '\0')
        + QByteArray(7 * 2 * 2, '\0')   // seven empty text columns
        + Hex("01 00 55 00  01 00 4B 00") + QByteArray(18 * 2, '\0')
        + QByteArray(4, '\0');      // price lock
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFertilizantes))), HexDe(esperado));

    e.m->Abonados.Limpia();
    LeeFicheroAbonados(*e.m);
    ASSERT_EQ(e.m->Abonados.Num(), 2);
    EXPECT_EQ(e.m->Abonados[2].SemanaFincaAbonado, 30);
    EXPECT_EQ(e.m->Abonados[1].SemanaFincaAbonado, 0);
    EXPECT_EQ(e.m->Abonados[2].CantidadAbonado[1], 2.0f);
    EXPECT_EQ(e.m->Abonados[2].ProductoAbonado[1], QStringLiteral("K"));
}

TEST(Abonados, SinTextosCadaAplicacionOcupaCientoDoceBytes)
{
    for (int n : {0, 1, 3}) {
        Entorno e;
        kCampaña.Prepara(e);
        for (int k = 1; k <= n; ++k)
            e.m->Abonados.Crece();
        ASSERT_TRUE(GrabaFicheroAbonados(*e.m));
        EXPECT_EQ(LeeBytes(e.Ruta(kFertilizantes)).size(), 2 + 112 * n) << n;
    }
}

TEST(Abonados, FicheroCortadoDejaLoQueFaltaACeroOVacio)
{
    Entorno e;
    kCampaña.Prepara(e);
    // Up to and including slot 1 of both rows.
    EscribeBytes(e.Ruta(kFertilizantes), Hex(kDosAbonados).left(2 + 4 + 16 + 32 + 8 + 4 + 4 + 4 + 8));
    LeeFicheroAbonados(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Abonados.Num(), 1);
    EXPECT_EQ(e.m->Abonados[1].CantidadAbonado[3], 0.0f);
    EXPECT_TRUE(e.m->Abonados[1].FincaAbonado.isEmpty());
    EXPECT_TRUE(e.m->Abonados[1].ProductoAbonado[1].isEmpty());
}

TEST(Abonados, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Abonados.Crece();
    e.m->Abonados[1].ProductoAbonado[10] = QStringLiteral("Urea");
    // The register of the program folder has the same word, not the same file.
    EscribeBytes(e.Ruta(QStringLiteral("Fertilizantes .Ges")), Hex("00 00"));
    LeeFicheroAbonados(*e.m);
    ASSERT_EQ(e.m->Abonados.Num(), 1);
    EXPECT_EQ(e.m->Abonados[1].ProductoAbonado[10], QStringLiteral("Urea"));
}

TEST(Cosechas, FicheroDeDosEntradasCampoACampoYDeVuelta)
{
    Entorno e;
    kCampaña.Prepara(e);
    const QByteArray fichero = Hex(kDosCosechas);
    EscribeBytes(e.Ruta(kCosecha), fichero);
    LeeFicheroCosechas(*e.m);

    ASSERT_EQ(e.m->Cosechas.Num(), 2);
    const Cosecha& r1 = e.m->Cosechas[1];
    EXPECT_EQ(r1.FechaCosecha, 41275);
    EXPECT_EQ(r1.CantidadCosecha, 100.0f);
    EXPECT_EQ(r1.PrecioCosecha, 0.5f);
    EXPECT_EQ(r1.AñadidoAlmacenCosecha, -1);
    EXPECT_EQ(r1.PorParcelaCosecha, 0);
    EXPECT_EQ(r1.CosteCosecha, 12.5f);
    const std::pair<QString Cosecha::*, const char*> textos[] = {
        {&Cosecha::FincaCosecha, "F"},         {&Cosecha::ReceptorCosecha, "R"},
        {&Cosecha::ProductoCosecha, "P"},      {&Cosecha::UnidadesCosecha, "Kilos"},
        {&Cosecha::CalidadCosecha, "E"},       {&Cosecha::ObservacionesCosecha, "o"},
        {&Cosecha::CultivoCosecha, "c"},       {&Cosecha::LoteCosecha, "L"},
        {&Cosecha::AlbaranCosecha, "A"},       {&Cosecha::GrupoReceptorCosecha, "G"},
    };
    for (const auto& [campo, valor] : textos) {
        EXPECT_EQ(r1.*campo, QString::fromUtf8(valor)) << valor;
        EXPECT_TRUE((e.m->Cosechas[2].*campo).isEmpty()) << valor;
    }
    const Cosecha& r2 = e.m->Cosechas[2];
    EXPECT_EQ(r2.FechaCosecha, 41276);
    EXPECT_EQ(r2.AñadidoAlmacenCosecha, 0);
    EXPECT_EQ(r2.PorParcelaCosecha, -1);
    EXPECT_EQ(r2.CosteCosecha, 1.0f);

    CompruebaRegrabado(e, e.Ruta(kCosecha), GrabaFicheroCosechas, fichero);
}

TEST(Cosechas, UnaEntradaSinTextoOcupaCuarentaYCuatroBytes)
{
    for (int n : {0, 1, 5}) {
        Entorno e;
        kCampaña.Prepara(e);
        for (int k = 1; k <= n; ++k)
            e.m->Cosechas.Crece();
        ASSERT_TRUE(GrabaFicheroCosechas(*e.m));
        EXPECT_EQ(LeeBytes(e.Ruta(kCosecha)).size(), 2 + 44 * n) << n;
    }
}

TEST(Cosechas, FicheroCortadoYFicheroQueFalta)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Cosechas.Crece();
    e.m->Cosechas[1].LoteCosecha = QStringLiteral("L-7");
    LeeFicheroCosechas(*e.m);
    ASSERT_EQ(e.m->Cosechas.Num(), 1);
    EXPECT_EQ(e.m->Cosechas[1].LoteCosecha, QStringLiteral("L-7"));

    // Count, dates and quantities of both rows, then row 1's price.
    EscribeBytes(e.Ruta(kCosecha), Hex(kDosCosechas).left(2 + 16 + 8 + 4));
    LeeFicheroCosechas(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Cosechas.Num(), 1);
    EXPECT_EQ(e.m->Cosechas[1].CantidadCosecha, 100.0f);
    EXPECT_EQ(e.m->Cosechas[1].PrecioCosecha, 0.5f);
    EXPECT_EQ(e.m->Cosechas[1].AñadidoAlmacenCosecha, 0);
    EXPECT_TRUE(e.m->Cosechas[1].LoteCosecha.isEmpty());
}

}  // namespace prueba_abonado_cosecha_test
