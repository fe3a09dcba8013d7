#include "core/ficheros/almacen.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <string>

namespace prueba_almacen_test {

namespace {

// Two harvest movements, one raw-material movement and three sales invoices
// of 2, 0 and 1 lines; cut after the product names of the first invoice's
// lines so the truncation test can stop there.
const std::string kAlmacenHastaProductos =
    "02 00"                                              // NumMovimientosCosecha
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // FechaMovimientoCosecha 41275, 41276
    "01 00 4E 00  01 00 4D 00"                           // ProductoMovimientoCosecha "N", "M"
    "00 00 20 41  00 00 80 40"                           // CantidadMovimientoCosecha 10, 4
    "00 00 00 3F  00 00 40 3F"                           // PrecioMovimientoCosecha 0.5, 0.75
    "FF FF 00 00"                                        // EntradaMovimientoCosecha
    "01 00 4B 00  00 00"                                 // UnidadMovimientoCosecha "K", ""
    "01 00"                                              // NumMovimientosAlmacen
    "00 00 00 00 20 2B E4 40"                            // FechaMovimientoAlmacen 41305
    "03 00 41 00 F1 00 6F 00"                            // ProductoMovimientoAlmacen "Año"
    "00 00 A0 40"                                        // CantidadMovimientoAlmacen 5
    "00 00 00 40"                                        // PrecioMovimientoAlmacen 2
    "FF FF"                                              // EntradaMovimientoAlmacen
    "01 00 4C 00"                                        // UnidadMovimientoAlmacen "L"
    "03 00"                                              // NumFacturasCosecha
    "00 00 00 00 00 55 E4 40  00 00 00 00 00 00 00 00  00 00 00 00 10 FF E4 40"   // Fecha 41640, 0, 43000.5
    "02 00 20 00 41 00  02 00 20 00 42 00  00 00"        // SerieFacturaCosecha " A", " B", ""
    "01 00 31 00  01 00 32 00  01 00 33 00"              // NumeroFacturaCosecha "1", "2", "3"
    "01 00 50 00  00 00  00 00"                          // PerceptorFacturaCosecha "P", "", ""
    "00 00  01 00 43 00  00 00"                          // FormaPagoFacturaCosecha "", "C", ""
    "00 00  00 00  01 00 6E 00"                          // NotasFacturaCosecha "", "", "n"
    "01 00 00 00 01 00"                                  // CobradaFacturaCosecha 1, 0, 1
    "00 00 18 41  00 00 00 00  00 00 00 41"              // BaseFacturaCosecha 9.5, 0, 8
    "FF FF 00 00 00 00"                                  // ApunteIngresoFacturaCosecha
    "02 00 00 00 01 00"                                  // NumLineasFacturaCosecha 2, 0, 1
    "FF FF 00 00  FF FF"                                 // DescontadoLineaFacturaCosecha: invoice 1, invoice 3
    "01 00 61 00  01 00 62 00";                          // invoice 1: ProductoLineaFacturaCosecha "a", "b"

const std::string kAlmacenResto =
    "01 00 45 00  01 00 4D 00"                           //   CalidadLineaFacturaCosecha "E", "M"
    "00 00 00 40  00 00 40 40"                           //   CantidadLineaFacturaCosecha 2, 3
    "01 00 4B 00  01 00 53 00"                           //   UnidadLineaFacturaCosecha "K", "S"
    "00 00 20 40  00 00 C0 3F"                           //   PrecioLineaFacturaCosecha 2.5, 1.5
    "00 00 20 41  00 00 40 41"                           //   IvaLineaFacturaCosecha 10, 12
    "01 00 63 00"                                        // invoice 3: Producto "c"
    "01 00 42 00"                                        //   Calidad "B"
    "00 00 00 41"                                        //   Cantidad 8
    "01 00 43 00"                                        //   Unidad "C"
    "00 00 80 3F"                                        //   Precio 1
    "00 00 A8 41"                                        //   Iva 21
    "01 00 78 00"                                        // RutaAnagrama "x"
    "02 00";                                             // PestañaAlmacen

struct EntornoAlmacen : Entorno {
    EntornoAlmacen() { m->SufijoExplotacion = QStringLiteral("Granja.Exp"); }
    QString Fichero() const { return Ruta(QStringLiteral("Almacen Granja.Exp")); }
};

QByteArray Repite(const char* hex, int veces)
{
    return Hex(hex).repeated(veces);
}

} // namespace

TEST(Almacen, FicheroDeDosAlmacenesYTresFacturasByteExacto)
{
    const QByteArray fichero = Hex((kAlmacenHastaProductos + kAlmacenResto).c_str());
    // 10 + 22 per movement + 28 per invoice + 20 per line + 2 per character (27).
    ASSERT_EQ(fichero.size(), 10 + 22 * 3 + 28 * 3 + 20 * 3 + 2 * 27);

    EntornoAlmacen e;
    EscribeBytes(e.Fichero(), fichero);
    LeeFicheroAlmacen(*e.m);

    ASSERT_EQ(e.m->MovimientosCosecha.Num(), 2);
    const MovimientoCosecha& c1 = e.m->MovimientosCosecha[1];
    const MovimientoCosecha& c2 = e.m->MovimientosCosecha[2];
    EXPECT_EQ(c1.FechaMovimientoCosecha, 41275);
    EXPECT_EQ(c2.FechaMovimientoCosecha, 41276);
    EXPECT_EQ(c2.ProductoMovimientoCosecha, QStringLiteral("M"));
    EXPECT_EQ(c1.CantidadMovimientoCosecha, 10.0f);
    EXPECT_EQ(c2.PrecioMovimientoCosecha, 0.75f);
    EXPECT_EQ(c1.EntradaMovimientoCosecha, -1);
    EXPECT_EQ(c2.EntradaMovimientoCosecha, 0);
    EXPECT_EQ(c1.UnidadMovimientoCosecha, QStringLiteral("K"));

    ASSERT_EQ(e.m->MovimientosAlmacen.Num(), 1);
    const MovimientoAlmacen& r = e.m->MovimientosAlmacen[1];
    EXPECT_EQ(r.FechaMovimientoAlmacen, 41305);
    EXPECT_EQ(r.ProductoMovimientoAlmacen, QStringLiteral("Año"));
    EXPECT_EQ(r.CantidadMovimientoAlmacen, 5.0f);
    EXPECT_EQ(r.PrecioMovimientoAlmacen, 2.0f);
    EXPECT_EQ(r.EntradaMovimientoAlmacen, -1);
    EXPECT_EQ(r.UnidadMovimientoAlmacen, QStringLiteral("L"));

    ASSERT_EQ(e.m->FacturasCosecha.Num(), 3);
    const FacturaCosecha& f1 = e.m->FacturasCosecha[1];
    const FacturaCosecha& f2 = e.m->FacturasCosecha[2];
    const FacturaCosecha& f3 = e.m->FacturasCosecha[3];
    EXPECT_EQ(f1.FechaFacturaCosecha, 41640);
    EXPECT_EQ(f3.FechaFacturaCosecha, 43000.5);
    EXPECT_EQ(f2.SerieFacturaCosecha, QStringLiteral(" B"));
    EXPECT_EQ(f3.NumeroFacturaCosecha, QStringLiteral("3"));
    EXPECT_EQ(f1.PerceptorFacturaCosecha, QStringLiteral("P"));
    EXPECT_EQ(f2.FormaPagoFacturaCosecha, QStringLiteral("C"));
    EXPECT_EQ(f3.NotasFacturaCosecha, QStringLiteral("n"));
    EXPECT_EQ(f1.CobradaFacturaCosecha, 1);
    EXPECT_EQ(f2.CobradaFacturaCosecha, 0);
    EXPECT_EQ(f1.BaseFacturaCosecha, 9.5f);
    EXPECT_EQ(f1.ApunteIngresoFacturaCosecha, -1);
    EXPECT_EQ(f1.NumLineasFacturaCosecha, 2);
    EXPECT_EQ(f2.NumLineasFacturaCosecha, 0);
    EXPECT_EQ(f3.NumLineasFacturaCosecha, 1);

    const auto& l1 = f1.LineasFacturaCosecha;
    EXPECT_EQ(l1[1].DescontadoLineaFacturaCosecha, -1);
    EXPECT_EQ(l1[2].DescontadoLineaFacturaCosecha, 0);
    EXPECT_EQ(l1[1].ProductoLineaFacturaCosecha, QStringLiteral("a"));
    EXPECT_EQ(l1[2].ProductoLineaFacturaCosecha, QStringLiteral("b"));
    EXPECT_EQ(l1[2].CalidadLineaFacturaCosecha, QStringLiteral("M"));
    EXPECT_EQ(l1[1].CantidadLineaFacturaCosecha, 2.0f);
    EXPECT_EQ(l1[2].UnidadLineaFacturaCosecha, QStringLiteral("S"));
    EXPECT_EQ(l1[1].PrecioLineaFacturaCosecha, 2.5f);
    EXPECT_EQ(l1[2].IvaLineaFacturaCosecha, 12.0f);
    // The invoice without lines takes nothing: invoice 3's lines follow invoice 1's.
    const LineaFacturaCosecha& l3 = f3.LineasFacturaCosecha[1];
    EXPECT_EQ(l3.DescontadoLineaFacturaCosecha, -1);
    EXPECT_EQ(l3.ProductoLineaFacturaCosecha, QStringLiteral("c"));
    EXPECT_EQ(l3.CalidadLineaFacturaCosecha, QStringLiteral("B"));
    EXPECT_EQ(l3.CantidadLineaFacturaCosecha, 8.0f);
    EXPECT_EQ(l3.UnidadLineaFacturaCosecha, QStringLiteral("C"));
    EXPECT_EQ(l3.PrecioLineaFacturaCosecha, 1.0f);
    EXPECT_EQ(l3.IvaLineaFacturaCosecha, 21.0f);

    EXPECT_EQ(e.m->RutaAnagrama, QStringLiteral("x"));
    EXPECT_EQ(e.m->PestañaAlmacen, 2);

    CompruebaRegrabado(e, e.Fichero(), GrabaFicheroAlmacen, fichero);
}

TEST(Almacen, AlmacenVacioOcupaDiezBytesYGuardaLaPestana)
{
    EntornoAlmacen e;
    e.m->MovimientosAlmacen.Crece();
    e.m->FacturasCosecha.Crece();
    e.m->RutaAnagrama = QStringLiteral("logo.jpg");
    EscribeBytes(e.Fichero(), Hex("00 00  00 00  00 00  00 00  03 00"));
    LeeFicheroAlmacen(*e.m);
    EXPECT_EQ(e.m->MovimientosCosecha.Num(), 0);
    EXPECT_EQ(e.m->MovimientosAlmacen.Num(), 0);
    EXPECT_EQ(e.m->FacturasCosecha.Num(), 0);
    EXPECT_EQ(e.m->RutaAnagrama, QString());
    EXPECT_EQ(e.m->PestañaAlmacen, 3);

    e.m->PestañaAlmacen = 1;
    ASSERT_TRUE(GrabaFicheroAlmacen(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())), HexDe(Hex("00 00 00 00 00 00 00 00 01 00")));
}

