// The invoice lines window: a line's figures in the line, the preview and
// the grid; the invoice's sums; the bound of 51 lines; no prompt stored; the
// place kind stored each time; a line handed to the store once; a sales
// line taken out of the harvest store, never beyond its stock; and what is
// written when the window is left.

#include "book/book.h"
#include "core/ficheros/almacen.h"
#include "core/ficheros/facturas.h"
#include "core/ficheros/general.h"
#include "core/ficheros/libro.h"
#include "core/importes.h"
#include "invoices/campos_linea.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/lineas_factura.h"
#include "invoices/invoices.h"
#include "platform/rejilla.h"
#include "invoices/apoyo_facturas.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <limits>

namespace prueba_form_desglose_facturas_test {

namespace {

using Tipo = Dialogo::Tipo;
using Respuesta = Dialogo::Respuesta;

const QString kFalta = QStringLiteral("Falta rellenar algún dato");
const QString kAgregado = QStringLiteral("Agregado el producto en almacén de materias primas");
const QString kDescontado = QStringLiteral("Producto descontado de almacén de cosechas");
const QString kYaAgregado = QStringLiteral("Este artículo ya se agregó al almacén.");
const QString kConfirma = QStringLiteral("Confirmar la eliminación de este desglose de factura  ¿Esta seguro?");

// A text as the data files hold it: 16-bit little-endian Windows-1252 codes
// (the prompts' letters are all in Latin-1).
QByteArray Codigos(const QString& texto)
{
    QByteArray b;
    for (QChar c : texto) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(0));
    }
    return b;
}

} // namespace

class DesgloseFacturas : public ::testing::Test {
protected:
    DesgloseFacturas()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        m.NombreImpuesto = QStringLiteral("IVA");
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 21;
        m.SignoMoneda = QStringLiteral("€");
        Maestros();
        Campo();
        m.FacturasCompra.Crece();
        FacturaCompra& c = m.FacturasCompra.Ultima();
        c.FechaFacturaCompra = 46000;
        c.DestinatarioFacturaCompra = QStringLiteral("Agrosur");
        c.CuentaFacturaCompra = QStringLiteral("Caja");
        m.FacturasVenta.Crece();
        FacturaVenta& v = m.FacturasVenta.Ultima();
        v.FechaFacturaVenta = 46010;
        v.DestinatarioFacturaVenta = QStringLiteral("Cooperativa");
    }
    ~DesgloseFacturas() override
    {
        ventana.reset();
    }

    void Maestros()
    {
        AñadeCategorias(m, {"Abonos", "Cosechas"});
        AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
        AñadeSubcategoria(m, "Azufre", "Abonos", "");
        AñadeSubcategoria(m, "Trigo grano", "Cosechas", "Kg.");
    }

    void Campo()
    {
        for (const char* p : {"Norte", "Sur"}) {
            m.Parcelas.Crece();
            m.Parcelas.Ultima().NombreParcela = QString::fromUtf8(p);
            m.Parcelas.Ultima().TerminoParcela = QStringLiteral("Écija");
        }
        m.Fincas.Crece();
        Finca& f = m.Fincas.Ultima();
        f.NombreFinca = QStringLiteral("Cortijo");
        f.NumParcelasFinca = 1;
        f.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("Norte");
        m.CultivosCampaña.Crece();
        m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Trigo");
    }

    FormDesgloseFacturas& Abre(TipoFactura tipo = TipoFactura::Compra, int factura = 1)
    {
        ventana = std::make_unique<FormDesgloseFacturas>(m, tipo, factura);
        Activa(*ventana);
        return *ventana;
    }

    // A line typed into the boxes and added.
    void Agrega(const char* subcategoria, const char* cantidad, const char* precio, const char* lugar = "Norte")
    {
        FormDesgloseFacturas& w = Actual();
        Elige(w, "ComboSubcategoriaGI", QString::fromUtf8(subcategoria));
        if (lugar)
            Elige(w, "ComboFincaGI", QString::fromUtf8(lugar));
        Escribe(Caja(w, "TextCantidad"), QString::fromUtf8(cantidad));
        Escribe(Caja(w, "TextPrecio"), QString::fromUtf8(precio));
        Pulsa(w, "BotonAgregar");
    }

    void Nuevo() { Pulsa(Actual(), "BotonNuevo"); }
    // The window the helpers drive: one opened by another window, else the
    // test's own.
    FormDesgloseFacturas& Actual() { return abierta ? *abierta : *ventana; }
    QString Texto(const char* caja) { return Caja(*ventana, caja)->text(); }
    QString Etiqueta(const char* nombre) { return Hijo<QLabel>(*ventana, nombre)->text(); }
    Rejilla* Grid() { return Hijo<Rejilla>(*ventana, "GridDesglose"); }
    QPushButton* B(const char* nombre) { return Boton(*ventana, nombre); }
    const FacturaCompra& Compra() const { return std::as_const(m.FacturasCompra)[1]; }
    const LineaFacturaCompra& LineaCompra(int l) const { return Compra().LineasFacturaCompra[size_t(l)]; }
    const FacturaVenta& Venta() const { return std::as_const(m.FacturasVenta)[1]; }
    const LineaFacturaVenta& LineaVenta(int l) const { return Venta().LineasFacturaVenta[size_t(l)]; }
    QString Fichero(const char* nombre) const
    {
        return m.RutaExplotacion + QString::fromUtf8(nombre) + m.SufijoExplotacion;
    }

    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormDesgloseFacturas> ventana;
    FormDesgloseFacturas* abierta = nullptr;
};

