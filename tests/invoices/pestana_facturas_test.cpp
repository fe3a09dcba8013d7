// The stores window's third tab: the harvest sales invoices listed (all,
// paid, unpaid) with the lines and total of the one selected, their
// deletion and what the tab rebuilds on activation.

#include "core/ficheros/almacen.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/invoices.h"
#include "platform/rejilla.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/hoja_leida.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace prueba_pestana_facturas_test {

namespace {

using Tipo = Dialogo::Tipo;

const QString kConfirmaBorrado = QStringLiteral("Confirmar la eliminación de este apunte de factura  ¿Esta seguro?");

} // namespace

class PestanaFacturas : public ConVentanaFacturas<FormGesAlmacen, AbreAlmacen> {
protected:
    PestanaFacturas()
    {
        m.SignoMoneda = QStringLiteral("€");
        m.NombreImpuesto = QStringLiteral("Iva");
        m.PestañaAlmacen = 3;
    }
    FacturaCosecha& Factura(const char* numero, const char* comprador, qint16 cobrada, float base,
                            std::initializer_list<LineaCosechaPrueba> lineas)
    {
        return AñadeFacturaCosecha(m, "A", numero, comprador, cobrada, base, lineas);
    }
    Rejilla* Grid() { return Hijo<Rejilla>(ventana.data(), "GridAlmacen"); }
    Rejilla* Detalle() { return Hijo<Rejilla>(ventana.data(), "GridDetalle"); }
    QString Total() { return Caja(ventana.data(), "TextSaldo")->text(); }
    QString Numero() { return Caja(ventana.data(), "TextNumero")->text(); }
    QStringList Columna0()
    {
        QStringList c;
        for (int fila = 1; fila < Grid()->Filas() && !Grid()->Texto(fila, 0).isEmpty(); ++fila)
            c << Grid()->Texto(fila, 0);
        return c;
    }
};

TEST_F(PestanaFacturas, LineasConSuPropioTipoYElTotalDeLaFactura)
{
    Factura("7", "Cooperativa", 0, 40, {{"Trigo", 10, 2, 10}, {"Cebada", 5, 4, 4}});
    Abre();
    EXPECT_EQ(ventana->Pestaña(), 3);
    EXPECT_TRUE(Hijo<QTabBar>(ventana.data(), "TabStrip")->isTabEnabled(2));
    EXPECT_EQ(Hijo<QLabel>(ventana.data(), "LabelExplotaciones")->text(),
              QStringLiteral("FACTURACIÓN DE PRODUCTOS PRODUCIDOS EN LA EXPLOTACIÓN"));
    EXPECT_EQ(Fila(Grid(), 0),
              (QStringList{"    Nº", "     Fecha", " Serie", "    Número",
                           QString(18, QLatin1Char(' ')) + "Destinatario (comprador)" + QString(15, QLatin1Char(' ')),
                           "Cobrada", "Importe sin Iva"}));
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"1", "", "A", "7", "Cooperativa", "No", "40,00"}));
    EXPECT_EQ(Fila(Detalle(), 0), (QStringList{QString(30, QLatin1Char(' ')) + "Producto", "  Cantidad", "Unidad",
                                               "    Precio", "      Base", "    Iva", "   Importe"}));
    EXPECT_EQ(Fila(Detalle(), 1), (QStringList{"Trigo Calidad: Extra", "10", "Kg.", "2", "20,00", "10", "22,00"}));
    EXPECT_EQ(Fila(Detalle(), 2), (QStringList{"Cebada Calidad: Extra", "5", "Kg.", "4", "20,00", "4", "20,80"}));
    EXPECT_EQ(Total(), QStringLiteral("Importe total = 42,80 €"));
    EXPECT_EQ(Numero(), QStringLiteral("Nº: 7"));
    for (const char* b : {"NewAlmacenCosecha", "SalidaAlmacenCosecha", "ResumenCategorias"})
        EXPECT_FALSE(B(b)->isVisible()) << b;
    EXPECT_EQ(B("ResumenProductos")->text(), QStringLiteral("Solo facturas cobradas"));
    EXPECT_EQ(B("BotonListado")->text(), QStringLiteral("Listar todas las facturas"));
}

