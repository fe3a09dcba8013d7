#include "core/ficheros/facturas.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace prueba_facturas_test {

namespace {

// Three invoices of 2, 0 and 1 lines. Both invoice files share this layout.
const std::string kFacturasHastaLineas =
    "03 00"                                              // number of invoices
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40  00 00 00 00 20 2B E4 40"   // dates
    "FF FF 00 00 FF FF"                                  // pending
    "00 00 A0 40  00 00 00 00  00 00 00 41"              // net amount 5, 0, 8
    "00 00 00 3F  00 00 00 00  00 00 80 3E"              // tax amount 0.5, 0, 0.25
    "00 00 B0 40  00 00 00 00  00 00 04 41"              // total 5.5, 0, 8.25
    "02 00 20 00 41 00  00 00  02 00 20 00 43 00"        // series " A", "", " C"
    "01 00 31 00  01 00 32 00  01 00 33 00"              // number "1", "2", "3"
    "01 00 44 00  00 00  00 00"                          // recipient "D", "", ""
    "00 00  01 00 46 00  00 00"                          // payment method "", "F", ""
    "01 00 42 00  01 00 42 00  01 00 4B 00"              // account "B", "B", "K"
    "00 00  00 00  01 00 66 00"                          // document "", "", "f"
    "01 00 6E 00  00 00  00 00"                          // annotations "n", "", ""
    "00 00 00 40  00 00 00 00  00 00 80 3F";             // line counts 2.0, 0.0, 1.0

// Each line column: invoice 1's two lines, then invoice 3's one.
const std::string kFacturasLineasYCierre =
    "FF FF 00 00  00 00"                                 // general
    "00 00 00 40  00 00 40 40  00 00 80 40"              // quantity 2, 3, 4
    "00 00 80 3F  00 00 80 3F  00 00 00 40"              // price 1, 1, 2
    "00 00 00 40  00 00 40 40  00 00 00 41"              // amount 2, 3, 8
    "00 00 20 41  00 00 40 41  00 00 A8 41"              // tax rate 10, 12, 21
    "00 00 00 3F  00 00 80 3E  00 00 C0 3F"              // tax amount 0.5, 0.25, 1.5
    "00 00 20 40  00 00 60 40  00 00 48 41"              // total 2.5, 3.5, 12.5
    "01 00 01 00  03 00"                                 // owning invoice
    "04 00 05 00  07 00"                                 // book entry
    "00 00 FF FF  00 00"                                 // sector flag
    "FF FF 00 00  FF FF"                                 // added to the store
    "01 00 63 00  01 00 64 00  01 00 65 00"              // category "c", "d", "e"
    "01 00 73 00  00 00  01 00 74 00"                    // subcategory "s", "", "t"
    "01 00 78 00  01 00 79 00  00 00"                    // farm "x", "y", ""
    "00 00  01 00 76 00  01 00 77 00"                    // crop "", "v", "w"
    "00 00 00 00 00 00 00 00  00 00 00 00 40 2B E4 40  00 00 00 00 00 00 00 00"   // due date 0, 41306, 0
    "00 00 FF FF 00 00"                                  // automatic entry
    "00 00 1E 00 00 00";                                 // days 0, 30, 0

QByteArray Fixture() { return Hex((kFacturasHastaLineas + kFacturasLineasYCierre).c_str()); }

struct EntornoFacturas : Entorno {
    EntornoFacturas() { m->SufijoExplotacion = QStringLiteral("Granja.Exp"); }
    QString Compras() const { return Ruta(QStringLiteral("Facturas compras Granja.Exp")); }
    QString Ventas() const { return Ruta(QStringLiteral("Facturas Ventas Granja.Exp")); }
};

// Every column of a sales invoice against its purchase twin.
void ComparaVentaConCompra(const FacturaVenta& v, const FacturaCompra& c, int i)
{
    SCOPED_TRACE(i);
    EXPECT_EQ(v.FechaFacturaVenta, c.FechaFacturaCompra);
    EXPECT_EQ(v.PendienteFacturaVenta, c.PendienteFacturaCompra);
    EXPECT_EQ(v.ImporteFacturaVenta, c.ImporteFacturaCompra);
    EXPECT_EQ(v.ImporteIvaFacturaVenta, c.ImporteIvaFacturaCompra);
    EXPECT_EQ(v.TotalFacturaVenta, c.TotalFacturaCompra);
    EXPECT_EQ(v.SerieFacturaVenta, c.SerieFacturaCompra);
    EXPECT_EQ(v.NumeroFacturaVenta, c.NumeroFacturaCompra);
    EXPECT_EQ(v.DestinatarioFacturaVenta, c.DestinatarioFacturaCompra);
    EXPECT_EQ(v.FormaPagoFacturaVenta, c.FormaPagoFacturaCompra);
    EXPECT_EQ(v.CuentaFacturaVenta, c.CuentaFacturaCompra);
    EXPECT_EQ(v.FicheroFacturaVenta, c.FicheroFacturaCompra);
    EXPECT_EQ(v.AnotacionesFacturaVenta, c.AnotacionesFacturaCompra);
    EXPECT_EQ(v.NumLineasFacturaVenta, c.NumLineasFacturaCompra);
    for (int j = 1; j <= LineasDeCuenta(c.NumLineasFacturaCompra); ++j) {
        SCOPED_TRACE(j);
        const LineaFacturaVenta& lv = v.LineasFacturaVenta[j];
        const LineaFacturaCompra& lc = c.LineasFacturaCompra[j];
        EXPECT_EQ(lv.GeneralLineaFacturaVenta, lc.GeneralLineaFacturaCompra);
        EXPECT_EQ(lv.CantidadLineaFacturaVenta, lc.CantidadLineaFacturaCompra);
        EXPECT_EQ(lv.PrecioLineaFacturaVenta, lc.PrecioLineaFacturaCompra);
        EXPECT_EQ(lv.ImporteLineaFacturaVenta, lc.ImporteLineaFacturaCompra);
        EXPECT_EQ(lv.IvaLineaFacturaVenta, lc.IvaLineaFacturaCompra);
        EXPECT_EQ(lv.ImporteIvaLineaFacturaVenta, lc.ImporteIvaLineaFacturaCompra);
        EXPECT_EQ(lv.TotalLineaFacturaVenta, lc.TotalLineaFacturaCompra);
        EXPECT_EQ(lv.IndiceFacturaLineaFacturaVenta, lc.IndiceFacturaLineaFacturaCompra);
        EXPECT_EQ(lv.ApunteLineaFacturaVenta, lc.ApunteLineaFacturaCompra);
        EXPECT_EQ(lv.OpcionParcelaLineaFacturaVenta, lc.OpcionParcelaLineaFacturaCompra);
        EXPECT_EQ(lv.AgregadoAlmacenLineaFacturaVenta, lc.AgregadoAlmacenLineaFacturaCompra);
        EXPECT_EQ(lv.CategoriaLineaFacturaVenta, lc.CategoriaLineaFacturaCompra);
        EXPECT_EQ(lv.SubcategoriaLineaFacturaVenta, lc.SubcategoriaLineaFacturaCompra);
        EXPECT_EQ(lv.FincaLineaFacturaVenta, lc.FincaLineaFacturaCompra);
        EXPECT_EQ(lv.CultivoLineaFacturaVenta, lc.CultivoLineaFacturaCompra);
    }
    EXPECT_EQ(v.VencimientoFacturaVenta, c.VencimientoFacturaCompra);
    EXPECT_EQ(v.AutomaticoFacturaVenta, c.AutomaticoFacturaCompra);
    EXPECT_EQ(v.DiasFacturaVenta, c.DiasFacturaCompra);
}

// One purchase invoice whose line count item holds `cuenta` (hex of a
// Single) and that is followed by `enFichero` lines; line j's book entry is j.
// The invoice's days are 77 and its automatic flag is set.
QByteArray FacturaConCuenta(const char* cuenta, int enFichero)
{
    QByteArray f = Hex("01 00");
    f += QByteArray(8 + 2 + 3 * 4 + 7 * 2, '\0');   // the twelve invoice columns, zero or empty
    f += Hex(cuenta);
    const int anchos[] = {2, 4, 4, 4, 4, 4, 4, 2};   // general .. owning invoice
    for (int ancho : anchos)
        f += QByteArray(ancho * enFichero, '\0');
    for (int j = 1; j <= enFichero; ++j) {             // book entry
        f += char(j);
        f += '\0';
    }
    f += QByteArray((2 + 2 + 4 * 2) * enFichero, '\0');   // sector, store, four strings
    f += QByteArray(8, '\0');
    f += Hex("FF FF  4D 00");
    return f;
}

} // namespace