// A tax rate stored as NaN or infinity (a damaged or foreign "General .Ges")
// shows as 0 in a new line's box, never as "inf" or "nan".
TEST_F(DesgloseFacturas, UnTipoQueNoEsNumeroSeMuestraComoCero)
{
    for (float tipo : {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        m.TipoIvaCompras = tipo;
        Abre();
        EXPECT_EQ(Texto("TextIva"), QStringLiteral("0"));
        ventana.reset();
    }
}

TEST_F(DesgloseFacturas, CuatroPorDosYMedioAlVeintiunoEnLineaVistaPreviaYGrid)
{
    Abre();
    EXPECT_EQ(Etiqueta("Label1"), QStringLiteral("DESGLOSE DE FACTURAS DE COMPRAS POR CONCEPTOS"));
    EXPECT_EQ(Texto("TextIva"), QStringLiteral("21"));
    Elige(*ventana, "ComboSubcategoriaGI", QStringLiteral("Urea"));
    Escribe(Caja(*ventana, "TextCantidad"), QStringLiteral("4"));
    Escribe(Caja(*ventana, "TextPrecio"), QStringLiteral("2.5"));
    EXPECT_EQ(Texto("TextImporte"), QStringLiteral("10"));
    EXPECT_EQ(Texto("TextImporteIva"), QStringLiteral("2.1"));
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("12.1"));
    Pulsa(*ventana, "BotonAgregar");

    ASSERT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 1);
    EXPECT_EQ(LineaCompra(1).ImporteLineaFacturaCompra, 10.0f);
    EXPECT_EQ(LineaCompra(1).ImporteIvaLineaFacturaCompra, 2.1f);
    EXPECT_EQ(LineaCompra(1).TotalLineaFacturaCompra, 12.1f);
    EXPECT_EQ(LineaCompra(1).IndiceFacturaLineaFacturaCompra, 1);
    EXPECT_EQ(Fila(Grid(), 0),
              (QStringList{"     Categoría", "          Subcategoría", "           Finca", "         Cultivo",
                           "  Cantidad", "    Precio", "   Importe", "       Iva", "     Total"}));
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"Abonos", "Urea", "", "", "4,00", "2,50", "10,00", "2,10", "12,10"}));
    // Its mirror: the line's figures, the invoice's header, an expense.
    ASSERT_EQ(m.Apuntes.Num(), 1);
    const Apunte& a = std::as_const(m.Apuntes)[1];
    EXPECT_EQ(a.TotalApunte, 12.1f);
    EXPECT_EQ(a.GastoApunte, -1);
    EXPECT_EQ(a.FacturaApunte, -1);
    EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Agrosur"));
    EXPECT_EQ(LineaCompra(1).ApunteLineaFacturaCompra, 1);
    // The boxes are ready for the next line; Add waits for "Nuevo".
    EXPECT_EQ(Texto("TextCantidad"), QString());
    EXPECT_EQ(Texto("TextIva"), QStringLiteral("21"));
    EXPECT_EQ(Hijo<QComboBox>(*ventana, "ComboCultivo")->currentText(), QStringLiteral("SELECCIÓN DE CUTIVO"));
    EXPECT_FALSE(B("BotonAgregar")->isEnabled());
    Nuevo();
    EXPECT_TRUE(B("BotonAgregar")->isEnabled());
}

TEST_F(DesgloseFacturas, LasSumasDeTresLineasEnLaVentanaLaFacturaYLosFicheros)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    Nuevo();
    Agrega("Azufre", "2", "10");
    Nuevo();
    Agrega("Urea", "1", "0.6");
    // 10 + 20 + 0.6, their taxes at 21 %.
    EXPECT_EQ(Etiqueta("Label13"), QStringLiteral("30,60 €"));
    EXPECT_EQ(Etiqueta("Label15"), QStringLiteral("6,43 €"));
    EXPECT_EQ(Etiqueta("Label17"), QStringLiteral("37,03 €"));
    EXPECT_FLOAT_EQ(Compra().ImporteFacturaCompra, 30.6f);
    // The invoice keeps the sums as shown.
    EXPECT_FLOAT_EQ(Compra().ImporteIvaFacturaCompra, 6.43f);
    EXPECT_FLOAT_EQ(Compra().TotalFacturaCompra, 37.03f);
    EXPECT_EQ(m.Apuntes.Num(), 3);
    EXPECT_FALSE(QFile::exists(Fichero("GI "))) << "written when the window is left";

    Pulsa(*ventana, "BotonAceptar");
    EXPECT_FALSE(ventana->isVisible());
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), 1);
    const FacturaCompra& f = std::as_const(otra->FacturasCompra)[1];
    EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), 3);
    EXPECT_FLOAT_EQ(f.TotalFacturaCompra, 37.03f);
    EXPECT_EQ(f.LineasFacturaCompra[3].ApunteLineaFacturaCompra, 3);
    ASSERT_EQ(otra->Apuntes.Num(), 3);
    EXPECT_EQ(QString(std::as_const(otra->Apuntes)[2].SubcategoriaApunte), QStringLiteral("Azufre"));
}

