// The stores window: its lists and their colours, the selection, deletion,
// the stock lists, the find box, the printout and the export of the grid,
// what it writes when left or when another holding opens, and the two
// buttons that open it.

#include "base/textos.h"
#include "core/ficheros/almacen.h"
#include "holding/form_ges_explotacion.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/form_ges_desglose.h"
#include "invoices/invoices.h"
#include "platform/escritorio.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/hoja_leida.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "core/rutas.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace prueba_form_ges_almacen_test {

namespace {

using Tipo = Dialogo::Tipo;
using Respuesta = Dialogo::Respuesta;

const QString kConfirmaBorrado =
    QStringLiteral("Confirmar la eliminación de este apunte de entrada de producto a almacén  ¿Esta seguro?");
const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");
const QColor kGris(210, 210, 210);
const QColor kVerde(0, 192, 0);
const QColor kRojo(255, 0, 0);

QString Fichero(const Modelo& m)
{
    return m.RutaExplotacion + QStringLiteral("Almacen ") + m.SufijoExplotacion;
}

} // namespace

class VentanaAlmacen : public ConVentanaFacturas<FormGesAlmacen, AbreAlmacen> {
protected:
    VentanaAlmacen() { m.SignoMoneda = QStringLiteral("€"); }
    void Mueve(TipoAlmacen a, const char* producto, float cantidad, float precio, bool entrada, const char* unidad = "Kg.")
    {
        ASSERT_TRUE(AgregaMovimiento(m, a, {0, QString::fromUtf8(producto), cantidad, precio, entrada, QString::fromUtf8(unidad)}));
    }
    // Urea in at 1.5, Azufre out at 5, on the raw-material store.
    void DosMovimientos()
    {
        Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 1.5f, true);
        Mueve(TipoAlmacen::MateriasPrimas, "Azufre", 4, 5, false, "Lt.");
    }
    Rejilla* Grid() { return Hijo<Rejilla>(ventana.data(), "GridAlmacen"); }
    // A harvest of `kilos` of `producto` at `precio` into the store, then a
    // harvest invoice line of 3 000 kg at 0,62 booked out of it; the exit
    // keeps the sale's price.
    void CosechaYVenta(const char* categoria, const char* producto, float kilos, float precio)
    {
        AñadeCategorias(m, {categoria});
        AñadeSubcategoria(m, producto, categoria, "Kg.", 1);
        m.TipoIvaVentas = 10;
        Mueve(TipoAlmacen::Cosechas, producto, kilos, precio, true);
        m.FacturasCosecha.Crece();
        const QString articulo = QString::fromUtf8(producto);
        EnModal<FormGesDesglose>([&articulo](FormGesDesglose& d) {
            Pulsa(d, "CheckDescontar");
            Elige(d, "ComboArticulo", articulo);
            Escribe(Caja(d, "TextCantidad"), QStringLiteral("3000"));
            Escribe(Caja(d, "TextPrecio"), QStringLiteral("0,62"));
            PulsaConAviso(d, "BotonAgregar", QStringLiteral("Producto descontado de almacén de cosechas"));
            Pulsa(d, "BotonAceptar");
        });
        ASSERT_TRUE(AbreDesgloseCosecha(m, nullptr, 1));
        ASSERT_EQ(m.MovimientosCosecha.Num(), 2);
        EXPECT_FLOAT_EQ(m.MovimientosCosecha[2].PrecioMovimientoCosecha, 0.62f) << "the sale keeps its price";
    }
};

// ------------------------------------------------------------------ lists