TEST(FacturasCompra, FicheroDeTresFacturasByteExacto)
{
    const QByteArray fichero = Fixture();
    // 2 + 52 per invoice + 42 per line + 2 per character (23).
    ASSERT_EQ(fichero.size(), 2 + 52 * 3 + 42 * 3 + 2 * 23);

    EntornoFacturas e;
    EscribeBytes(e.Compras(), fichero);
    LeeFicheroFacturasCompra(*e.m);
    ASSERT_EQ(e.m->FacturasCompra.Num(), 3);
    const FacturaCompra& f1 = e.m->FacturasCompra[1];
    const FacturaCompra& f2 = e.m->FacturasCompra[2];
    const FacturaCompra& f3 = e.m->FacturasCompra[3];
    EXPECT_EQ(f1.FechaFacturaCompra, 41275);
    EXPECT_EQ(f3.FechaFacturaCompra, 41305);
    EXPECT_EQ(f1.PendienteFacturaCompra, -1);
    EXPECT_EQ(f2.PendienteFacturaCompra, 0);
    EXPECT_EQ(f1.ImporteFacturaCompra, 5.0f);
    EXPECT_EQ(f3.ImporteIvaFacturaCompra, 0.25f);
    EXPECT_EQ(f3.TotalFacturaCompra, 8.25f);
    EXPECT_EQ(f3.SerieFacturaCompra, QStringLiteral(" C"));
    EXPECT_EQ(f2.NumeroFacturaCompra, QStringLiteral("2"));
    EXPECT_EQ(f1.DestinatarioFacturaCompra, QStringLiteral("D"));
    EXPECT_EQ(f2.FormaPagoFacturaCompra, QStringLiteral("F"));
    EXPECT_EQ(f3.CuentaFacturaCompra, QStringLiteral("K"));
    EXPECT_EQ(f3.FicheroFacturaCompra, QStringLiteral("f"));
    EXPECT_EQ(f1.AnotacionesFacturaCompra, QStringLiteral("n"));
    EXPECT_EQ(f1.NumLineasFacturaCompra, 2.0f);
    EXPECT_EQ(f2.NumLineasFacturaCompra, 0.0f);
    EXPECT_EQ(f3.NumLineasFacturaCompra, 1.0f);

    const LineaFacturaCompra& a = f1.LineasFacturaCompra[1];
    const LineaFacturaCompra& b = f1.LineasFacturaCompra[2];
    const LineaFacturaCompra& c = f3.LineasFacturaCompra[1];
    EXPECT_EQ(a.GeneralLineaFacturaCompra, -1);
    EXPECT_EQ(b.GeneralLineaFacturaCompra, 0);
    EXPECT_EQ(b.CantidadLineaFacturaCompra, 3.0f);
    EXPECT_EQ(c.CantidadLineaFacturaCompra, 4.0f);
    EXPECT_EQ(c.PrecioLineaFacturaCompra, 2.0f);
    EXPECT_EQ(c.ImporteLineaFacturaCompra, 8.0f);
    EXPECT_EQ(b.IvaLineaFacturaCompra, 12.0f);
    EXPECT_EQ(c.IvaLineaFacturaCompra, 21.0f);
    EXPECT_EQ(b.ImporteIvaLineaFacturaCompra, 0.25f);
    EXPECT_EQ(c.ImporteIvaLineaFacturaCompra, 1.5f);
    EXPECT_EQ(a.TotalLineaFacturaCompra, 2.5f);
    EXPECT_EQ(c.TotalLineaFacturaCompra, 12.5f);
    EXPECT_EQ(b.IndiceFacturaLineaFacturaCompra, 1);
    EXPECT_EQ(c.IndiceFacturaLineaFacturaCompra, 3);
    EXPECT_EQ(b.ApunteLineaFacturaCompra, 5);
    EXPECT_EQ(c.ApunteLineaFacturaCompra, 7);
    EXPECT_EQ(a.OpcionParcelaLineaFacturaCompra, 0);
    EXPECT_EQ(b.OpcionParcelaLineaFacturaCompra, -1);
    EXPECT_EQ(a.AgregadoAlmacenLineaFacturaCompra, -1);
    EXPECT_EQ(c.AgregadoAlmacenLineaFacturaCompra, -1);
    EXPECT_EQ(b.CategoriaLineaFacturaCompra, QStringLiteral("d"));
    EXPECT_EQ(c.CategoriaLineaFacturaCompra, QStringLiteral("e"));
    EXPECT_EQ(a.SubcategoriaLineaFacturaCompra, QStringLiteral("s"));
    EXPECT_EQ(c.SubcategoriaLineaFacturaCompra, QStringLiteral("t"));
    EXPECT_EQ(b.FincaLineaFacturaCompra, QStringLiteral("y"));
    EXPECT_EQ(c.FincaLineaFacturaCompra, QString());
    EXPECT_EQ(b.CultivoLineaFacturaCompra, QStringLiteral("v"));
    EXPECT_EQ(c.CultivoLineaFacturaCompra, QStringLiteral("w"));

    EXPECT_EQ(f2.VencimientoFacturaCompra, 41306);
    EXPECT_EQ(f2.AutomaticoFacturaCompra, -1);
    EXPECT_EQ(f2.DiasFacturaCompra, 30);
    EXPECT_EQ(f3.DiasFacturaCompra, 0);

    CompruebaRegrabado(e, e.Compras(), GrabaFicheroFacturasCompra, fichero);
}

