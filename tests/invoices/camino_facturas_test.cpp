// A new user's road through the account-book invoices: the book set to
// entry by invoices, a purchase invoice of three lines and a sales invoice
// typed through the windows, their entries seen in the register, a header
// edited from the register, a line and an invoice deleted, a transfer, a
// purchase line handed to the store, the list printed; then the holding's
// files read again into a fresh model, where everything is found.

#include "book/form_ges_gastos_ingresos.h"
#include "core/ficheros/almacen.h"
#include "core/ficheros/facturas.h"
#include "core/ficheros/general.h"
#include "core/ficheros/libro.h"
#include "core/importes.h"
#include "invoices/form_agregar_factura.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/invoices.h"
#include "platform/rejilla.h"
#include "invoices/apoyo_facturas.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace prueba_camino_facturas_test {

namespace {

using Tipo = Dialogo::Tipo;
using Compras = FormAgregarFactura<FacturaCompra>;
using Ventas = FormAgregarFactura<FacturaVenta>;

const QString kAgregado = QStringLiteral("Agregado el producto en almacén de materias primas");
const QString kBorraLinea = QStringLiteral("Confirmar la eliminación de este desglose de factura  ¿Esta seguro?");
const QString kBorraFactura = QStringLiteral("Confirmar la eliminación de esta factura  ¿Esta seguro?");
const QString kConLineas = QStringLiteral("Eliminar primero el desglose de facturas");

// The masters a holding has before its first invoice.
void Maestros(Modelo& m)
{
    m.NombreImpuesto = QStringLiteral("IVA");
    m.TipoIvaCompras = 21;
    m.TipoIvaVentas = 10;
    m.SignoMoneda = QStringLiteral("€");
    AñadeCuentas(m, {"Caja", "Banco"});
    AñadeGrupos(m, {"Proveedores", "Clientes"});
    for (const auto& [nombre, grupo] : {std::pair{"Agrosur", "Proveedores"}, std::pair{"Cooperativa", "Clientes"}}) {
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        m.Destinatarios.Ultima().GrupoDestinatario = QString::fromUtf8(grupo);
    }
    AñadeCategorias(m, {"Abonos", "Cosechas"});
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    AñadeSubcategoria(m, "Azufre", "Abonos", "Kg.");
    AñadeSubcategoria(m, "Trigo grano", "Cosechas", "Kg.");
    m.Parcelas.Crece();
    m.Parcelas.Ultima().NombreParcela = QStringLiteral("Norte");
    m.Parcelas.Ultima().TerminoParcela = QStringLiteral("Écija");
}

// A line typed into the lines window and added; "Nuevo" first but for the
// window's first line.
void Agrega(FormDesgloseFacturas& w, const char* subcategoria, const char* cantidad, const char* precio)
{
    if (!Boton(w, "BotonAgregar")->isEnabled())
        Pulsa(w, "BotonNuevo");
    Elige(w, "ComboSubcategoriaGI", QString::fromUtf8(subcategoria));
    Elige(w, "ComboFincaGI", QStringLiteral("Norte"));
    Escribe(Caja(w, "TextCantidad"), QString::fromUtf8(cantidad));
    Escribe(Caja(w, "TextPrecio"), QString::fromUtf8(precio));
    Pulsa(w, "BotonAgregar");
}

QWidget* Lista() { return Ventanas::Busca(QStringLiteral("FormFacturasGastos")); }

} // namespace