// Lines whose tax falls on half a cent, and their negatives: every row of
// the grid shows the figures of its book entry, its amount and tax adding
// up to its total, and the invoice's three sums are the sums of the
// columns as shown.
TEST_F(DesgloseFacturas, CadaLineaCuadraYLasSumasSonLasDeLasColumnas)
{
    const struct {
        float cantidad, precio, iva;
        const char* importe;
        const char* impuesto;
        const char* total;
    } lineas[] = {
        {30, 1.25f, 21, "37,50", "7,88", "45,38"},         {1, 102.05f, 10, "102,05", "10,21", "112,26"},
        {1, 2.5f, 21, "2,50", "0,53", "3,03"},             {120, 0.85f, 21, "102,00", "21,42", "123,42"},
        {30, -1.25f, 21, "-37,50", "-7,88", "-45,38"},     {1, -102.05f, 10, "-102,05", "-10,21", "-112,26"},
        {1, -2.5f, 21, "-2,50", "-0,53", "-3,03"},         {120, -0.85f, 21, "-102,00", "-21,42", "-123,42"},
        {30, 1.25f, 21, "37,50", "7,88", "45,38"},
    };
    for (const auto& l : lineas) {
        LineaDesglose d;
        d.cantidad = l.cantidad;
        d.precio = l.precio;
        d.iva = l.iva;
        d.subcategoria = QStringLiteral("Urea");
        ASSERT_TRUE(AgregaLineaFactura(m, TipoFactura::Compra, 1, d).Hecho());
    }
    Abre();
    int fila = 0;
    for (const auto& l : lineas) {
        ++fila;
        SCOPED_TRACE(fila);
        EXPECT_EQ(Grid()->Texto(fila, 6), QString::fromUtf8(l.importe));
        EXPECT_EQ(Grid()->Texto(fila, 7), QString::fromUtf8(l.impuesto));
        EXPECT_EQ(Grid()->Texto(fila, 8), QString::fromUtf8(l.total));
        // The entry that mirrors the line shows the same total.
        EXPECT_EQ(CifrasDeApunte(m.Apuntes[fila]).total, CifrasDeLinea(LeeLinea(m, TipoFactura::Compra, 1, fila)).total);
    }
    EXPECT_EQ(Etiqueta("Label13"), QStringLiteral("37,50 €"));
    EXPECT_EQ(Etiqueta("Label15"), QStringLiteral("7,88 €"));
    EXPECT_EQ(Etiqueta("Label17"), QStringLiteral("45,38 €"));
    PulsaFila(Grid(), 2);
    EXPECT_EQ(Texto("TextImporte"), QStringLiteral("102.05"));
    EXPECT_EQ(Texto("TextImporteIva"), QStringLiteral("10.21"));
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("112.26"));
}

// A line of nine figures and its negative show whole in the grid: each
// figure's column takes the width its largest figure needs.
TEST_F(DesgloseFacturas, LasCifrasGrandesSeVenEnteras)
{
    for (const float precio : {8.f, -8.f}) {
        LineaDesglose d;
        d.cantidad = 10000000;
        d.precio = precio;
        d.iva = 25;
        d.subcategoria = QStringLiteral("Urea");
        ASSERT_TRUE(AgregaLineaFactura(m, TipoFactura::Compra, 1, d).Hecho());
    }
    Abre();
    ASSERT_EQ(Fila(Grid(), 2).mid(4, 5).join(QLatin1Char(' ')).toStdString(),
              "10.000.000,00 -8,00 -80.000.000,00 -20.000.000,00 -100.000.000,00");
    EXPECT_TRUE(SeVenEnteras(Grid(), {4, 5, 6, 7, 8}, 2));
}

// An invoice's sums add its lines as a person adds them: in single
// precision fifty lines of 999.99 made 49,999.48.
TEST_F(DesgloseFacturas, CincuentaLineasSumanSinDerivar)
{
    const struct {
        TipoFactura tipo;
        float precio;
        float iva;
        const char* importe;
        const char* impuesto;
        const char* total;
    } casos[] = {
        {TipoFactura::Compra, 999.99f, 0, "49.999,50 €", "0,00 €", "49.999,50 €"},
        {TipoFactura::Venta, 1234.56f, 0, "61.728,00 €", "0,00 €", "61.728,00 €"},
    };
    for (const auto& c : casos) {
        for (int l = 1; l <= 50; ++l) {
            LineaDesglose d;
            d.cantidad = 1;
            d.precio = c.precio;
            d.iva = c.iva;
            d.subcategoria = QStringLiteral("Urea");
            ASSERT_TRUE(AgregaLineaFactura(m, c.tipo, 1, d).Hecho());
        }
        Abre(c.tipo);
        EXPECT_EQ(Etiqueta("Label13"), QString::fromUtf8(c.importe));
        EXPECT_EQ(Etiqueta("Label15"), QString::fromUtf8(c.impuesto));
        EXPECT_EQ(Etiqueta("Label17"), QString::fromUtf8(c.total));
        ventana.reset();
    }
    EXPECT_EQ(Compra().TotalFacturaCompra, 49999.5f);
    EXPECT_FLOAT_EQ(Venta().ImporteFacturaVenta, 61728.0f);
}

TEST_F(DesgloseFacturas, LaLinea51SeAdmiteYLa52SeRechaza)
{
    FacturaCompra& f = m.FacturasCompra[1];
    for (int l = 1; l <= 50; ++l) {
        f.NumLineasFacturaCompra = float(l);
        f.LineasFacturaCompra[size_t(l)].CantidadLineaFacturaCompra = 1;
        f.LineasFacturaCompra[size_t(l)].PrecioLineaFacturaCompra = 1;
        f.LineasFacturaCompra[size_t(l)].TotalLineaFacturaCompra = 1;
        ASSERT_TRUE(CreaApunteLinea(m, TipoFactura::Compra, 1, l).Hecho());
    }
    Abre();
    Agrega("Urea", "4", "2.5");
    EXPECT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 51);
    EXPECT_EQ(LineaCompra(51).SubcategoriaLineaFacturaCompra, QStringLiteral("Urea"));
    EXPECT_EQ(m.Apuntes.Num(), 51);
    Nuevo();
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, TextoFacturaLlena());
        Agrega("Azufre", "1", "1");
    }
    EXPECT_TRUE(TextoFacturaLlena().endsWith(QStringLiteral(" Consulte al distribuidor del programa")));
    EXPECT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 51);
    EXPECT_EQ(m.Apuntes.Num(), 51) << "no entry for the refused line";
    EXPECT_EQ(Grid()->Texto(52, 1), QString());
}

TEST_F(DesgloseFacturas, SinDatosNoSeAgrega)
{
    Abre();
    GuionTest guion;
    guion.Espera(Tipo::Aviso, kFalta);
    Pulsa(*ventana, "BotonAgregar");
    guion.Espera(Tipo::Aviso, kFalta);
    Agrega("Urea", "4", "0");
    EXPECT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 0);
    EXPECT_EQ(m.Apuntes.Num(), 0);
}