TEST_F(VentanaAlmacen, ListaDeMovimientosConSusColoresYElTotal)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 2, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 4, 3, false);
    Mueve(TipoAlmacen::Cosechas, "Trigo", 1, 100, true);
    Abre();
    Rejilla* g = Grid();
    EXPECT_EQ(Fila(g, 0), (QStringList{QStringLiteral("    Nº"), QStringLiteral("     Fecha"),
                                       QString(27, QLatin1Char(' ')) + QStringLiteral("Nombre del producto") + QString(20, QLatin1Char(' ')),
                                       QStringLiteral(" Unidad"), QStringLiteral("  Cantidad"), QStringLiteral("    Precio"),
                                       QStringLiteral("   Importe")}));
    EXPECT_EQ(Fila(g, 1), (QStringList{"1", "", "Urea", "Kg.", "10", "2", "20,00"}));
    // The exit at the price it was stored with, as its editor shows it,
    // taken out at what the stock cost, so that the rows add up to the
    // total.
    EXPECT_EQ(Fila(g, 2), (QStringList{"2", "", "Urea", "Kg.", "-4", "3", "-8,00"}));
    EXPECT_EQ(g->ColorTextoDeCelda(1, 6), kVerde);
    EXPECT_EQ(g->ColorTextoDeCelda(2, 6), kRojo);
    // The store's value at cost: the six left at the 2 they cost.
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 12,00 €"));
    EXPECT_EQ(Hijo<QLabel>(ventana.data(), "LabelExplotaciones")->text(),
              QStringLiteral("ENTRADAS Y SALIDAS DE MATERIAS PRIMAS"));
    EXPECT_EQ(m.Seccion, 31);

    // The harvest store's tab lists its own movements.
    Hijo<QTabBar>(ventana.data(), "TabStrip")->tabBarClicked(1);
    EXPECT_EQ(m.PestañaAlmacen, 2);
    EXPECT_EQ(Fila(g, 1), (QStringList{"1", "", "Trigo", "Kg.", "1", "100", "100,00"}));
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 100,00 €"));
}

TEST_F(VentanaAlmacen, UnNombreLargoEnsanchaSoloLaColumnaDeMateriasPrimas)
{
    const QByteArray largo(60, 'P');
    Mueve(TipoAlmacen::MateriasPrimas, largo.constData(), 1, 1, true);
    Mueve(TipoAlmacen::Cosechas, largo.constData(), 1, 1, true);
    Abre();
    EXPECT_EQ(Grid()->columnWidth(2), PixelesDeTwips(5400));
    Hijo<QTabBar>(ventana.data(), "TabStrip")->tabBarClicked(1);
    EXPECT_EQ(Grid()->columnWidth(2), PixelesDeTwips(4700)) << "5400 twips stay below 5600 on the harvest store";
}

TEST_F(VentanaAlmacen, UnaPestañaSinElegirAbreLasMateriasPrimas)
{
    for (qint16 guardada : {0, 4}) {
        m.PestañaAlmacen = guardada;
        Abre();
        EXPECT_EQ(ventana->Pestaña(), 1) << guardada;
        EXPECT_EQ(m.PestañaAlmacen, 1) << guardada;
        EXPECT_EQ(Hijo<QTabBar>(ventana.data(), "TabStrip")->currentIndex(), 0);
        delete ventana.data();
    }
}

TEST_F(VentanaAlmacen, AlAbrirSeRecortanLasFilasVaciasDelFinal)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Mueve(TipoAlmacen::MateriasPrimas, "", 0, 0, false);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Mueve(TipoAlmacen::MateriasPrimas, "", 0, 0, false);
    Mueve(TipoAlmacen::MateriasPrimas, "", 0, 0, true);
    Abre();
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 3);
}

// ------------------------------------------------------------------ selection

TEST_F(VentanaAlmacen, UnClicDebajoDelUltimoEligeElUltimo)
{
    DosMovimientos();
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Abre();
    // The grid keeps the row of a deleted movement.
    PulsaFila(Grid(), 3);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(Grid()->Filas(), 4);
    PulsaFila(Grid(), 3);
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{2});
    EXPECT_TRUE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_TRUE(B("EliminarAlmacenCosecha")->isEnabled());
}

TEST_F(VentanaAlmacen, SinMovimientosNadaQueModificarNiImprimir)
{
    Abre();
    PulsaFila(Grid(), 1);
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Seleccion, 0);
    for (const char* b : {"EditaAlmacenCosecha", "EliminarAlmacenCosecha", "ImprimirAlmacenCosecha"})
        EXPECT_FALSE(B(b)->isEnabled()) << b;
}

// A list shown again (the other store's tab and back, or the movements after
// a stock list) shows its selected movement, the one Modificar and Eliminar
// act on, instead of a list with no row marked and the buttons live.
TEST_F(VentanaAlmacen, LaListaVueltaAMostrarResaltaSuSeleccion)
{
    DosMovimientos();
    Mueve(TipoAlmacen::Cosechas, "Trigo", 1, 100, true);
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    Abre();
    PulsaFila(Grid(), 2);
    QTabBar* pestañas = Hijo<QTabBar>(ventana.data(), "TabStrip");
    pestañas->tabBarClicked(1);
    EXPECT_TRUE(FilasResaltadas(Grid()).isEmpty()) << "nothing chosen in the harvest store";
    EXPECT_FALSE(B("EliminarAlmacenCosecha")->isEnabled());

    pestañas->tabBarClicked(0);
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{2});
    EXPECT_TRUE(B("EliminarAlmacenCosecha")->isEnabled());

    Pulsa(B("ResumenProductos"));
    Pulsa(B("BotonListado"));
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{2});
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.MovimientosAlmacen[1].ProductoMovimientoAlmacen, QStringLiteral("Urea"));
}