class CaminoFacturas : public ::testing::Test {
protected:
    CaminoFacturas()
    {
        PreparaExplotacion(m, QStringLiteral("La Vega"), {QStringLiteral("2026")}, 1);
        Maestros(m);
    }
    ~CaminoFacturas() override
    {
        delete Lista();
        libro.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The register, shown and set to entry by invoices.
    void AbreLibroPorFacturas()
    {
        libro = std::make_unique<FormGesGastosIngresos>(m, nullptr);
        libro->setAttribute(Qt::WA_DeleteOnClose, false);
        libro->Carga();
        libro->show();
        libro->Activa();
        Pulsa(Hijo<QRadioButton>(*libro, "OptionEntradaFacturas"));
    }

    // The register's "Nuevo" in invoice mode: the invoice list.
    QWidget* AbreLista()
    {
        Pulsa(*libro, "NewGI");
        QWidget* lista = Lista();
        EXPECT_TRUE(lista);
        return lista;
    }
    Rejilla* Facturas() { return Hijo<Rejilla>(Lista(), "GridFacturas"); }

    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesGastosIngresos> libro;
};

// A purchase line of 3 × 33.333,33 at 21 %: its tax is the rate of its
// base shown, 21.000,00, and the line, its preview, the invoice's sums, the
// header, the list, the file and the book entry it makes all show 99.999,99
// + 21.000,00 = 120.999,99, after reading the files back too. The total
// stored as 120.999,984 showed a tax of 20.999,99 and a total of
// 120.999,98 in the lines and the book, while the header took 20.999,99
// and 120.999,99.
TEST_F(CaminoFacturas, LaLineaLaCabeceraYElLibroCuadranAlCentimo)
{
    const QStringList cifras{QStringLiteral("99.999,99"), QStringLiteral("21.000,00"), QStringLiteral("120.999,99")};
    const auto Sumas = [](FormDesgloseFacturas& d) {
        return QStringList{Hijo<QLabel>(d, "Label13")->text(), Hijo<QLabel>(d, "Label15")->text(),
                           Hijo<QLabel>(d, "Label17")->text()};
    };
    const QStringList sumas{cifras[0] + QStringLiteral(" €"), cifras[1] + QStringLiteral(" €"),
                            cifras[2] + QStringLiteral(" €")};
    AbreLibroPorFacturas();
    QWidget* lista = AbreLista();
    ASSERT_TRUE(lista);
    QStringList cabecera;
    EnModal<Compras>([&](Compras& w) {
        Elige(w, "ComboDestinatarioGI", QStringLiteral("Agrosur"));
        Elige(w, "ComboCuentaOrigen", QStringLiteral("Caja"));
        EnModal<FormDesgloseFacturas>([&](FormDesgloseFacturas& d) {
            Elige(d, "ComboSubcategoriaGI", QStringLiteral("Urea"));
            Elige(d, "ComboFincaGI", QStringLiteral("Norte"));
            Escribe(Caja(d, "TextCantidad"), QStringLiteral("3"));
            Escribe(Caja(d, "TextPrecio"), QStringLiteral("33333.33"));
            EXPECT_EQ(Caja(d, "TextIva")->text(), QStringLiteral("21"));
            EXPECT_EQ((QStringList{Caja(d, "TextImporte")->text(), Caja(d, "TextImporteIva")->text(),
                                   Caja(d, "TextTotal")->text()}),
                      (QStringList{"99999.99", "21000", "120999.99"}));
            Pulsa(d, "BotonAgregar");
            EXPECT_EQ(Fila(Hijo<Rejilla>(d, "GridDesglose"), 1).mid(6, 3), cifras);
            EXPECT_EQ(Sumas(d), sumas);
            d.close();
        });
        Pulsa(w, "BotonDesglose");
        for (const char* caja : {"TextImporte", "TextImporteIva", "TextTotal"})
            cabecera << Caja(w, caja)->text();
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "NewGI");
    ASSERT_EQ(m.FacturasCompra.Num(), 1);
    EXPECT_EQ(cabecera, cifras);
    EXPECT_EQ(Fila(Facturas(), 1).mid(6, 3), cifras);
    libro->Activa();
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(Fila(libro->Grid(), 1).mid(5, 3), (QStringList{cifras[0], cifras[1], QStringLiteral("-") + cifras[2]}));

    // The files read again: the line and the header store the figures
    // shown, and the entry and the lines window show them.
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), 1);
    const FacturaCompra& f = std::as_const(otra->FacturasCompra)[1];
    const LineaFacturaCompra& l = f.LineasFacturaCompra[1];
    EXPECT_EQ((std::array{l.ImporteLineaFacturaCompra, l.ImporteIvaLineaFacturaCompra, l.TotalLineaFacturaCompra}),
              (std::array{99999.99f, 21000.0f, 120999.99f}));
    EXPECT_EQ((std::array{f.ImporteFacturaCompra, f.ImporteIvaFacturaCompra, f.TotalFacturaCompra}),
              (std::array{99999.99f, 21000.0f, 120999.99f}));
    ASSERT_EQ(otra->Apuntes.Num(), 1);
    const Apunte& a = std::as_const(otra->Apuntes)[1];
    const Cifras c = CifrasDeApunte(a);
    EXPECT_EQ((std::array{c.base, c.impuesto, c.total}), (std::array<Centimos, 3>{9999999, 2100000, 12099999}));
    Maestros(*otra);
    FormDesgloseFacturas d(*otra, TipoFactura::Compra, 1);
    Activa(d);
    EXPECT_EQ(Fila(Hijo<Rejilla>(d, "GridDesglose"), 1).mid(6, 3), cifras);
    EXPECT_EQ(Sumas(d), sumas);
}