// A box left on its prompt stores nothing, in the line, its entry and the
// files.
TEST_F(DesgloseFacturas, NingunAvisoSeGuarda)
{
    Abre();
    Escribe(Caja(*ventana, "TextCantidad"), QStringLiteral("3"));
    Escribe(Caja(*ventana, "TextPrecio"), QStringLiteral("2"));
    Pulsa(*ventana, "BotonAgregar");
    ASSERT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 1);
    const LineaFacturaCompra& l = LineaCompra(1);
    EXPECT_EQ(l.CategoriaLineaFacturaCompra, QString());
    EXPECT_EQ(l.SubcategoriaLineaFacturaCompra, QString());
    EXPECT_EQ(l.FincaLineaFacturaCompra, QString());
    EXPECT_EQ(l.CultivoLineaFacturaCompra, QString());
    const Apunte& a = std::as_const(m.Apuntes)[1];
    for (const QString& campo : {QString(a.CategoriaApunte), QString(a.SubcategoriaApunte), QString(a.FincaApunte),
                                 QString(a.CultivoApunte)})
        EXPECT_EQ(campo, QString());
    // A line without an article goes to no store.
    PulsaConAviso(*ventana, "BotonAgregarAlmacen", QStringLiteral("Debe asignar un nombre de subcategoría"));
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
    EXPECT_EQ(l.AgregadoAlmacenLineaFacturaCompra, 0);
    Pulsa(*ventana, "BotonAceptar");
    for (const char* fichero : {"GI ", "Facturas compras "}) {
        const QByteArray bytes = LeeBytes(Fichero(fichero));
        ASSERT_FALSE(bytes.isEmpty()) << fichero;
        EXPECT_FALSE(bytes.contains(Codigos(QStringLiteral("SELECCI")))) << fichero;
    }
}

// The kind of place is the option chosen when the line is stored, also when
// a sector line becomes a farm line.
TEST_F(DesgloseFacturas, ElTipoDeLugarSeGuardaCadaVez)
{
    Abre();
    EXPECT_TRUE(Hijo<QRadioButton>(*ventana, "OptionParcela")->isChecked());
    Agrega("Urea", "4", "2.5", "Norte");
    EXPECT_EQ(LineaCompra(1).OpcionParcelaLineaFacturaCompra, -1);
    EXPECT_EQ(LineaCompra(1).FincaLineaFacturaCompra, QStringLiteral("Norte"));

    PulsaFila(Grid(), 1);
    EXPECT_EQ(Etiqueta("Label3"), QStringLiteral("Con los botones de la izquierda puede modificar o eliminar el "
                                                "artículo. Pulse el botón nuevo para eliminar la selección"));
    EXPECT_EQ(Texto("TextCantidad"), QStringLiteral("4"));
    Pulsa(Hijo<QRadioButton>(*ventana, "OptionFinca"));
    Elige(*ventana, "ComboFincaGI", QStringLiteral("Cortijo"));
    Pulsa(*ventana, "BotonModificar");
    EXPECT_EQ(LineaCompra(1).OpcionParcelaLineaFacturaCompra, 0);
    EXPECT_EQ(LineaCompra(1).FincaLineaFacturaCompra, QStringLiteral("Cortijo"));
    const Apunte& a = std::as_const(m.Apuntes)[1];
    EXPECT_EQ(a.OpcionParcelaApunte, 0);
    EXPECT_EQ(QString(a.FincaApunte), QStringLiteral("Cortijo"));
    EXPECT_EQ(m.ModoParcela, 0) << "the next entry window opens by farms";
}

TEST_F(DesgloseFacturas, UnaLineaSeAgregaAlAlmacenUnaSolaVez)
{
    Abre();
    Agrega("Urea", "10", "4.2");
    ASSERT_TRUE(B("BotonAgregarAlmacen")->isEnabled()) << "the line just added";
    PulsaConAviso(*ventana, "BotonAgregarAlmacen", kAgregado);
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    const MovimientoAlmacen& mv = std::as_const(m.MovimientosAlmacen)[1];
    EXPECT_EQ(mv.ProductoMovimientoAlmacen, QStringLiteral("Urea"));
    EXPECT_EQ(mv.CantidadMovimientoAlmacen, 10.0f);
    EXPECT_EQ(mv.PrecioMovimientoAlmacen, 4.2f);
    EXPECT_EQ(mv.EntradaMovimientoAlmacen, -1);
    EXPECT_EQ(mv.UnidadMovimientoAlmacen, QStringLiteral("Kg."));
    EXPECT_EQ(mv.FechaMovimientoAlmacen, 46000.0);
    EXPECT_EQ(LineaCompra(1).AgregadoAlmacenLineaFacturaCompra, -1);
    EXPECT_FALSE(B("BotonAgregarAlmacen")->isEnabled());
    const QByteArray almacen = LeeBytes(Fichero("Almacen "));
    EXPECT_TRUE(almacen.contains(Codigos(QStringLiteral("Urea")))) << "written at once";

    // Neither "Nuevo" nor a click on the line brings the button back.
    Nuevo();
    EXPECT_FALSE(B("BotonAgregarAlmacen")->isEnabled());
    PulsaFila(Grid(), 1);
    EXPECT_FALSE(B("BotonAgregarAlmacen")->isEnabled());
    // Nor does the hand-over itself take the line twice.
    const EntregaAlmacen otra = EntregaLineaAlmacen(m, TipoFactura::Compra, 1, 1);
    EXPECT_EQ(otra.error, kYaAgregado);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(LeeBytes(Fichero("Almacen ")), almacen);

    // A second line is its own.
    Nuevo();
    Agrega("Azufre", "1", "3");
    EXPECT_TRUE(B("BotonAgregarAlmacen")->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("La casilla de unidades en el apartado de subcategorías se "
                                                 "encuentra vacía"));
        guion.Espera(Tipo::Aviso, kAgregado);
        Pulsa(*ventana, "BotonAgregarAlmacen");
    }
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 2);
    EXPECT_EQ(std::as_const(m.MovimientosAlmacen)[2].UnidadMovimientoAlmacen, QString());
}