// ------------------------------------------------------------------ delete

TEST_F(VentanaAlmacen, EliminarPreguntaYSoloAceptarBorra)
{
    DosMovimientos();
    Abre();
    PulsaFila(Grid(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado, Respuesta::Cancelar);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 2);
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Seleccion, 1) << "the selection stays";
    EXPECT_TRUE(FilasResaltadas(Grid()).isEmpty());
    EXPECT_EQ(Grid()->ColorDeFila(1), kGris);
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Modificado, 0);

    // Deleting the entry leaves Azufre's exit alone: a negative stock is the
    // user's to mend.
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.MovimientosAlmacen[1].ProductoMovimientoAlmacen, QStringLiteral("Azufre"));
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Seleccion, 0);
    // An exit from a stock never held is taken out at no cost, as the
    // store's value counts it.
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"1", "", "Azufre", "Lt.", "-4", "5", "0,00"}));
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_FALSE(QFile::exists(Fichero(m))) << "written when the window is left";

    Pulsa(B("SalirAlmacen"));
    ASSERT_TRUE(QFile::exists(Fichero(m)));
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Modificado, 0);
    auto otra = OtraEjecucion(m);
    LeeFicheroAlmacen(*otra);
    ASSERT_EQ(otra->MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(otra->MovimientosAlmacen[1].ProductoMovimientoAlmacen, QStringLiteral("Azufre"));
}

// Escape leaves the window as Salir does: what it holds pending is written.
TEST_F(VentanaAlmacen, EscapeGrabaLoPendienteComoSalir)
{
    DosMovimientos();
    Abre();
    PulsaFila(Grid(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    ASSERT_FALSE(QFile::exists(Fichero(m)));
    QTest::keyClick(ventana.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull() || !ventana->isVisible());
    ASSERT_TRUE(QFile::exists(Fichero(m)));
    auto otra = OtraEjecucion(m);
    LeeFicheroAlmacen(*otra);
    EXPECT_EQ(otra->MovimientosAlmacen.Num(), 1);
}

// ------------------------------------------------------------------ stock lists

TEST_F(VentanaAlmacen, LasListasDeExistenciasNoDejanModificarNiEliminar)
{
    m.Categorias.Crece();
    m.Categorias.Ultima().NombreCategoria = QStringLiteral("Abonos");
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    AñadeSubcategoria(m, "Azufre", "Abonos", "Lt.");
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 2, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 4, 3, false);
    Mueve(TipoAlmacen::MateriasPrimas, "Azufre", 2, 1, true);
    Abre();
    PulsaFila(Grid(), 2);
    ASSERT_TRUE(B("EditaAlmacenCosecha")->isEnabled());

    Pulsa(B("ResumenProductos"));
    EXPECT_EQ(ventana->Listado(), ListadoAlmacen::PorProducto);
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"1", "", "Urea", "Kg.", "6", "2", "12"}));
    EXPECT_EQ(Fila(Grid(), 2), (QStringList{"2", "", "Azufre", "Lt.", "2", "1", "2"}));
    EXPECT_EQ(Fila(Grid(), 3), QStringList(7, QString()));
    EXPECT_EQ(Grid()->ColorTextoDeCelda(1, 6), kVerde);
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 14,00 €"));
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_FALSE(B("EliminarAlmacenCosecha")->isEnabled());
    // A click on a stock row is no movement's selection.
    PulsaFila(Grid(), 1);
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_FALSE(B("EliminarAlmacenCosecha")->isEnabled());
    {
        SinDialogo ninguno;
        PulsaFila(Grid(), 1, true);
        EXPECT_FALSE(ninguno.Abierto());
    }

    Pulsa(B("ResumenCategorias"));
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"1", "", "Abonos", "Lt.", "8", "1.75", "14"}));
    EXPECT_FALSE(B("EliminarAlmacenCosecha")->isEnabled());

    Pulsa(B("BotonListado"));
    EXPECT_EQ(ventana->Listado(), ListadoAlmacen::Movimientos);
    EXPECT_EQ(Fila(Grid(), 3), (QStringList{"3", "", "Azufre", "Kg.", "2", "1", "2,00"}));
}