// The invoices of a large holding, a base of nine figures and a credit of
// as many, show whole in the list and in the lines: each figure's column
// takes the width its largest figure needs.
TEST_F(PestanaFacturas, LasCifrasGrandesSeVenEnteras)
{
    Factura("7", "Cooperativa", 0, 0, {{"Trigo", 10000000, 12.5f, 10}});
    Factura("8", "Cooperativa", 0, 0, {{"Trigo", 10000000, -12.5f, 10}, {"Cebada", 1234567, 12.5f, 10}});
    Abre();
    ASSERT_EQ(Columna(Grid(), 6, 2).join(QLatin1Char(' ')).toStdString(),
              "125.000.000,00 -109.567.912,50");
    ASSERT_EQ(Fila(Detalle(), 1).join(QLatin1Char('|')).toStdString(),
              "Trigo Calidad: Extra|1E+07|Kg.|-12.5|-125.000.000,00|10|-137.500.000,00");
    EXPECT_TRUE(SeVenEnteras(Grid(), {6}, 2));
    EXPECT_TRUE(SeVenEnteras(Detalle(), {1, 3, 4, 6}, 2));
}

// The number of the invoice shown, longer than its box, shows from its
// start ("Nº: 2026/…"), when it is shown and after the window is resized.
TEST_F(PestanaFacturas, ElNumeroLargoMuestraSuPrincipio)
{
    Factura("2026/0001234567", "Cooperativa", 0, 40, {{"Trigo", 10, 2, 10}});
    Abre();
    QApplication::processEvents();
    auto* numero = Caja(ventana.data(), "TextNumero");
    ASSERT_EQ(numero->text(), QStringLiteral("Nº: 2026/0001234567"));
    numero->setFixedWidth(numero->fontMetrics().horizontalAdvance(numero->text()) / 2);
    QApplication::processEvents();
    EXPECT_TRUE(MuestraSuPrincipio(numero)) << "shown";
    numero->setText(numero->text());
    EXPECT_TRUE(MuestraSuPrincipio(numero)) << "set again";
    numero->setFixedWidth(numero->width() + 10);
    QApplication::processEvents();
    EXPECT_TRUE(MuestraSuPrincipio(numero)) << "resized";
}

TEST_F(PestanaFacturas, LosTitulosDelImpuestoSiguenSuNombre)
{
    const struct {
        const char* nombre;
        const char* lista;
        const char* linea;
    } casos[] = {{"IVA", "Importe sin Iva", "    Iva"}, {"igic", "Importe sin Igic", "   Igic"}, {"Tasa", "", ""}};
    for (const auto& c : casos) {
        m.NombreImpuesto = QString::fromUtf8(c.nombre);
        Abre();
        EXPECT_EQ(Grid()->Texto(0, 6), QString::fromUtf8(c.lista)) << c.nombre;
        EXPECT_EQ(Detalle()->Texto(0, 5), QString::fromUtf8(c.linea)) << c.nombre;
        delete ventana.data();
    }
}

TEST_F(PestanaFacturas, UnaBaseCeroSeRecalculaSoloParaSuFactura)
{
    Factura("1", "A", 0, 0, {{"Trigo", 10, 3, 10}});
    Factura("2", "B", 0, 7, {{"Trigo", 10, 5, 10}});
    Factura("3", "C", 0, 0, {{"Cebada", 2, 4, 10}});
    Abre();
    EXPECT_FLOAT_EQ(m.FacturasCosecha[1].BaseFacturaCosecha, 30);
    EXPECT_FLOAT_EQ(m.FacturasCosecha[2].BaseFacturaCosecha, 7) << "a stored base other than 0 is kept";
    EXPECT_FLOAT_EQ(m.FacturasCosecha[3].BaseFacturaCosecha, 8);
    // What the list shows is always the sum of the lines.
    EXPECT_EQ(Grid()->Texto(2, 6), QStringLiteral("50,00"));
}