// A store file that cannot be written takes nothing: no movement in memory,
// the line not marked, the button still there; once it can, the hand-over
// goes through.
TEST_F(DesgloseFacturas, SiElAlmacenNoSePuedeGrabarLaLineaNoSeAgrega)
{
    Abre();
    Agrega("Urea", "10", "4.2");
    ASSERT_TRUE(QDir().mkpath(Fichero("Almacen ")));
    PulsaConAviso(*ventana, "BotonAgregarAlmacen",
                  QStringLiteral("No se ha podido grabar el almacén: el artículo no se ha agregado."));
    EXPECT_EQ(e.errores.size(), 1);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
    EXPECT_EQ(LineaCompra(1).AgregadoAlmacenLineaFacturaCompra, 0);
    EXPECT_TRUE(B("BotonAgregarAlmacen")->isEnabled());

    ASSERT_TRUE(QDir(Fichero("Almacen ")).removeRecursively());
    PulsaConAviso(*ventana, "BotonAgregarAlmacen", kAgregado);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(LineaCompra(1).AgregadoAlmacenLineaFacturaCompra, -1);
    auto otra = OtraEjecucion(m);
    LeeFicheroAlmacen(*otra);
    EXPECT_EQ(otra->MovimientosAlmacen.Num(), 1);
}

// A sale takes its harvest out of the store: an exit, within the stock.
TEST_F(DesgloseFacturas, UnaVentaDescuentaDelAlmacenDeCosechasSinPasarDeLasExistencias)
{
    ASSERT_TRUE(AgregaMovimiento(m, TipoAlmacen::Cosechas, {45990, QStringLiteral("Trigo grano"), 100, 0.2f, true,
                                                           QStringLiteral("Kg.")}));
    Abre(TipoFactura::Venta);
    EXPECT_EQ(Etiqueta("Label1"), QStringLiteral("DESGLOSE DE FACTURAS DE VENTAS POR CONCEPTOS"));
    Agrega("Trigo grano", "120", "0.25");
    ASSERT_EQ(LineasDeCuenta(Venta().NumLineasFacturaVenta), 1);
    EXPECT_EQ(std::as_const(m.Apuntes)[1].GastoApunte, 0) << "an income";
    PulsaConAviso(*ventana, "BotonAgregarAlmacen", TextoRetiradaExcesivaFactura());
    EXPECT_EQ(m.MovimientosCosecha.Num(), 1) << "120 is more than the 100 in store";
    EXPECT_EQ(LineaVenta(1).AgregadoAlmacenLineaFacturaVenta, 0);
    EXPECT_FALSE(QFile::exists(Fichero("Almacen ")));

    PulsaFila(Grid(), 1);
    Escribe(Caja(*ventana, "TextCantidad"), QStringLiteral("100"));
    Pulsa(*ventana, "BotonModificar");
    PulsaFila(Grid(), 1);
    PulsaConAviso(*ventana, "BotonAgregarAlmacen", kDescontado);
    ASSERT_EQ(m.MovimientosCosecha.Num(), 2);
    const MovimientoCosecha& mv = std::as_const(m.MovimientosCosecha)[2];
    EXPECT_EQ(mv.EntradaMovimientoCosecha, 0) << "an exit";
    EXPECT_EQ(mv.ProductoMovimientoCosecha, QStringLiteral("Trigo grano"));
    EXPECT_EQ(mv.CantidadMovimientoCosecha, 100.0f);
    EXPECT_EQ(mv.PrecioMovimientoCosecha, 0.25f);
    EXPECT_EQ(mv.FechaMovimientoCosecha, 46010.0);
    EXPECT_EQ(Existencias(m, TipoAlmacen::Cosechas, QStringLiteral("Trigo grano")), 0.0f);
    EXPECT_EQ(LineaVenta(1).AgregadoAlmacenLineaFacturaVenta, -1);
    EXPECT_FALSE(B("BotonAgregarAlmacen")->isEnabled());
    auto otra = OtraEjecucion(m);
    LeeFicheroAlmacen(*otra);
    ASSERT_EQ(otra->MovimientosCosecha.Num(), 2);
    EXPECT_EQ(std::as_const(otra->MovimientosCosecha)[2].EntradaMovimientoCosecha, 0);
}

TEST_F(DesgloseFacturas, EliminarLaPrimeraDeDosQuitaSuApunteYSubeLaSegunda)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    Nuevo();
    Agrega("Azufre", "2", "10");
    PulsaFila(Grid(), 1);
    PulsaConfirmando(*ventana, "BotonEliminar", kConfirma, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 2);
    PulsaFila(Grid(), 1);
    PulsaConfirmando(*ventana, "BotonEliminar", kConfirma);
    ASSERT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 1);
    EXPECT_EQ(LineaCompra(1).SubcategoriaLineaFacturaCompra, QStringLiteral("Azufre"));
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(QString(std::as_const(m.Apuntes)[1].SubcategoriaApunte), QStringLiteral("Azufre"));
    EXPECT_EQ(LineaCompra(1).ApunteLineaFacturaCompra, 1) << "the link follows its entry";
    EXPECT_EQ(Fila(Grid(), 1).mid(1, 1), QStringList{"Azufre"});
    EXPECT_EQ(Fila(Grid(), 2), QStringList(9, QString()));
    EXPECT_EQ(Grid()->ColorDeFila(1), QColor(179, 255, 179)) << "the current line, now the last";
    EXPECT_FALSE(Grid()->ColorDeFila(2).isValid()) << "no colour left on the row emptied";
    EXPECT_EQ(Etiqueta("Label17"), QStringLiteral("24,20 €"));
}