TEST(Almacen, FacturaDe51LineasSeGuardaYSeLeeEntera)
{
    EntornoAlmacen e;
    e.m->FacturasCosecha.Crece();
    FacturaCosecha& f = e.m->FacturasCosecha[1];
    f.NumLineasFacturaCosecha = 51;
    for (int j = 1; j <= 51; ++j) {
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[j];
        l.DescontadoLineaFacturaCosecha = j % 2 ? -1 : 0;
        l.ProductoLineaFacturaCosecha = QString(QChar(u'A' + (j % 26)));
        l.CantidadLineaFacturaCosecha = float(j);
        l.IvaLineaFacturaCosecha = float(100 - j);
    }
    ASSERT_TRUE(GrabaFicheroAlmacen(*e.m));
    const QByteArray escrito = LeeBytes(e.Fichero());
    EXPECT_EQ(escrito.size(), 10 + 28 + 20 * 51 + 2 * 51);
    EXPECT_EQ(HexDe(escrito.mid(4 + 2 + 8 + 5 * 2 + 2 + 4 + 2, 2)), "33 00");

    EntornoAlmacen otro;
    EscribeBytes(otro.Fichero(), escrito);
    LeeFicheroAlmacen(*otro.m);
    ASSERT_EQ(otro.m->FacturasCosecha.Num(), 1);
    const FacturaCosecha& leida = otro.m->FacturasCosecha[1];
    ASSERT_EQ(leida.NumLineasFacturaCosecha, 51);
    for (int j = 1; j <= 51; ++j) {
        const LineaFacturaCosecha& l = leida.LineasFacturaCosecha[j];
        EXPECT_EQ(l.DescontadoLineaFacturaCosecha, j % 2 ? -1 : 0) << j;
        EXPECT_EQ(l.ProductoLineaFacturaCosecha, QString(QChar(u'A' + (j % 26)))) << j;
        EXPECT_EQ(l.CantidadLineaFacturaCosecha, float(j)) << j;
        EXPECT_EQ(l.IvaLineaFacturaCosecha, float(100 - j)) << j;
    }
}