// Olives harvested at 0,50 and a harvest invoice line of 3 000 kg at 0,62
// booked out of the store: the stock by product shows the 7 000 kg left at
// what they cost, its price the value over the quantity.
TEST_F(VentanaAlmacen, LasExistenciasQuedanAlCosteTrasUnaVenta)
{
    CosechaYVenta("Frutos", "Aceituna", 10000, 0.5f);
    if (HasFatalFailure())
        return;

    m.PestañaAlmacen = 2;
    Abre();
    Pulsa(B("ResumenProductos"));
    EXPECT_EQ(Fila(Grid(), 1),
              (QStringList{"1", "", "Aceituna", "Kg.", "7000", TextoNumero(0.5f).trimmed(), "3500"}));
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 3.500,00 €"));
}

// A harvest of 5 000 kg at 0,60 and a sales invoice line of 3 000 kg at
// 0,62 booked out of the store: the exit is listed at its sale price, and
// at the value it takes from the stock, what the stock cost, so that the
// rows add up to the total.
TEST_F(VentanaAlmacen, LasFilasDelAlmacenDeCosechasSumanSuTotal)
{
    CosechaYVenta("Cereal", "Trigo", 5000, 0.6f);
    if (HasFatalFailure())
        return;

    m.PestañaAlmacen = 2;
    Abre();
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"1", "", "Trigo", "Kg.", "5000", "0.6", "3.000,00"}));
    EXPECT_EQ(Fila(Grid(), 2).mid(4), (QStringList{"-3000", "0.62", "-1.800,00"}));
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 1.200,00 €"));
}

// The figures of a large holding show whole: a movement's amount of nine
// figures and an exit's of eight, and the stock, its price and its value
// in both stock lists, each column as wide as its widest figure needs.
TEST_F(VentanaAlmacen, LasCifrasGrandesSeVenEnteras)
{
    AñadeCategorias(m, {"Abonos"});
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 20000000, 8, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10000000, 8, false);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 2345678, 9.5f, true);
    Abre();
    ASSERT_EQ(Columna(Grid(), 6, 3).join(QLatin1Char(' ')).toStdString(),
              "160.000.000,00 -80.000.000,00 22.283.941,00");
    EXPECT_TRUE(SeVenEnteras(Grid(), {6}, 3));
    for (const char* lista : {"ResumenProductos", "ResumenCategorias"}) {
        Pulsa(B(lista));
        ASSERT_EQ(Fila(Grid(), 1).mid(4).join(QLatin1Char(' ')).toStdString(), "1.234568E+07 8.28 1.022839E+08")
            << lista;
        EXPECT_TRUE(SeVenEnteras(Grid(), {4, 5, 6}, 1)) << lista;
    }
}

// An activation with nothing changed keeps what is shown; a changed store
// brings the movements back.
TEST_F(VentanaAlmacen, LaActivacionSoloRehaceLaListaSiCambiaronLosDatos)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 2, true);
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    Abre();
    Pulsa(B("ResumenProductos"));
    const qint64 antes = Grid()->TextosPedidos(2);
    ventana->Activa();
    EXPECT_EQ(ventana->Listado(), ListadoAlmacen::PorProducto);
    EXPECT_EQ(Grid()->TextosPedidos(2), antes);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 2, false);
    ventana->Activa();
    EXPECT_EQ(ventana->Listado(), ListadoAlmacen::Movimientos);
    EXPECT_EQ(Grid()->Texto(2, 4), QStringLiteral("-1"));
}

// ------------------------------------------------------------------ find box