// Deleting a line writes the invoice file at once, with the sums of the
// lines it keeps: a purchase or a sale of 10 + 2,10 and 20 + 4,20 that
// loses its first line is stored as 20, 4,20 and 24,20, in the file as in
// memory, before the window is left.
TEST_F(DesgloseFacturas, EliminarUnaLineaGrabaLasSumasDeLasQueQuedan)
{
    for (const TipoFactura tipo : {TipoFactura::Compra, TipoFactura::Venta}) {
        SCOPED_TRACE(int(tipo));
        Abre(tipo);
        Agrega("Urea", "4", "2.5");
        Nuevo();
        Agrega("Azufre", "2", "10");
        PulsaFila(Grid(), 1);
        PulsaConfirmando(*ventana, "BotonEliminar", kConfirma);
        auto otra = OtraEjecucion(m);
        LeeFicheroFacturasCompra(*otra);
        LeeFicheroFacturasVenta(*otra);
        for (const Modelo* x : {&m, otra.get()}) {
            SCOPED_TRACE(x == &m ? "en memoria" : "en el fichero");
            float importe = 0, impuesto = 0, total = 0;
            int lineas = 0;
            if (tipo == TipoFactura::Compra) {
                ASSERT_EQ(x->FacturasCompra.Num(), 1);
                const FacturaCompra& f = x->FacturasCompra[1];
                importe = f.ImporteFacturaCompra;
                impuesto = f.ImporteIvaFacturaCompra;
                total = f.TotalFacturaCompra;
                lineas = LineasDeCuenta(f.NumLineasFacturaCompra);
            } else {
                ASSERT_EQ(x->FacturasVenta.Num(), 1);
                const FacturaVenta& f = x->FacturasVenta[1];
                importe = f.ImporteFacturaVenta;
                impuesto = f.ImporteIvaFacturaVenta;
                total = f.TotalFacturaVenta;
                lineas = LineasDeCuenta(f.NumLineasFacturaVenta);
            }
            EXPECT_EQ(lineas, 1);
            EXPECT_FLOAT_EQ(importe, 20);
            EXPECT_FLOAT_EQ(impuesto, 4.2f);
            EXPECT_FLOAT_EQ(total, 24.2f);
        }
        Pulsa(*ventana, "BotonAceptar");
    }
}

// A line whose book entry is gone (its link went to 0 when the entry was
// removed) can still be deleted: the line goes, the book keeps its other
// entries, and both files agree.
TEST_F(DesgloseFacturas, UnaLineaSinApunteSePuedeEliminar)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    Nuevo();
    Agrega("Azufre", "2", "10");
    ASSERT_TRUE(QuitaApunte(m, 1).grabado);
    ASSERT_EQ(LineaCompra(1).ApunteLineaFacturaCompra, 0);
    ASSERT_EQ(LineaCompra(2).ApunteLineaFacturaCompra, 1);
    PulsaFila(Grid(), 1);
    PulsaConfirmando(*ventana, "BotonEliminar", kConfirma);
    ASSERT_EQ(LineasDeCuenta(Compra().NumLineasFacturaCompra), 1);
    EXPECT_EQ(LineaCompra(1).SubcategoriaLineaFacturaCompra, QStringLiteral("Azufre"));
    EXPECT_EQ(LineaCompra(1).ApunteLineaFacturaCompra, 1);
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(QString(std::as_const(m.Apuntes)[1].SubcategoriaApunte), QStringLiteral("Azufre"));
    EXPECT_EQ(Etiqueta("Label17"), QStringLiteral("24,20 €"));
    Pulsa(*ventana, "BotonAceptar");
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    EXPECT_EQ(LineasDeCuenta(std::as_const(otra->FacturasCompra)[1].NumLineasFacturaCompra), 1);
    EXPECT_EQ(otra->Apuntes.Num(), 1);
}

TEST_F(DesgloseFacturas, UnaLineaGeneralEsDeLaExplotacion)
{
    Abre();
    Pulsa(Hijo<QCheckBox>(*ventana, "CheckGeneral"));
    EXPECT_FALSE(Hijo<QComboBox>(*ventana, "ComboFincaGI")->isEnabled());
    Agrega("Urea", "1", "1", nullptr);
    EXPECT_EQ(LineaCompra(1).GeneralLineaFacturaCompra, -1);
    EXPECT_EQ(LineaCompra(1).FincaLineaFacturaCompra, QStringLiteral("Explotación"));
    EXPECT_EQ(LineaCompra(1).CultivoLineaFacturaCompra, QStringLiteral("Explotación"));
}

// "Nuevo" empties the boxes for another line: the line shown before can no
// longer be changed into an empty one, nor deleted unseen.
TEST_F(DesgloseFacturas, NuevoNoDejaModificarLaLineaConLasCajasVacias)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    PulsaFila(Grid(), 1);
    EXPECT_TRUE(B("BotonModificar")->isEnabled());
    Nuevo();
    EXPECT_FALSE(B("BotonModificar")->isEnabled());
    EXPECT_FALSE(B("BotonEliminar")->isEnabled());
    EXPECT_EQ(LineaCompra(1).CantidadLineaFacturaCompra, 4.0f);
}

// A line whose book entry was changed elsewhere is not changed, nor is the
// entry that now stands at its link.
TEST_F(DesgloseFacturas, UnaLineaCuyoApunteCambioNoSeModifica)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    m.Apuntes[1].PrecioApunte = 3;
    PulsaFila(Grid(), 1);
    Escribe(Caja(*ventana, "TextCantidad"), QStringLiteral("7"));
    PulsaConAviso(*ventana, "BotonModificar",
                  QStringLiteral("El apunte del libro que refleja esta línea de factura ha cambiado. "
                                 "No se ha modificado nada."));
    EXPECT_EQ(LineaCompra(1).CantidadLineaFacturaCompra, 4.0f);
    EXPECT_EQ(LineaCompra(1).TotalLineaFacturaCompra, 12.1f);
    EXPECT_EQ(std::as_const(m.Apuntes)[1].CantidadApunte, 4.0f);
}