TEST_F(CaminoFacturas, DeLaPrimeraFacturaAlReinicio)
{
    // The register, set to entry by invoices.
    AbreLibroPorFacturas();
    ASSERT_EQ(m.EntradaPorFacturas, -1);

    // A purchase invoice left without lines by mistake, then the real one
    // with three lines, the first handed to the store at once.
    QWidget* lista = AbreLista();
    ASSERT_TRUE(lista);
    EnModal<Compras>([](Compras& w) {
        Elige(w, "ComboDestinatarioGI", QStringLiteral("Agrosur"));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("C-0"));
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "NewGI");
    ASSERT_EQ(m.FacturasCompra.Num(), 1);
    EnModal<Compras>([](Compras& w) {
        Elige(w, "ComboGruposGI", QStringLiteral("Proveedores"));
        Elige(w, "ComboDestinatarioGI", QStringLiteral("Agrosur"));
        Elige(w, "ComboCuentaOrigen", QStringLiteral("Caja"));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("C-1"));
        EnModal<FormDesgloseFacturas>([](FormDesgloseFacturas& d) {
            Agrega(d, "Urea", "4", "2.5");
            PulsaConAviso(d, "BotonAgregarAlmacen", kAgregado);
            Agrega(d, "Azufre", "2", "10");
            Agrega(d, "Urea", "1", "0.6");
            d.close();
        });
        Pulsa(w, "BotonDesglose");
        EXPECT_EQ(Caja(w, "TextTotal")->text(), QStringLiteral("37,03"));
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "NewGI");
    ASSERT_EQ(m.FacturasCompra.Num(), 2);
    EXPECT_EQ(Facturas()->Texto(2, 3), QStringLiteral("C-1"));
    EXPECT_EQ(Facturas()->Texto(2, 8), QStringLiteral("37,03"));

    // A sales invoice of one line.
    Pulsa(Hijo<QRadioButton>(lista, "OptionFacturasVenta"));
    EnModal<Ventas>([](Ventas& w) {
        Elige(w, "ComboDestinatarioGI", QStringLiteral("Cooperativa"));
        Elige(w, "ComboCuentaOrigen", QStringLiteral("Banco"));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("V-1"));
        EnModal<FormDesgloseFacturas>([](FormDesgloseFacturas& d) {
            Agrega(d, "Trigo grano", "100", "0.3");
            d.close();
        });
        Pulsa(w, "BotonDesglose");
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "NewGI");
    ASSERT_EQ(m.FacturasVenta.Num(), 1);

    // The register shows the four entries.
    libro->Activa();
    ASSERT_EQ(m.Apuntes.Num(), 4);
    EXPECT_EQ(Columna(libro->Grid(), 2, 4), (QStringList{" Urea", " Azufre", " Urea", " Trigo grano"}));
    EXPECT_EQ(libro->Grid()->Texto(1, 7), QStringLiteral("-12,10"));
    EXPECT_EQ(libro->Grid()->Texto(4, 7), QStringLiteral("33,00"));

    // The purchase's header edited from the register, on its second entry:
    // every entry of its lines takes it.
    PulsaFila(libro->Grid(), 2);
    EnModal<Compras>([](Compras& w) {
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: 2"));
        Elige(w, "ComboCuentaOrigen", QStringLiteral("Banco"));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("C-1b"));
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*libro, "EditaGI");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(QString(m.Apuntes[k].AlbaranApunte), QStringLiteral("C-1b")) << k;
        EXPECT_EQ(QString(m.Apuntes[k].CuentaOrigenApunte), QStringLiteral("Banco")) << k;
    }
    EXPECT_EQ(QString(m.Apuntes[4].AlbaranApunte), QStringLiteral("V-1"));

    // Its second line deleted from the list; the last line, now second,
    // handed to the store.
    lista = AbreLista();
    ASSERT_TRUE(lista);
    Pulsa(Hijo<QRadioButton>(lista, "OptionFacturasCompra"));
    PulsaFila(Facturas(), 2);
    EnModal<Compras>([](Compras& w) {
        EnModal<FormDesgloseFacturas>([](FormDesgloseFacturas& d) {
            Rejilla* grid = Hijo<Rejilla>(d, "GridDesglose");
            PulsaFila(grid, 2);
            PulsaConfirmando(d, "BotonEliminar", kBorraLinea);
            PulsaFila(grid, 2);
            EXPECT_TRUE(Boton(d, "BotonAgregarAlmacen")->isEnabled());
            PulsaConAviso(d, "BotonAgregarAlmacen", kAgregado);
            PulsaFila(grid, 1);
            EXPECT_FALSE(Boton(d, "BotonAgregarAlmacen")->isEnabled()) << "handed over already";
            d.close();
        });
        Pulsa(w, "BotonDesglose");
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "EditaGI");
    ASSERT_EQ(m.Apuntes.Num(), 3);

    // An invoice with lines is kept; the empty first one goes, and the
    // real one becomes the first.
    PulsaConAviso(*lista, "EliminarGI", kConLineas);
    ASSERT_EQ(m.FacturasCompra.Num(), 2);
    PulsaFila(Facturas(), 1);
    PulsaConfirmando(*lista, "EliminarGI", kBorraFactura);
    ASSERT_EQ(m.FacturasCompra.Num(), 1);
    EXPECT_EQ(Facturas()->Texto(1, 3), QStringLiteral("C-1b"));

    // A transfer from the list: 100 from Caja to Banco.
    QPointer<QWidget> guarda = lista;
    Pulsa(Hijo<QRadioButton>(lista, "OptionTransferencia"));
    auto* t = dynamic_cast<Compras*>(Ventanas::Busca(QStringLiteral("FormAgregarFactura")));
    ASSERT_TRUE(t);
    Elige(*t, "ComboCuentaOrigen", QStringLiteral("Caja"));
    Elige(*t, "ComboCuentaFinal", QStringLiteral("Banco"));
    Escribe(Caja(t, "TextImporte"), QStringLiteral("100"));
    Pulsa(*t, "BotonAceptar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m.Apuntes.Num(), 5);
    delete guarda.data();
    libro->Activa();
    EXPECT_EQ(Columna(libro->Grid(), 2, 5),
              (QStringList{" Urea", " Urea", " Trigo grano", " Transferencia", " Transferencia"}));
    EXPECT_EQ(Columna(libro->Grid(), 9, 5),
              (QStringList{" Banco", " Banco", " Banco", " Caja", " Banco"})) << "each leg under its own account";

    // The list printed as it shows.
    lista = AbreLista();
    ASSERT_TRUE(lista);
    {
        UnaImpresora impresora;
        CapturaImpresion captura;
        Pulsa(*lista, "ImprimirAlmacenCosecha");
        ASSERT_EQ(captura.documentos.size(), 1u);
        const QStringList textos = captura.Textos();
        for (const char* texto : {"Pagada", "Agrosur", "C-1b"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(texto))) << texto << T(textos);
    }
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();

    // The program started again: the holding's files read into a fresh model.
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroFacturasVenta(*otra);
    LeeFicheroApuntes(*otra);
    LeeFicheroAlmacen(*otra);
    const Modelo& o = *otra;
    EXPECT_EQ(o.EntradaPorFacturas, -1);

    ASSERT_EQ(o.FacturasCompra.Num(), 1);
    const FacturaCompra& c = o.FacturasCompra[1];
    EXPECT_EQ(c.NumeroFacturaCompra, QStringLiteral("C-1b"));
    EXPECT_EQ(c.DestinatarioFacturaCompra, QStringLiteral("Agrosur"));
    EXPECT_EQ(c.CuentaFacturaCompra, QStringLiteral("Banco"));
    ASSERT_EQ(LineasDeCuenta(c.NumLineasFacturaCompra), 2);
    EXPECT_FLOAT_EQ(c.ImporteFacturaCompra, 10.6f);
    EXPECT_FLOAT_EQ(c.TotalFacturaCompra, 12.83f);
    struct {
        const char* subcategoria;
        float cantidad;
    } lineas[] = {{"Urea", 4}, {"Urea", 1}};
    for (int l = 1; l <= 2; ++l) {
        const LineaFacturaCompra& x = c.LineasFacturaCompra[size_t(l)];
        EXPECT_EQ(x.SubcategoriaLineaFacturaCompra, QString::fromUtf8(lineas[l - 1].subcategoria)) << l;
        EXPECT_FLOAT_EQ(x.CantidadLineaFacturaCompra, lineas[l - 1].cantidad) << l;
        EXPECT_EQ(x.AgregadoAlmacenLineaFacturaCompra, -1) << l;
        const int k = x.ApunteLineaFacturaCompra;
        ASSERT_TRUE(k >= 1 && k <= o.Apuntes.Num()) << l;
        const Apunte& a = o.Apuntes[k];
        EXPECT_EQ(a.FacturaApunte, -1) << l;
        EXPECT_EQ(a.GastoApunte, -1) << l;
        EXPECT_EQ(QString(a.SubcategoriaApunte), x.SubcategoriaLineaFacturaCompra) << l;
        EXPECT_FLOAT_EQ(a.TotalApunte, x.TotalLineaFacturaCompra) << l;
        EXPECT_EQ(QString(a.AlbaranApunte), QStringLiteral("C-1b")) << l;
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Banco")) << l;
    }

    ASSERT_EQ(o.FacturasVenta.Num(), 1);
    const FacturaVenta& v = o.FacturasVenta[1];
    EXPECT_EQ(v.DestinatarioFacturaVenta, QStringLiteral("Cooperativa"));
    ASSERT_EQ(LineasDeCuenta(v.NumLineasFacturaVenta), 1);
    const LineaFacturaVenta& lv = v.LineasFacturaVenta[1];
    EXPECT_EQ(lv.SubcategoriaLineaFacturaVenta, QStringLiteral("Trigo grano"));
    ASSERT_TRUE(lv.ApunteLineaFacturaVenta >= 1 && lv.ApunteLineaFacturaVenta <= o.Apuntes.Num());
    const Apunte& av = o.Apuntes[lv.ApunteLineaFacturaVenta];
    EXPECT_EQ(av.FacturaApunte, -1);
    EXPECT_EQ(av.GastoApunte, 0);
    EXPECT_FLOAT_EQ(av.TotalApunte, 33.0f);
    EXPECT_EQ(QString(av.DestinatarioApunte), QStringLiteral("Cooperativa"));

    ASSERT_EQ(o.Apuntes.Num(), 5);
    for (int k : {4, 5}) {
        const Apunte& a = o.Apuntes[k];
        EXPECT_EQ(a.TransferenciaApunte, -1) << k;
        EXPECT_EQ(a.SentidoTransferenciaApunte, k - 3) << k;
        EXPECT_FLOAT_EQ(a.ImporteTransferenciaApunte, 100) << k;
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Caja")) << k;
        EXPECT_EQ(QString(a.CuentaFinalApunte), QStringLiteral("Banco")) << k;
    }

    ASSERT_EQ(o.MovimientosAlmacen.Num(), 2);
    for (int k = 1; k <= 2; ++k) {
        const MovimientoAlmacen& mv = o.MovimientosAlmacen[k];
        EXPECT_EQ(mv.ProductoMovimientoAlmacen, QStringLiteral("Urea")) << k;
        EXPECT_FLOAT_EQ(mv.CantidadMovimientoAlmacen, lineas[k - 1].cantidad) << k;
        EXPECT_EQ(mv.EntradaMovimientoAlmacen, -1) << k;
    }
    EXPECT_EQ(o.MovimientosCosecha.Num(), 0);

    // From the read-back register, a line's entry opens its invoice, now
    // the first, on that line.
    EnModal<Compras>([](Compras& w) {
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: 1"));
        EnModal<FormDesgloseFacturas>([](FormDesgloseFacturas& d) {
            EXPECT_EQ(d.LineaActual(), 2);
            d.Acepta();
        });
        Pulsa(w, "BotonDesglose");
        w.close();
    });
    EXPECT_TRUE(AbreFacturaDeApunte(*otra, c.LineasFacturaCompra[2].ApunteLineaFacturaCompra, nullptr));
}

} // namespace prueba_camino_facturas_test