TEST_F(VentanaAlmacen, CajaDeBusqueda)
{
    DosMovimientos();
    Abre();
    struct Caso {
        const char* texto;
        int fila;
        int columna;
    } casos[] = {
        {"ure", 1, 2},  // a prefix, in any case
        {"AZ", 2, 2},
        {"lt", 2, 3},
        {"-4", 2, 4},
        {"rea", 0, 0},  // inside a text is no prefix
        {"2", 0, 0},    // only the number column begins with it
    };
    for (const Caso& c : casos) {
        QLineEdit* filtro = Caja(ventana.data(), "TextFiltro");
        filtro->setText(QString::fromUtf8(c.texto));
        QList<QPair<int, int>> marcadas;
        for (int f = 1; f < Grid()->Filas(); ++f)
            for (int col = 0; col < Grid()->Columnas(); ++col)
                if (Grid()->ColorDeCelda(f, col) == QColor(255, 255, 192))
                    marcadas << qMakePair(f, col);
        if (c.fila == 0)
            EXPECT_TRUE(marcadas.isEmpty()) << c.texto;
        else
            EXPECT_EQ(marcadas, (QList<QPair<int, int>>{{c.fila, c.columna}})) << c.texto;
        filtro->clear();
    }
    Caja(ventana.data(), "TextFiltro")->setText(QStringLiteral("ure"));
    Caja(ventana.data(), "TextFiltro")->clear();
    EXPECT_EQ(Grid()->ColorDeCelda(1, 2), kGris) << "the mark goes when the text does";
}

// A store at its row limit: the find box marks the first cell that begins
// with the text typed, the last row included, and a text that begins no
// cell marks none, typed letter by letter without a pause the user would
// feel.
TEST_F(VentanaAlmacen, CajaDeBusquedaAlLimiteDeFilas)
{
    const int n = 32767;
    m.MovimientosAlmacen.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        MovimientoAlmacen& mov = m.MovimientosAlmacen[k];
        mov.ProductoMovimientoAlmacen = QStringLiteral("Producto %1").arg(k);
        mov.UnidadMovimientoAlmacen = QStringLiteral("Kg.");
        mov.CantidadMovimientoAlmacen = 1;
        mov.PrecioMovimientoAlmacen = 2;
        mov.EntradaMovimientoAlmacen = -1;
    }
    Abre();
    ventana->show();
    QLineEdit* filtro = Caja(ventana.data(), "TextFiltro");
    struct Caso {
        QString texto;
        int fila;   // the row of the product marked at the end (0: no cell is)
    };
    const Caso casos[] = {
        {QStringLiteral("Producto 32767"), n},
        {QStringLiteral("Producto 3276"), 3276},
        {QStringLiteral("Zanahorias"), 0},
        {QStringLiteral("kg. de más"), 0},   // "k" marks a unit on the way
    };
    for (const Caso& c : casos) {
        TecleoDeUnaPasada(filtro, c.texto);
        QList<QPair<int, int>> marcadas;
        for (int f = 1; f <= n; ++f)
            for (int col = 0; col < Grid()->Columnas(); ++col)
                if (Grid()->ColorDeCelda(f, col) == QColor(255, 255, 192))
                    marcadas << qMakePair(f, col);
        if (c.fila == 0) {
            EXPECT_TRUE(marcadas.isEmpty()) << c.texto.toStdString();
            continue;
        }
        EXPECT_EQ(marcadas, (QList<QPair<int, int>>{{c.fila, 2}})) << c.texto.toStdString();
        EXPECT_EQ(Grid()->FilaActual(), c.fila) << c.texto.toStdString();
    }
}

// ------------------------------------------------------------------ printout

TEST_F(VentanaAlmacen, LaImpresionEsLaRejillaEnTwips)
{
    DosMovimientos();
    Abre();
    CapturaImpresion captura;
    {
        SinDialogo ninguno;
        Pulsa(B("ImprimirAlmacenCosecha"));
        EXPECT_FALSE(ninguno.Abierto()) << "printed without the print dialog";
    }
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    ASSERT_EQ(doc.paginas.size(), 1u);
    const auto twips = [](double mm) { return qRound(mm * 1440 / 25.4); };
    std::vector<const OperacionImpresa*> cajas;
    for (const OperacionImpresa& op : doc.paginas[0].operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Caja)
            cajas.push_back(&op);
    // Header and two rows, seven framed cells each.
    ASSERT_EQ(cajas.size(), 21u);
    const int alto = twips(cajas[0]->y2);
    EXPECT_EQ(twips(cajas[0]->x), 0);
    EXPECT_EQ(twips(cajas[0]->y), 0);
    EXPECT_EQ(twips(cajas[0]->x2), Grid()->columnWidth(0) * 15);
    EXPECT_EQ(twips(cajas[1]->x), Grid()->columnWidth(0) * 15 + 10) << "the next cell 10 twips on";
    EXPECT_EQ(twips(cajas[7]->y), alto) << "the first row under the header";
    EXPECT_EQ(twips(cajas[14]->y), alto + Grid()->rowHeight(0) * 15);

    const OperacionImpresa* urea = Busca(doc, QStringLiteral("Urea"));
    ASSERT_TRUE(urea);
    EXPECT_EQ(twips(urea->x), twips(cajas[9]->x)) << "the product at its cell's left";
    EXPECT_EQ(twips(urea->y), twips(cajas[9]->y)) << "at the cell's top";
    const OperacionImpresa* importe = Busca(doc, QStringLiteral("15,00"));
    ASSERT_TRUE(importe);
    // 0.2 mm a character per point: the amount ends at its cell's right edge.
    const double ancho = 0.2 * importe->fuente.Puntos * 5;
    EXPECT_NEAR(importe->x + ancho, cajas[13]->x2, 0.01);
    EXPECT_FALSE(captura.Textos().join(QLatin1Char('|')).contains(QStringLiteral("Importe total"))) << "nothing but the grid";
}