TEST(Almacen, FacturaConMasDe51LineasConservaLasDemasPartidas)
{
    // Invoice 1 claims 52 lines; the 52nd is dropped, and invoice 2, the
    // logo and the tab are still read from their own places.
    QByteArray fichero = Hex("00 00  00 00  02 00");   // no movements, 2 invoices
    fichero += Repite("00", 2 * 8);                     // dates
    fichero += Repite("00 00", 5 * 2);                  // five string columns
    fichero += Repite("00 00", 2);                      // CobradaFacturaCosecha
    fichero += Repite("00 00 00 00", 2);                // BaseFacturaCosecha
    fichero += Repite("00 00", 2);                      // ApunteIngresoFacturaCosecha
    fichero += Hex("34 00  01 00");                     // 52 lines, 1 line
    fichero += Repite("00 00", 50) + Hex("FF FF  00 00");   // invoice 1's flags
    fichero += Hex("FF FF");                                // invoice 2's flag
    fichero += Repite("00 00", 50) + Hex("01 00 59 00  01 00 5A 00");   // products ..., "Y", "Z"
    fichero += Repite("00 00", 52);                     // qualities
    fichero += Repite("00 00 00 00", 52);               // quantities
    fichero += Repite("00 00", 52);                     // units
    fichero += Repite("00 00 00 00", 52);               // prices
    fichero += Repite("00 00 00 00", 52);               // tax rates
    fichero += Hex("01 00 50 00  01 00 45 00  00 00 80 3F  01 00 4B 00  00 00 00 40  00 00 20 41");
    fichero += Hex("01 00 78 00  03 00");

    EntornoAlmacen e;
    EscribeBytes(e.Fichero(), fichero);
    LeeFicheroAlmacen(*e.m);
    ASSERT_EQ(e.m->FacturasCosecha.Num(), 2);
    const FacturaCosecha& f1 = e.m->FacturasCosecha[1];
    EXPECT_EQ(f1.NumLineasFacturaCosecha, 51);
    EXPECT_EQ(f1.LineasFacturaCosecha[51].ProductoLineaFacturaCosecha, QStringLiteral("Y"));
    EXPECT_EQ(f1.LineasFacturaCosecha[51].DescontadoLineaFacturaCosecha, -1);
    const FacturaCosecha& f2 = e.m->FacturasCosecha[2];
    ASSERT_EQ(f2.NumLineasFacturaCosecha, 1);
    const LineaFacturaCosecha& l = f2.LineasFacturaCosecha[1];
    EXPECT_EQ(l.DescontadoLineaFacturaCosecha, -1);
    EXPECT_EQ(l.ProductoLineaFacturaCosecha, QStringLiteral("P"));
    EXPECT_EQ(l.CalidadLineaFacturaCosecha, QStringLiteral("E"));
    EXPECT_EQ(l.CantidadLineaFacturaCosecha, 1.0f);
    EXPECT_EQ(l.UnidadLineaFacturaCosecha, QStringLiteral("K"));
    EXPECT_EQ(l.PrecioLineaFacturaCosecha, 2.0f);
    EXPECT_EQ(l.IvaLineaFacturaCosecha, 10.0f);
    EXPECT_EQ(e.m->RutaAnagrama, QStringLiteral("x"));
    EXPECT_EQ(e.m->PestañaAlmacen, 3);

    // Written back, the file holds the 51 lines kept and reads the same.
    ASSERT_TRUE(GrabaFicheroAlmacen(*e.m));
    EntornoAlmacen otro;
    EscribeBytes(otro.Fichero(), LeeBytes(e.Fichero()));
    LeeFicheroAlmacen(*otro.m);
    ASSERT_EQ(otro.m->FacturasCosecha.Num(), 2);
    EXPECT_EQ(otro.m->FacturasCosecha[1].NumLineasFacturaCosecha, 51);
    EXPECT_EQ(otro.m->FacturasCosecha[1].LineasFacturaCosecha[51].ProductoLineaFacturaCosecha,
              QStringLiteral("Y"));
    EXPECT_EQ(otro.m->FacturasCosecha[2].LineasFacturaCosecha[1].ProductoLineaFacturaCosecha,
              QStringLiteral("P"));
    EXPECT_EQ(otro.m->PestañaAlmacen, 3);
}