// By farms, a term lists the farms with a sector in it; by sectors the
// filter is off.
TEST_F(DesgloseFacturas, ElTerminoFiltraLasFincas)
{
    m.Parcelas[2].TerminoParcela = QStringLiteral("Osuna");
    m.Fincas.Crece();
    m.Fincas.Ultima().NombreFinca = QStringLiteral("Cerro");
    m.Fincas.Ultima().NumParcelasFinca = 1;
    m.Fincas.Ultima().ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("Sur");
    Abre();
    EXPECT_EQ(m.ModoParcela, -1);
    EXPECT_FALSE(Hijo<QComboBox>(*ventana, "ComboTermino")->isEnabled());
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*ventana, "ComboTermino")), (QStringList{"Écija", "Osuna"}));
    Pulsa(Hijo<QRadioButton>(*ventana, "OptionFinca"));
    EXPECT_EQ(m.ModoParcela, 0);
    Elige(*ventana, "ComboTermino", QStringLiteral("Osuna"));
    auto* lugares = Hijo<QComboBox>(*ventana, "ComboFincaGI");
    EXPECT_EQ(Entradas(lugares), QStringList{"Cerro"});
    EXPECT_EQ(lugares->currentText(), QStringLiteral("SELECCIÓN DE FINCA"));
}

// Each "+" opens its master's editor on a new row, whose Accept refills this
// window's list by name with the new entry in it; by sectors the place's
// "+" opens the plot editor.
TEST_F(DesgloseFacturas, CadaMasRellenaSuLista)
{
    struct Caso {
        const char* opcion;
        const char* boton;
        const char* editor;
        const char* nombre;
        const char* aceptar;
        const char* lista;
        const char* categoria;
    } casos[] = {
        {nullptr, "BotonCategoria", "FormGesCategorias", "TextNombreCategoria", "AceptarCategoria", "ComboCategoriaGI",
         nullptr},
        {nullptr, "BotonSubcategoria", "FormGesSubcategorias", "TextNombreSubcategoria", "AceptarSubcategoria",
         "ComboSubcategoriaGI", "Abonos"},
        {"OptionFinca", "BotonParcela", "FormGesFinca", "TextNombreFinca", "AceptarFinca", "ComboFincaGI", nullptr},
    };
    Abre();
    GuionTest guion;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.editor);
        if (c.opcion)
            Pulsa(Hijo<QRadioButton>(*ventana, c.opcion));
        EnModal<QDialog>([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromUtf8(c.editor));
            Escribe(Caja(d, c.nombre), QStringLiteral("Nuevo"));
            if (c.categoria)
                Elige(d, "ComboSubcategoria", QString::fromUtf8(c.categoria));
            Pulsa(d, c.aceptar);
        });
        Pulsa(*ventana, c.boton);
        EXPECT_TRUE(Entradas(Hijo<QComboBox>(*ventana, c.lista)).contains(QStringLiteral("Nuevo")));
    }
    Pulsa(Hijo<QRadioButton>(*ventana, "OptionParcela"));
    EnModal<QDialog>([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FormGesParcelas"));
        d.reject();
    });
    Pulsa(*ventana, "BotonParcela");
}

// A sales invoice's window asks for the sales rate not yet set, shows it and
// keeps it in "General .Ges".
TEST_F(DesgloseFacturas, SinTipoDeVentasLoPreguntaYLoGuarda)
{
    m.TipoIvaVentas = 0;
    {
        GuionTest guion;
        guion.Espera(Tipo::Entrada,
                     QStringLiteral("Todavía no ha configurado el impuesto para sus facturas de venta, introduce el "
                                    "tipo de impuesto válido en %"),
                     Respuesta::Aceptar, QStringLiteral("10,5"));
        Abre(TipoFactura::Venta);
    }
    EXPECT_FLOAT_EQ(m.TipoIvaVentas, 10.5f);
    EXPECT_EQ(Texto("TextIva"), QStringLiteral("10.5"));
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    EXPECT_FLOAT_EQ(otra->TipoIvaVentas, 10.5f);
}

// Opened on a line (from a book entry), the window shows it as a click
// does; the crop list's button refills with its own prompt.
TEST_F(DesgloseFacturas, AbiertaEnUnaLineaLaMuestra)
{
    Abre();
    Agrega("Urea", "4", "2.5", "Norte");
    Nuevo();
    Agrega("Azufre", "2", "10", "Sur");
    Pulsa(*ventana, "BotonAceptar");
    ventana = std::make_unique<FormDesgloseFacturas>(m, TipoFactura::Compra, 1, 2);
    Activa(*ventana);
    EXPECT_EQ(ventana->LineaActual(), 2);
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{2});
    EXPECT_EQ(Hijo<QComboBox>(*ventana, "ComboSubcategoriaGI")->currentText(), QStringLiteral("Azufre"));
    EXPECT_EQ(Hijo<QComboBox>(*ventana, "ComboFincaGI")->currentText(), QStringLiteral("Sur"));
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("24.2"));
    EXPECT_FALSE(B("BotonAgregar")->isEnabled());
    EXPECT_TRUE(B("BotonModificar")->isEnabled());
    Pulsa(*ventana, "DespliegaCultivo");
    auto* cultivo = Hijo<QComboBox>(*ventana, "ComboCultivo");
    cultivo->hidePopup();
    EXPECT_EQ(cultivo->currentText(), QStringLiteral("SELECCIÓN DE CULTIVO"));
}