TEST(FacturasVenta, MismaDisposicionQueLasCompras)
{
    const QByteArray fichero = Fixture();
    EntornoFacturas e;
    EscribeBytes(e.Compras(), fichero);
    EscribeBytes(e.Ventas(), fichero);
    LeeFicheroFacturasCompra(*e.m);
    LeeFicheroFacturasVenta(*e.m);
    ASSERT_EQ(e.m->FacturasVenta.Num(), 3);
    for (int i = 1; i <= 3; ++i)
        ComparaVentaConCompra(e.m->FacturasVenta[i], e.m->FacturasCompra[i], i);

    CompruebaRegrabado(e, e.Ventas(), GrabaFicheroFacturasVenta, fichero);
}

TEST(FacturasCompra, CuentaDeLineasGuardadaComoSingle)
{
    const struct {
        const char* cuenta;
        const char* nombre;
        int enFichero;   // lines the file holds for the invoice
        int leidas;      // lines kept in memory
        const char* reescrita;
    } casos[] = {
        {"00 00 4C 42", "51.0", 51, 51, "00 00 4C 42"},
        {"00 00 50 42", "52.0", 52, 51, "00 00 4C 42"},
        {"00 00 70 42", "60.0", 60, 51, "00 00 4C 42"},
        {"00 00 80 BF", "-1.0", 0, 0, "00 00 00 00"},
        {"00 00 C0 7F", "NaN", 0, 0, "00 00 00 00"},
        {"9A 99 19 40", "2.4", 2, 2, "00 00 00 40"},
        {"00 00 20 40", "2.5", 2, 2, "00 00 00 40"},
        {"00 00 C0 3F", "1.5", 2, 2, "00 00 00 40"},
        {"00 00 00 00", "0.0", 0, 0, "00 00 00 00"},
    };
    const qsizetype posicionCuenta = 2 + 8 + 2 + 3 * 4 + 7 * 2;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoFacturas e;
        EscribeBytes(e.Compras(), FacturaConCuenta(c.cuenta, c.enFichero));
        LeeFicheroFacturasCompra(*e.m);
        ASSERT_EQ(e.m->FacturasCompra.Num(), 1);
        const FacturaCompra& f = e.m->FacturasCompra[1];
        EXPECT_EQ(f.NumLineasFacturaCompra, float(c.leidas));
        EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), c.leidas);
        if (c.leidas > 0) {
            EXPECT_EQ(f.LineasFacturaCompra[size_t(c.leidas)].ApunteLineaFacturaCompra, c.leidas);
        }
        // The items after the lines are still read from their own place.
        EXPECT_EQ(f.DiasFacturaCompra, 77);
        EXPECT_EQ(f.AutomaticoFacturaCompra, -1);

        ASSERT_TRUE(GrabaFicheroFacturasCompra(*e.m));
        const QByteArray escrito = LeeBytes(e.Compras());
        EXPECT_EQ(HexDe(escrito.mid(posicionCuenta, 4)), HexDe(Hex(c.reescrita)));
        EXPECT_EQ(escrito.size(), 2 + 52 + 42 * c.leidas);
    }
}