TEST(Almacen, FicheroCortadoDejaLoQueFaltaACero)
{
    EntornoAlmacen e;
    EscribeBytes(e.Fichero(), Hex(kAlmacenHastaProductos.c_str()));
    e.m->PestañaAlmacen = 2;
    e.m->RutaAnagrama = QStringLiteral("logo.jpg");
    LeeFicheroAlmacen(*e.m);
    ASSERT_EQ(e.m->FacturasCosecha.Num(), 3);
    const FacturaCosecha& f1 = e.m->FacturasCosecha[1];
    EXPECT_EQ(f1.LineasFacturaCosecha[2].ProductoLineaFacturaCosecha, QStringLiteral("b"));
    EXPECT_EQ(f1.LineasFacturaCosecha[1].CalidadLineaFacturaCosecha, QString());
    EXPECT_EQ(f1.LineasFacturaCosecha[2].IvaLineaFacturaCosecha, 0.0f);
    EXPECT_EQ(e.m->FacturasCosecha[3].LineasFacturaCosecha[1].ProductoLineaFacturaCosecha, QString());
    EXPECT_EQ(e.m->RutaAnagrama, QString());
    EXPECT_EQ(e.m->PestañaAlmacen, 0);
}

TEST(Almacen, FicheroQueFaltaNoCambiaNada)
{
    EntornoAlmacen e;
    e.m->MovimientosCosecha.Crece();
    e.m->MovimientosCosecha[1].ProductoMovimientoCosecha = QStringLiteral("Trigo");
    e.m->RutaAnagrama = QStringLiteral("logo.jpg");
    e.m->PestañaAlmacen = 3;
    LeeFicheroAlmacen(*e.m);
    ASSERT_EQ(e.m->MovimientosCosecha.Num(), 1);
    EXPECT_EQ(e.m->MovimientosCosecha[1].ProductoMovimientoCosecha, QStringLiteral("Trigo"));
    EXPECT_EQ(e.m->RutaAnagrama, QStringLiteral("logo.jpg"));
    EXPECT_EQ(e.m->PestañaAlmacen, 3);
}

}  // namespace prueba_almacen_test