// On a sheet narrower than an upright A4 (A5) the grid prints every column
// an A4 sheet holds, each under its heading, shrunk in the proportion of the
// widths, its text with its cells, instead of leaving the last columns off
// the page without a word.
TEST_F(VentanaAlmacen, EnA5CadaColumnaEnProporcionALaDeA4)
{
    DosMovimientos();
    Abre();
    CapturaImpresion captura;
    Pulsa(B("ImprimirAlmacenCosecha"));
    ImpresoraActual().Papel = QPageSize::A5;
    Pulsa(B("ImprimirAlmacenCosecha"));
    ImpresoraActual() = AjustesImpresora{};
    ASSERT_EQ(captura.documentos.size(), 2u);
    const DocumentoImpreso& a4 = captura.documentos[0];
    const DocumentoImpreso& a5 = captura.documentos[1];
    ASSERT_EQ(a5.paginas.size(), 1u);
    const double ancho = AreaImprimible(a5.ajustes).width();
    const double proporcion = ancho / AreaImprimible(a4.ajustes).width();
    const auto& antes = a4.paginas.at(0).operaciones;
    const auto& ops = a5.paginas[0].operaciones;
    ASSERT_EQ(ops.size(), antes.size()) << T(a5.paginas[0].Textos()) << "\n" << T(a4.paginas[0].Textos());
    int cajas = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].tipo, antes[i].tipo);
        EXPECT_EQ(ops[i].texto, antes[i].texto);
        EXPECT_NEAR(ops[i].x, antes[i].x * proporcion, 1e-6);
        EXPECT_NEAR(ops[i].y, antes[i].y * proporcion, 1e-6);
        EXPECT_NEAR(ops[i].x2, antes[i].x2 * proporcion, 1e-6);
        if (ops[i].tipo == OperacionImpresa::Tipo::Texto) {
            EXPECT_NEAR(ops[i].fuente.Puntos, antes[i].fuente.Puntos * proporcion, 1e-6);
        }
        if (ops[i].tipo == OperacionImpresa::Tipo::Caja) {
            ++cajas;
            EXPECT_LE(ops[i].x2, ancho + 1e-6);
        }
    }
    EXPECT_EQ(cajas, 21) << "the header and the two rows, seven cells each";
}

// The grid keeps the rows of the movements under a stock list; they are
// not printed as empty frames, nor are the blank rows under the movements.
TEST_F(VentanaAlmacen, LasFilasEnBlancoDelFinalNoSeImprimen)
{
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    for (int k = 0; k < 200; ++k)
        Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Abre();
    Pulsa(B("ResumenProductos"));
    ASSERT_EQ(Grid()->Filas(), 201);
    CapturaImpresion captura;
    Pulsa(B("ImprimirAlmacenCosecha"));
    ASSERT_EQ(captura.documentos.size(), 1u);
    ASSERT_EQ(captura.documentos[0].paginas.size(), 1u);
    int cajas = 0;
    for (const OperacionImpresa& op : captura.documentos[0].paginas[0].operaciones)
        cajas += op.tipo == OperacionImpresa::Tipo::Caja;
    EXPECT_EQ(cajas, 14) << "the header and the one product";
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("200")));
}

TEST_F(VentanaAlmacen, ImpresoEnPdfTrasPedirElFichero)
{
    SALTA_SIN_PDFTOTEXT();
    DosMovimientos();
    Abre();
    const QString fichero = m.RutaPrograma + QStringLiteral("Almacen.pdf");
    ImprimeListaEnPdf(fichero);
    EXPECT_FALSE(QFile::exists(m.RutaPrograma + QStringLiteral("Anterior.pdf")));
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("Azufre"))) << texto.toStdString();
}