TEST_F(PestanaFacturas, EliminarMueveLaSiguienteConTodasSusLineas)
{
    Factura("1", "A", 0, 0, {{"Trigo", 1, 1, 10}});
    Factura("2", "B", 0, 0, {{"Trigo", 2, 2, 10}, {"Cebada", 3, 3, 10}, {"Avena", 4, 4, 10}});
    Factura("3", "C", 1, 0, {{"Olivas", 5, 5, 4}, {"Uva", 6, 6, 4}});
    Abre();
    PulsaFila(Grid(), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(m.FacturasCosecha.Num(), 2);
    const FacturaCosecha& f = m.FacturasCosecha[2];
    EXPECT_EQ(f.PerceptorFacturaCosecha, QStringLiteral("C"));
    EXPECT_EQ(f.CobradaFacturaCosecha, 1);
    ASSERT_EQ(f.NumLineasFacturaCosecha, 2);
    EXPECT_EQ(f.LineasFacturaCosecha[2].ProductoLineaFacturaCosecha, QStringLiteral("Uva"));
    EXPECT_TRUE(f.LineasFacturaCosecha[3].ProductoLineaFacturaCosecha.isEmpty()) << "no line of the deleted invoice";
    EXPECT_EQ(m.EdicionFacturaCosecha.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{2});
    EXPECT_EQ(Fila(Detalle(), 1)[0], QStringLiteral("Olivas Calidad: Extra"));
    EXPECT_TRUE(Detalle()->Texto(3, 0).isEmpty());
    EXPECT_TRUE(Grid()->Texto(3, 0).isEmpty());

    // Leaving the window writes the stores' file without the invoice.
    ventana->close();
    m.FacturasCosecha.Limpia();
    LeeFicheroAlmacen(m);
    ASSERT_EQ(m.FacturasCosecha.Num(), 2);
    EXPECT_EQ(m.FacturasCosecha[2].LineasFacturaCosecha[1].ProductoLineaFacturaCosecha, QStringLiteral("Olivas"));
}

TEST_F(PestanaFacturas, ListasDeCobradasYNoCobradas)
{
    Factura("1", "A", 1, 0, {{"Trigo", 1, 1, 10}});
    Factura("2", "B", 0, 0, {{"Trigo", 2, 2, 10}});
    Factura("3", "C", 2, 0, {{"Trigo", 3, 3, 10}});
    Factura("4", "D", 0, 0, {{"Uva", 4, 4, 10}});
    Abre();
    EXPECT_EQ(Grid()->Texto(3, 5), QString()) << "a paid flag other than 0 or 1";
    QPushButton* toggle = B("ResumenProductos");
    Pulsa(toggle);
    EXPECT_EQ(Columna0(), QStringList{"1"});
    EXPECT_EQ(Grid()->Texto(1, 5), QStringLiteral("Si"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Solo facturas no cobradas"));
    Pulsa(toggle);
    EXPECT_EQ(Columna0(), (QStringList{"2", "4"}));
    EXPECT_EQ(toggle->text(), QStringLiteral("Solo facturas cobradas"));

    // A row of the filtered list stands for the invoice of its column 0.
    PulsaFila(Grid(), 2);
    EXPECT_EQ(m.EdicionFacturaCosecha.Seleccion, 4);
    EXPECT_EQ(Numero(), QStringLiteral("Nº: 4"));
    EXPECT_EQ(Detalle()->Texto(1, 0), QStringLiteral("Uva Calidad: Extra"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(m.FacturasCosecha.Num(), 3);
    EXPECT_EQ(m.FacturasCosecha[2].PerceptorFacturaCosecha, QStringLiteral("B"));
    EXPECT_EQ(Columna0(), QStringList{"2"}) << "the unpaid list shown again";

    Pulsa(B("BotonListado"));
    EXPECT_EQ(Columna0(), (QStringList{"1", "2", "3"}));
}

// A list that leaves the selected invoice out (paid or unpaid only) leaves
// none chosen: Modificar and Eliminar never act on an invoice the list does
// not show. A list shown again marks the invoice chosen.
TEST_F(PestanaFacturas, UnaListaQueDejaFueraLaElegidaNoActuaSobreElla)
{
    Factura("1", "A", 1, 0, {{"Trigo", 1, 1, 10}});
    Factura("2", "B", 0, 0, {{"Uva", 2, 2, 10}});
    Abre();
    ASSERT_EQ(m.EdicionFacturaCosecha.Seleccion, 2);
    Pulsa(B("ResumenProductos"));
    ASSERT_EQ(Columna0(), QStringList{"1"});
    EXPECT_EQ(m.EdicionFacturaCosecha.Seleccion, 0);
    EXPECT_TRUE(FilasResaltadas(Grid()).isEmpty());
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_FALSE(B("EliminarAlmacenCosecha")->isEnabled());

    PulsaFila(Grid(), 1);
    ASSERT_EQ(m.EdicionFacturaCosecha.Seleccion, 1);
    Pulsa(B("BotonListado"));
    EXPECT_EQ(Columna0(), (QStringList{"1", "2"}));
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{1});
    EXPECT_EQ(Numero(), QStringLiteral("Nº: 1"));
    EXPECT_TRUE(B("EliminarAlmacenCosecha")->isEnabled());
}

TEST_F(PestanaFacturas, SinFacturasNiTotalNiBotones)
{
    Abre();
    EXPECT_TRUE(Total().isEmpty());
    EXPECT_TRUE(Numero().isEmpty());
    for (const char* b : {"EditaAlmacenCosecha", "EliminarAlmacenCosecha", "ImprimirAlmacenCosecha"})
        EXPECT_FALSE(B(b)->isEnabled()) << b;
}

TEST_F(PestanaFacturas, LaActivacionSoloRehaceLaPestañaSiCambiaronLasFacturas)
{
    for (int k = 0; k < 3000; ++k)
        Factura("1", "A", 0, 1, {{"Trigo", 1, 1, 10}});
    Abre();
    Activa(*ventana);
    QApplication::processEvents();
    EXPECT_LT(Grid()->TextosPedidos(4), 200) << "texts only for the rows shown";
    const qint64 antes = Grid()->TextosPedidos(4);
    ventana->Activa();
    EXPECT_EQ(Grid()->TextosPedidos(4), antes);
    m.FacturasCosecha[3000].PerceptorFacturaCosecha = QStringLiteral("Nuevo");
    m.FacturasCosecha.AnotaCambio();
    ventana->Activa();
    EXPECT_EQ(Grid()->Texto(3000, 4), QStringLiteral("Nuevo"));
}

// The sheet of the invoice list has the list's own columns: the buyer wide,
// the amount at the right, for every invoice of the holding.
TEST_F(PestanaFacturas, LaExportacionDaFormatoALasColumnasDeLasFacturas)
{
    Factura("7", "Cooperativa", 1, 40, {{"Trigo", 10, 2, 10}});
    Factura("8", "Molinos", 0, 20, {{"Cebada", 5, 4, 4}});
    Abre();
    Pulsa(B("ResumenProductos"));
    ASSERT_EQ(Columna0(), QStringList{QStringLiteral("1")});
    const QStringList abiertos = DocumentosAbiertos([&] {
        GuionTest sinAvisos;
        Pulsa(B("Exportar"));
    });
    ASSERT_EQ(abiertos.size(), 1);
    const HojaLeida h = LeeHojaLeida(abiertos[0]);
    const double relleno = 0.7109375;
    const double anchos[] = {7, 12, 7, 12, 48, 9, 16};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(h.anchos.value(c + 1), anchos[c] + relleno) << c;
    EXPECT_EQ(h.textos.value(QStringLiteral("E2")), QStringLiteral("Cooperativa"));
    for (const char* celda : {"A1", "E1", "G1", "A3", "B3", "C3", "D3", "F3"})
        EXPECT_EQ(h.alineaciones.value(QString::fromUtf8(celda)), QStringLiteral("center")) << celda;
    for (const char* celda : {"G2", "G3"})
        EXPECT_EQ(h.alineaciones.value(QString::fromUtf8(celda)), QStringLiteral("right")) << celda;
    for (const char* celda : {"E2", "A4"})
        EXPECT_EQ(h.alineaciones.value(QString::fromUtf8(celda)), QString()) << celda;
}

} // namespace prueba_pestana_facturas_test