TEST(FacturasCompra, CuentaDisparatadaSeQuedaEn51Lineas)
{
    // Infinity, 1e9 and the largest Single: the file cannot hold that many
    // lines, so reading stops at its end and keeps the 51 an invoice holds.
    for (const char* cuenta : {"00 00 80 7F", "28 6B 6E 4E", "FF FF 7F 7F"}) {
        SCOPED_TRACE(cuenta);
        EntornoFacturas e;
        EscribeBytes(e.Compras(), FacturaConCuenta(cuenta, 3));
        LeeFicheroFacturasCompra(*e.m);
        ASSERT_EQ(e.m->FacturasCompra.Num(), 1);
        EXPECT_EQ(e.m->FacturasCompra[1].NumLineasFacturaCompra, 51.0f);
    }
}

TEST(FacturasCompra, ElEscritorNoGuardaMasLineasDeLasQueCaben)
{
    const struct {
        float cuenta;
        int escritas;
    } casos[] = {{60.0f, 51}, {-2.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {3.0f, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        EntornoFacturas e;
        e.m->FacturasCompra.Crece();
        FacturaCompra& f = e.m->FacturasCompra[1];
        f.NumLineasFacturaCompra = c.cuenta;
        f.DiasFacturaCompra = 9;
        for (int j = 1; j <= 51; ++j)
            f.LineasFacturaCompra[size_t(j)].ApunteLineaFacturaCompra = qint16(j);
        ASSERT_TRUE(GrabaFicheroFacturasCompra(*e.m));
        EXPECT_EQ(LeeBytes(e.Compras()).size(), 2 + 52 + 42 * c.escritas);

        EntornoFacturas otro;
        EscribeBytes(otro.Compras(), LeeBytes(e.Compras()));
        LeeFicheroFacturasCompra(*otro.m);
        EXPECT_EQ(otro.m->FacturasCompra[1].NumLineasFacturaCompra, float(c.escritas));
        EXPECT_EQ(otro.m->FacturasCompra[1].DiasFacturaCompra, 9);
    }
}

TEST(FacturasVenta, CadaFicheroRecorreSusPropiasFacturas)
{
    const struct {
        int compras;
        int ventas;
    } casos[] = {{1, 2}, {2, 1}, {1, 0}, {0, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.compras << " " << c.ventas);
        EntornoFacturas e;
        for (int i = 1; i <= c.compras; ++i) {
            e.m->FacturasCompra.Crece();
            e.m->FacturasCompra[i].DiasFacturaCompra = qint16(10 + i);
        }
        for (int i = 1; i <= c.ventas; ++i) {
            e.m->FacturasVenta.Crece();
            e.m->FacturasVenta[i].VencimientoFacturaVenta = 41275 + i;
            e.m->FacturasVenta[i].AutomaticoFacturaVenta = -1;
            e.m->FacturasVenta[i].DiasFacturaVenta = qint16(20 + i);
        }
        ASSERT_TRUE(GrabaFicheroFacturasCompra(*e.m));
        ASSERT_TRUE(GrabaFicheroFacturasVenta(*e.m));
        EXPECT_EQ(LeeBytes(e.Compras()).size(), 2 + 52 * c.compras);
        EXPECT_EQ(LeeBytes(e.Ventas()).size(), 2 + 52 * c.ventas);

        EntornoFacturas otro;
        EscribeBytes(otro.Compras(), LeeBytes(e.Compras()));
        EscribeBytes(otro.Ventas(), LeeBytes(e.Ventas()));
        LeeFicheroFacturasCompra(*otro.m);
        LeeFicheroFacturasVenta(*otro.m);
        ASSERT_EQ(otro.m->FacturasCompra.Num(), c.compras);
        ASSERT_EQ(otro.m->FacturasVenta.Num(), c.ventas);
        for (int i = 1; i <= c.compras; ++i)
            EXPECT_EQ(otro.m->FacturasCompra[i].DiasFacturaCompra, 10 + i);
        for (int i = 1; i <= c.ventas; ++i) {
            EXPECT_EQ(otro.m->FacturasVenta[i].VencimientoFacturaVenta, 41275 + i);
            EXPECT_EQ(otro.m->FacturasVenta[i].AutomaticoFacturaVenta, -1);
            EXPECT_EQ(otro.m->FacturasVenta[i].DiasFacturaVenta, 20 + i);
        }
    }
}

TEST(FacturasCompra, FicheroCortadoDejaLoQueFaltaACero)
{
    // Cut after the line counts: the invoices are whole, their lines empty.
    EntornoFacturas e;
    EscribeBytes(e.Compras(), Hex(kFacturasHastaLineas.c_str()));
    LeeFicheroFacturasCompra(*e.m);
    ASSERT_EQ(e.m->FacturasCompra.Num(), 3);
    const FacturaCompra& f1 = e.m->FacturasCompra[1];
    EXPECT_EQ(f1.AnotacionesFacturaCompra, QStringLiteral("n"));
    EXPECT_EQ(f1.NumLineasFacturaCompra, 2.0f);
    EXPECT_EQ(f1.LineasFacturaCompra[1].GeneralLineaFacturaCompra, 0);
    EXPECT_EQ(f1.LineasFacturaCompra[2].CategoriaLineaFacturaCompra, QString());
    EXPECT_EQ(e.m->FacturasCompra[2].VencimientoFacturaCompra, 0);
    EXPECT_EQ(e.m->FacturasCompra[2].AutomaticoFacturaCompra, 0);
}

TEST(FacturasVenta, FicheroQueFaltaNoCambiaNadaYElQueExisteSeReleeEntero)
{
    EntornoFacturas e;
    e.m->FacturasVenta.Crece();
    e.m->FacturasVenta[1].NumeroFacturaVenta = QStringLiteral("9");
    LeeFicheroFacturasVenta(*e.m);
    ASSERT_EQ(e.m->FacturasVenta.Num(), 1);
    EXPECT_EQ(e.m->FacturasVenta[1].NumeroFacturaVenta, QStringLiteral("9"));

    // Opening the book again rereads the file over what memory held.
    EscribeBytes(e.Ventas(), Fixture());
    LeeFicheroFacturasVenta(*e.m);
    e.m->FacturasVenta[1].NumeroFacturaVenta = QStringLiteral("cambiado");
    e.m->FacturasVenta.Crece();
    LeeFicheroFacturasVenta(*e.m);
    ASSERT_EQ(e.m->FacturasVenta.Num(), 3);
    EXPECT_EQ(e.m->FacturasVenta[1].NumeroFacturaVenta, QStringLiteral("1"));
}

}  // namespace prueba_facturas_test