TEST_F(VentanaAlmacen, CancelarElFicheroPdfNoImprime)
{
    DosMovimientos();
    Abre();
    CapturaImpresion captura;
    ImpresoraActual().Pdf = true;
    {
        GuionTest guion;
        guion.Espera(Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Respuesta::Cancelar);
        Pulsa(B("ImprimirAlmacenCosecha"));
    }
    ImpresoraActual() = AjustesImpresora{};
    EXPECT_TRUE(captura.documentos.empty());
}

// ------------------------------------------------------------------ export

TEST_F(VentanaAlmacen, LaExportacionCuentaMovimientosAunqueSeVeanExistencias)
{
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    DosMovimientos();
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Abre();
    Pulsa(B("ResumenProductos"));
    const QStringList abiertos = DocumentosAbiertos([&] {
        GuionTest sinAvisos;
        Pulsa(B("Exportar"));
    });
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].startsWith(e.Ruta(QStringLiteral("Exportaciones/Almacén de materias primas 20"))));
    const HojaLeida h = LeeHojaLeida(abiertos[0]);
    const double relleno = 0.7109375;
    EXPECT_EQ(h.anchos.value(1), 7 + relleno);
    EXPECT_EQ(h.anchos.value(2), 12 + relleno);
    EXPECT_EQ(h.anchos.value(3), 56 + relleno);
    EXPECT_EQ(h.anchos.value(6), 12 + relleno);
    EXPECT_EQ(h.textos.value(QStringLiteral("G1")), QStringLiteral("   Importe"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C2")), QStringLiteral("Urea"));
    EXPECT_EQ(h.textos.value(QStringLiteral("E2")), QStringLiteral("11"));
    for (const char* celda : {"A1", "C2", "E2"})
        EXPECT_EQ(h.tipos.value(QString::fromUtf8(celda)), QStringLiteral("s")) << celda;
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("C1")), QStringLiteral("center"));
    // Three movements: rows 2 to 4, though the stock list has one row.
    for (const char* celda : {"A2", "A4", "B4", "D3", "E4"})
        EXPECT_EQ(h.alineaciones.value(QString::fromUtf8(celda)), QStringLiteral("center")) << celda;
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("F2")), QStringLiteral("right"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("F4")), QStringLiteral("right"));
    EXPECT_NE(h.alineaciones.value(QStringLiteral("A5")), QStringLiteral("center"));
}

// With no spreadsheet program that starts, "Exportar" ends saying where
// the workbook went.
TEST_F(VentanaAlmacen, ExportarSinProgramaQueLaAbraDiceDondeQuedo)
{
    DosMovimientos();
    Abre();
    QStringList abiertos;
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Documento guardado en ")
                                                + e.Ruta(QStringLiteral("Exportaciones/Almacén de materias primas 20")));
        abiertos = DocumentosAbiertos([&] { Pulsa(B("Exportar")); }, false);
    }
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(LeeHojaLeida(abiertos[0]).textos.value(QStringLiteral("C2")), QStringLiteral("Urea"));
}

// ------------------------------------------------------------------ leaving