// Enter walks place → category → subcategory → crop → quantity → price →
// amount, and rate → tax amount; a general line's crop box is passed over.
TEST_F(DesgloseFacturas, EnterRecorreLasCajasEnSuOrden)
{
    Abre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    const std::pair<const char*, const char*> saltos[] = {
        {"ComboFincaGI", "ComboCategoriaGI"}, {"ComboCategoriaGI", "ComboSubcategoriaGI"},
        {"ComboSubcategoriaGI", "ComboCultivo"}, {"ComboCultivo", "TextCantidad"},
        {"TextCantidad", "TextPrecio"},          {"TextPrecio", "TextImporte"},
        {"TextIva", "TextImporteIva"}};
    for (const auto& [desde, hacia] : saltos) {
        Hijo<QWidget>(*ventana, desde)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(*ventana, hacia)) << desde;
    }
    Pulsa(Hijo<QCheckBox>(*ventana, "CheckGeneral"));
    Hijo<QWidget>(*ventana, "ComboSubcategoriaGI")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(*ventana, "TextCantidad"));
}

// The way a user goes: a new purchase invoice, "Desglose", three lines typed,
// the first handed to the store, the close box; the header shows the sums
// and its acceptance keeps them; another run finds invoice, entries and
// store movement.
TEST_F(DesgloseFacturas, DesdeLaCabeceraTresLineasYSusSumasVuelven)
{
    const int facturas = m.FacturasCompra.Num();
    QStringList importes;
    GuionTest guion;
    EnModal<QDialog>([&](QDialog& cabecera) {
        EXPECT_EQ(cabecera.objectName(), QStringLiteral("FormAgregarFactura"));
        EnModal<FormDesgloseFacturas>([&](FormDesgloseFacturas& w) {
            abierta = &w;
            Agrega("Urea", "4", "2.5");
            guion.Espera(Tipo::Aviso, kAgregado);
            Pulsa(w, "BotonAgregarAlmacen");
            Nuevo();
            Agrega("Azufre", "2", "10");
            Nuevo();
            Agrega("Urea", "1", "0.6");
            abierta = nullptr;
            w.close();
        });
        Pulsa(cabecera, "BotonDesglose");
        for (const char* caja : {"TextImporte", "TextImporteIva", "TextTotal"})
            importes << Caja(cabecera, caja)->text();
        guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de destinatario"));
        Pulsa(cabecera, "BotonAceptar");
    });
    ASSERT_TRUE(AbreFacturaNueva(m, TipoFactura::Compra, nullptr));
    EXPECT_EQ(importes, (QStringList{"30,60", "6,43", "37,03"}));

    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    LeeFicheroAlmacen(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), facturas + 1);
    const FacturaCompra& f = std::as_const(otra->FacturasCompra)[facturas + 1];
    EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), 3);
    EXPECT_FLOAT_EQ(f.ImporteFacturaCompra, 30.6f);
    EXPECT_FLOAT_EQ(f.TotalFacturaCompra, 37.03f);
    EXPECT_EQ(f.LineasFacturaCompra[1].AgregadoAlmacenLineaFacturaCompra, -1);
    ASSERT_EQ(otra->Apuntes.Num(), 3);
    for (int l = 1; l <= 3; ++l)
        EXPECT_EQ(std::as_const(otra->Apuntes)[f.LineasFacturaCompra[size_t(l)].ApunteLineaFacturaCompra].TotalApunte,
                  f.LineasFacturaCompra[size_t(l)].TotalLineaFacturaCompra)
            << l;
    ASSERT_EQ(otra->MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(std::as_const(otra->MovimientosAlmacen)[1].ProductoMovimientoAlmacen, QStringLiteral("Urea"));
}

// A book that cannot be written keeps the window open with its lines, by
// "Aceptar y salir" and the close box alike; once it can, leaving writes
// them and closes.
TEST_F(DesgloseFacturas, SiElLibroNoSePuedeGrabarLaVentanaSigueAbierta)
{
    Abre();
    Agrega("Urea", "4", "2.5");
    // A folder where the book's file goes: the write fails.
    ASSERT_TRUE(QDir().mkpath(Fichero("GI ")));
    Pulsa(*ventana, "BotonAceptar");
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(e.errores.size(), 1);
    ventana->close();
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(e.errores.size(), 2);
    EXPECT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(Fila(Grid(), 1)[1], QStringLiteral("Urea"));

    ASSERT_TRUE(QDir(Fichero("GI ")).removeRecursively());
    Pulsa(*ventana, "BotonAceptar");
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(e.errores.size(), 2);
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    EXPECT_EQ(LineasDeCuenta(std::as_const(otra->FacturasCompra)[1].NumLineasFacturaCompra), 1);
    EXPECT_EQ(otra->Apuntes.Num(), 1);
}

// The close box leaves as "Aceptar y salir" does; the opener is modal.
TEST_F(DesgloseFacturas, LaCajaDeCierreAceptaYGraba)
{
    bool cambiado = false;
    EnModal<FormDesgloseFacturas>([&](FormDesgloseFacturas& w) {
        Elige(w, "ComboSubcategoriaGI", QStringLiteral("Urea"));
        Escribe(Caja(w, "TextCantidad"), QStringLiteral("4"));
        Escribe(Caja(w, "TextPrecio"), QStringLiteral("2.5"));
        Pulsa(w, "BotonAgregar");
        w.close();
    });
    cambiado = AbreDesgloseFacturas(m, nullptr, TipoFactura::Compra, 1);
    EXPECT_TRUE(cambiado);
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroApuntes(*otra);
    EXPECT_EQ(LineasDeCuenta(std::as_const(otra->FacturasCompra)[1].NumLineasFacturaCompra), 1);
    EXPECT_EQ(otra->Apuntes.Num(), 1);
}

} // namespace prueba_form_desglose_facturas_test