TEST_F(VentanaAlmacen, OtraExplotacionEscribeLoPendienteEnLaSuya)
{
    DosMovimientos();
    ASSERT_TRUE(GrabaFicheroAlmacen(m));
    const QString suyo = Fichero(m);
    // The other holding, its stores file in place.
    PreparaExplotacion(m, QStringLiteral("Norte"));
    Mueve(TipoAlmacen::Cosechas, "Trigo", 5, 1, true);
    ASSERT_TRUE(GrabaFicheroAlmacen(m));
    const QString otro = Fichero(m);
    const QByteArray bytesOtro = LeeBytes(otro);
    ASSERT_EQ(Sesion::AbreExplotacion(m, 1), 0);
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 2);

    Abre();
    PulsaFila(Grid(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    Sesion::AbreExplotacion(m, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull()) << "the window closes";
    EXPECT_EQ(LeeBytes(otro), bytesOtro);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 1);
    auto antes = OtraEjecucion(m);
    antes->ExplotacionActual = 1;
    antes->RutaExplotacion = QFileInfo(suyo).absolutePath() + QLatin1Char('/');
    antes->SufijoExplotacion = QFileInfo(suyo).fileName().mid(QStringLiteral("Almacen ").size());
    LeeFicheroAlmacen(*antes);
    ASSERT_EQ(antes->MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(antes->MovimientosAlmacen[1].ProductoMovimientoAlmacen, QStringLiteral("Azufre"));
}

// The current holding deleted: its changes go with it, and no other
// holding's file is written in its name.
TEST_F(VentanaAlmacen, UnaExplotacionBorradaNoEscribeEnOtra)
{
    DosMovimientos();
    PreparaExplotacion(m, QStringLiteral("Norte"));
    ASSERT_TRUE(GrabaFicheroAlmacen(m));
    const QString otro = Fichero(m);
    const QByteArray bytesOtro = LeeBytes(otro);
    m.ExplotacionActual = 1;
    PreparaRutaExplotacion(m);
    Abre();
    PulsaFila(Grid(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirmaBorrado);
        Pulsa(B("EliminarAlmacenCosecha"));
    }
    m.Explotaciones.Borra(1);
    Sesion::AbreExplotacion(m, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(LeeBytes(otro), bytesOtro);
}

TEST_F(VentanaAlmacen, UnDobleClicModificaElMovimiento)
{
    DosMovimientos();
    Abre();
    EnModal<QDialog>([this](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FormGesInventario"));
        EXPECT_EQ(Hijo<QLabel>(d, "Label7")->text(), QStringLiteral("Nº 2"));
        EXPECT_EQ(m.EdicionMovimientoAlmacen.Editando, -1);
        d.reject();
    });
    PulsaFila(Grid(), 2, true);
}

// A long store costs what its rows on screen cost.
TEST_F(VentanaAlmacen, LosTextosSeHacenSoloParaLasFilasQueSeVen)
{
    for (int k = 0; k < 3000; ++k)
        Mueve(TipoAlmacen::MateriasPrimas, k % 2 ? "Urea" : "Azufre", 1, 1, true);
    Abre();
    Activa(*ventana);
    QApplication::processEvents();
    EXPECT_GT(Grid()->TextosPedidos(2), 0);
    EXPECT_LT(Grid()->TextosPedidos(2), 200);
    EXPECT_EQ(Grid()->Texto(3000, 0), QStringLiteral("3000"));
}

// ------------------------------------------------------------------ buttons

TEST_F(VentanaAlmacen, SinExplotacionNingunBotonAbreNada)
{
    FormGesGeneral principal(m);
    principal.show();
    for (int actual : {0, 2}) {
        m.ExplotacionActual = actual;
        auto* lateral = principal.findChild<QToolButton*>(QStringLiteral("BotonAlmacen"));
        ASSERT_TRUE(lateral);
        ASSERT_TRUE(lateral->isEnabled());
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, kSinExplotacion);
            lateral->click();
        }
        EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesAlmacen"))) << actual;
    }
    // The hub keeps its holding in range, and makes holding 1 current even
    // when there is none.
    Entorno vacio;
    vacio.m->Seccion = 1;
    QPointer<FormGesExplotacion> hub = AbreHub(*vacio.m);
    Cierra cierra{hub};
    ASSERT_EQ(vacio.m->NumExplotaciones(), 0);
    PulsaConAviso(*hub, "BotonAlmacen", kSinExplotacion);
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesAlmacen")));
}

TEST_F(VentanaAlmacen, LosBotonesAbrenLaVentanaQueGuardaSuSeccion)
{
    FormGesGeneral principal(m);
    principal.show();
    m.Seccion = 5;
    principal.findChild<QToolButton*>(QStringLiteral("BotonAlmacen"))->click();
    ventana = Ventanas::Busca<FormGesAlmacen>(QStringLiteral("FormGesAlmacen"));
    ASSERT_TRUE(ventana);
    EXPECT_EQ(m.Seccion, 31);
    delete ventana.data();

    m.Seccion = 1;
    QPointer<FormGesExplotacion> hub = AbreHub(m);
    Cierra cierra{hub};
    Hijo<QWidget>(hub.data(), "Abrir")->show();
    Pulsa(*hub, "BotonAlmacen");
    ventana = Ventanas::Busca<FormGesAlmacen>(QStringLiteral("FormGesAlmacen"));
    ASSERT_TRUE(ventana);
    EXPECT_EQ(m.Seccion, 31);
    EXPECT_TRUE(Hijo<QWidget>(hub.data(), "Abrir")->isHidden());
    EXPECT_TRUE(Hijo<QWidget>(hub.data(), "BotonOrdenar")->isHidden());
}

} // namespace prueba_form_ges_almacen_test
