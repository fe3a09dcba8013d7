// The movement dialog, opened from the stores window: a new movement left
// untouched, the checks of the withdrawal rule on leaving the quantity and
// on Accept, the product change of an edit, the direction of an edit, the
// mean price offered for an exit, Cancel and the close box, and the bytes of
// "Almacen " after Accept.

#include "core/ficheros/almacen.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/form_ges_inventario.h"
#include "invoices/invoices.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/ventanas.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace prueba_form_ges_inventario_test {

namespace {

using Tipo = Dialogo::Tipo;
using Respuesta = Dialogo::Respuesta;
using Primas = FormGesInventario<MovimientoAlmacen>;
using Cosechas = FormGesInventario<MovimientoCosecha>;

const QString kRetirada =
    QStringLiteral("Esta retirando de almacén mas cantidad de producto de la que existe, revise la opración");
const QString kSuperior = QStringLiteral("La cantidad de producto a retirar es superior a las existencias");
const QString kSinProducto = QStringLiteral("Elija un producto de la lista de subcategorías");

} // namespace

class Inventario : public ConVentanaFacturas<FormGesAlmacen, AbreAlmacen> {
protected:
    Inventario()
    {
        m.SignoMoneda = QStringLiteral("€");
        AñadeCategorias(m, {"Abonos", "Frutas", "Vacía"});
        AñadeSubcategoria(m, "Urea", "Abonos", "Kg.", 0);
        AñadeSubcategoria(m, "Nitrato", "Abonos", "Tn.", 2);
        AñadeSubcategoria(m, "Naranja", "Frutas", "Kg.", 1);
        AñadeSubcategoria(m, "Limón", "Frutas", "Cajas", 1);
    }
    void Mueve(TipoAlmacen a, const char* producto, float cantidad, float precio, bool entrada)
    {
        ASSERT_TRUE(AgregaMovimiento(m, a, {0, QString::fromUtf8(producto), cantidad, precio, entrada, QStringLiteral("Kg.")}));
    }
    FormGesAlmacen& Abre(int pestaña = 1)
    {
        m.PestañaAlmacen = qint16(pestaña);
        return ConVentanaFacturas::Abre();
    }
    // Opens dialog D with the window's button `boton` (on row `fila` for
    // "Modificar") and runs `accion` on it.
    template <class D>
    void Con(const char* boton, std::function<void(D&)> accion, int fila = 0)
    {
        if (fila)
            PulsaFila(Hijo<Rejilla>(ventana.data(), "GridAlmacen"), fila);
        EnModal<D>(std::move(accion));
        Pulsa(*ventana, boton);
    }
    QString Fichero() const { return m.RutaExplotacion + QStringLiteral("Almacen ") + m.SufijoExplotacion; }
};

TEST_F(Inventario, UnMovimientoNuevoAceptadoSinTocarDesaparece)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    Abre();
    Con<Primas>("NewAlmacenCosecha", [this](Primas& d) {
        EXPECT_EQ(m.MovimientosAlmacen.Num(), 2);
        EXPECT_EQ(Hijo<QLabel>(d, "Label7")->text(), QStringLiteral("Nº 2"));
        EXPECT_EQ(Hijo<QLabel>(d, "Label2")->text(), QStringLiteral("COMPRA O ENTRADA A ALMACÉN DE MATERIAS PRIMAS"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Almacén de productos cosechados"));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(d, "ComboSubcategoria")), (QStringList{"Urea", "Nitrato"}));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(d, "ComboCategoria")), QStringList{"Abonos"});
        EXPECT_EQ(Hijo<QComboBox>(d, "ComboSubcategoria")->currentText(), QStringLiteral("SELECCIÓN DE SUBCATEGORÍA"));
        Pulsa(d, "BotonAceptar");
    });
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.SentidoMovimiento, 1);
    EXPECT_FALSE(QFile::exists(Fichero()));
    EXPECT_EQ(Hijo<Rejilla>(ventana.data(), "GridAlmacen")->Texto(2, 2), QString());
}

// Written from the file's item table: no harvest movements, one raw
// movement (date, product, quantity, price, entry flag, unit), no invoices,
// no logo, tab 1.
TEST_F(Inventario, UnaEntradaAceptadaYLosBytesDelFichero)
{
    Abre();
    Con<Primas>("NewAlmacenCosecha", [](Primas& d) {
        EligeFecha(d, "BotonFecha", QDate(2026, 3, 2));
        Elige(d, "ComboCategoria", QStringLiteral("Abonos"));
        Elige(d, "ComboSubcategoria", QStringLiteral("Urea"));
        Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("2,5"));
        Escribe(Caja(d, "TextPrecioProducto"), QStringLiteral("2"));
        Pulsa(d, "BotonAceptar");
    });
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_FLOAT_EQ(m.MovimientosAlmacen[1].CantidadMovimientoAlmacen, 2.5f);
    EXPECT_EQ(LeeBytes(Fichero()), Hex("00 00  01 00"
                                       " 00 00 00 00 60 80 e6 40"
                                       " 04 00 55 00 72 00 65 00 61 00"
                                       " 00 00 20 40  00 00 00 40  ff ff"
                                       " 03 00 4b 00 67 00 2e 00"
                                       " 00 00  00 00  01 00"))
        << HexDe(LeeBytes(Fichero()));
    EXPECT_EQ(m.EdicionMovimientoAlmacen.Modificado, 0);
    EXPECT_EQ(Hijo<Rejilla>(ventana.data(), "GridAlmacen")->Texto(1, 4), QStringLiteral("2.5"));
}

TEST_F(Inventario, SinProductoNoSeAcepta)
{
    Abre();
    Con<Primas>("NewAlmacenCosecha", [](Primas& d) {
        Escribe(Caja(d, "TextPrecioProducto"), QStringLiteral("3"));
        PulsaConAviso(d, "BotonAceptar", kSinProducto);
        EXPECT_TRUE(d.isVisible());
        Pulsa(d, "BotonCancelar");
    });
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
}

// The harvest store checks the stock only on Accept.
TEST_F(Inventario, UnaSalidaHastaLasExistenciasSeAceptaYMasNo)
{
    Mueve(TipoAlmacen::Cosechas, "Naranja", 4, 2, true);
    Mueve(TipoAlmacen::Cosechas, "Limón", 500, 1, true);
    Abre(2);
    Con<Cosechas>("SalidaAlmacenCosecha", [this](Cosechas& d) {
        EXPECT_EQ(Hijo<QLabel>(d, "Label2")->text(), QStringLiteral("VENTAS O SALIDA DE ALMACÉN DE COSECHAS"));
        Elige(d, "ComboSubcategoria", QStringLiteral("Naranja"));
        Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("5"));
        PulsaConAviso(d, "BotonAceptar", kRetirada);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(QFile::exists(Fichero()));
        Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("4"));
        Pulsa(d, "BotonAceptar");
        EXPECT_EQ(m.MovimientosCosecha.Num(), 3);
    });
    EXPECT_FLOAT_EQ(Existencias(m, TipoAlmacen::Cosechas, QStringLiteral("Naranja")), 0);
    EXPECT_EQ(m.MovimientosCosecha[3].UnidadMovimientoCosecha, QStringLiteral("Kg."));
    EXPECT_TRUE(QFile::exists(Fichero()));
}

TEST_F(Inventario, EnMateriasPrimasUnaCantidadSuperiorSeVaciaAlDejarla)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 4, 2, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Nitrato", 900, 2, true);
    Abre();
    Con<Primas>("SalidaAlmacenCosecha", [this](Primas& d) {
        QLineEdit* cantidad = Caja(d, "TextCantidadProducto");
        {
            // No product yet: nothing in stock.
            GuionTest guion;
            guion.Espera(Tipo::Aviso, kSuperior);
            Escribe(cantidad, QStringLiteral("1"));
        }
        EXPECT_TRUE(cantidad->text().isEmpty());
        Elige(d, "ComboSubcategoria", QStringLiteral("Urea"));
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, kSuperior);
            Escribe(cantidad, QStringLiteral("5"));
        }
        EXPECT_TRUE(cantidad->text().isEmpty());
        EXPECT_FLOAT_EQ(m.MovimientosAlmacen[3].CantidadMovimientoAlmacen, 0);
        Escribe(cantidad, QStringLiteral("-4"));
        EXPECT_EQ(cantidad->text(), QStringLiteral("4")) << "the minus sign is dropped";
        Pulsa(d, "BotonAceptar");
    });
    EXPECT_FLOAT_EQ(Existencias(m, TipoAlmacen::MateriasPrimas, QStringLiteral("Urea")), 0);
}

TEST_F(Inventario, UnaSalidaSeOfreceAlPrecioMedioYLoGuarda)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 2, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 10, 2.335f, true);
    Abre();
    Con<Primas>("SalidaAlmacenCosecha", [](Primas& d) {
        Elige(d, "ComboSubcategoria", QStringLiteral("Nitrato"));
        EXPECT_EQ(Caja(d, "TextPrecioProducto")->text(), QStringLiteral("0")) << "no movements, no mean";
        Elige(d, "ComboSubcategoria", QStringLiteral("Urea"));
        EXPECT_EQ(Caja(d, "TextPrecioProducto")->text(), QStringLiteral("2.17"));
        Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("3"));
        Pulsa(d, "BotonAceptar");
    });
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 3);
    EXPECT_FLOAT_EQ(m.MovimientosAlmacen[3].PrecioMovimientoAlmacen, 2.17f);
    EXPECT_EQ(m.MovimientosAlmacen[3].EntradaMovimientoAlmacen, 0);
}

// An exit is offered what the stock it leaves cost: the entries' prices
// weighted by their quantities, an earlier sale at its own price counting
// for nothing, in either store.
TEST_F(Inventario, UnaSalidaSeOfreceAlCosteMedioDeLasExistencias)
{
    const struct {
        int pestaña;
        TipoAlmacen almacen;
        const char* producto;
    } casos[] = {{1, TipoAlmacen::MateriasPrimas, "Urea"}, {2, TipoAlmacen::Cosechas, "Naranja"}};
    for (const auto& c : casos) {
        Mueve(c.almacen, c.producto, 10, 2, true);
        Mueve(c.almacen, c.producto, 30, 4, true);
        Mueve(c.almacen, c.producto, 8, 10, false);
    }
    Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.producto);
        Hijo<QTabBar>(ventana.data(), "TabStrip")->tabBarClicked(c.pestaña - 1);
        QString ofrecido;
        Con<QDialog>("SalidaAlmacenCosecha", [&](QDialog& d) {
            Elige(d, "ComboSubcategoria", QString::fromUtf8(c.producto));
            ofrecido = Caja(d, "TextPrecioProducto")->text();
            Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("2"));
            Pulsa(d, "BotonAceptar");
        });
        EXPECT_EQ(ofrecido, QStringLiteral("3.5"));
        ASSERT_EQ(NumMovimientos(m, c.almacen), 4);
        const Movimiento salida = LeeMovimiento(m, c.almacen, 4);
        EXPECT_FLOAT_EQ(salida.precio, 3.5f);
        EXPECT_FALSE(salida.entrada);
        // The stock left keeps its cost.
        EXPECT_FLOAT_EQ(ValorProducto(m, c.almacen, QString::fromUtf8(c.producto)), 30 * 3.5f);
    }
}

// An exit typed at 1,20 against a stock that cost 0,89: the list shows it
// at the price it was stored with, as "Modificar" does, and at the value it
// takes from the stock, what the stock cost (30 × 0,89), so that the rows
// still add up to "Importe total". It was listed at 0,89 while its editor
// showed 1.2.
TEST_F(Inventario, UnaSalidaSeListaAlPrecioQueMuestraSuEditor)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 100, 0.89f, true);
    Abre();
    Con<Primas>("SalidaAlmacenCosecha", [](Primas& d) {
        Elige(d, "ComboSubcategoria", QStringLiteral("Urea"));
        EXPECT_EQ(Caja(d, "TextPrecioProducto")->text(), QStringLiteral("0.89"));
        Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("30"));
        Escribe(Caja(d, "TextPrecioProducto"), QStringLiteral("1,20"));
        Pulsa(d, "BotonAceptar");
    });
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 2);
    EXPECT_FLOAT_EQ(m.MovimientosAlmacen[2].PrecioMovimientoAlmacen, 1.2f) << "the price typed is stored";
    ventana->Activa();
    Rejilla* g = Hijo<Rejilla>(ventana.data(), "GridAlmacen");
    EXPECT_EQ(Fila(g, 1).mid(4), (QStringList{"100", "0.89", "89,00"}));
    EXPECT_EQ(Fila(g, 2).mid(4), (QStringList{"-30", "1.2", "-26,70"}));
    EXPECT_EQ(Caja(ventana.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 62,30 €"));
    QString editor;
    Con<Primas>(
        "EditaAlmacenCosecha",
        [&editor](Primas& d) {
            editor = Caja(d, "TextPrecioProducto")->text();
            Pulsa(d, "BotonCancelar");
        },
        2);
    EXPECT_EQ(editor, Fila(g, 2)[5]);
    EXPECT_FLOAT_EQ(m.MovimientosAlmacen[2].PrecioMovimientoAlmacen, 1.2f);
}

TEST_F(Inventario, BajarUnaEntradaPorDebajoDeLasSalidasSeRechaza)
{
    Mueve(TipoAlmacen::Cosechas, "Naranja", 10, 1, true);
    Mueve(TipoAlmacen::Cosechas, "Naranja", 6, 1, false);
    Abre(2);
    Con<Cosechas>(
        "EditaAlmacenCosecha",
        [](Cosechas& d) {
            EXPECT_EQ(Caja(d, "TextCantidadProducto")->text(), QStringLiteral("10"));
            Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("5"));
            PulsaConAviso(d, "BotonAceptar", kRetirada);
            EXPECT_TRUE(d.isVisible());
            Pulsa(d, "BotonCancelar");
        },
        1);
    EXPECT_FLOAT_EQ(m.MovimientosCosecha[1].CantidadMovimientoCosecha, 10);
    EXPECT_TRUE(QFile::exists(Fichero())) << "a cancelled edit writes the file too";
}

TEST_F(Inventario, CambiarElProductoDeUnaEntradaCompruebaElAnterior)
{
    Mueve(TipoAlmacen::Cosechas, "Naranja", 5, 1, true);
    Mueve(TipoAlmacen::Cosechas, "Naranja", 3, 1, false);
    Abre(2);
    Con<Cosechas>(
        "EditaAlmacenCosecha",
        [](Cosechas& d) {
            Elige(d, "ComboSubcategoria", QStringLiteral("Limón"));
            PulsaConAviso(d, "BotonAceptar", kRetirada);
            EXPECT_TRUE(d.isVisible());
            Pulsa(d, "BotonCancelar");
        },
        1);
    EXPECT_EQ(m.MovimientosCosecha[1].ProductoMovimientoCosecha, QStringLiteral("Naranja"));
    EXPECT_FLOAT_EQ(Existencias(m, TipoAlmacen::Cosechas, QStringLiteral("Naranja")), 2);
}

// "Entrada" was the last button pressed; the exit edited is still an exit.
TEST_F(Inventario, EditarUnaSalidaTrasEntradaLaCompruebaComoSalida)
{
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 5, 1, true);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 2, 1, false);
    Abre();
    Con<Primas>("NewAlmacenCosecha", [](Primas& d) { Pulsa(d, "BotonCancelar"); });
    ASSERT_EQ(m.SentidoMovimiento, 1);
    Con<Primas>(
        "EditaAlmacenCosecha",
        [](Primas& d) {
            EXPECT_EQ(Hijo<QLabel>(d, "Label2")->text(), QStringLiteral("GASTO O SALIDA DE ALMACÉN DE MATERIAS PRIMAS"));
            // 5 in, this exit not counted: 5 may go, 6 may not.
            {
                GuionTest guion;
                guion.Espera(Tipo::Aviso, kSuperior);
                Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("6"));
            }
            Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("5"));
            Pulsa(d, "BotonAceptar");
        },
        2);
    EXPECT_FLOAT_EQ(m.MovimientosAlmacen[2].CantidadMovimientoAlmacen, 5);
    EXPECT_EQ(m.MovimientosAlmacen[2].EntradaMovimientoAlmacen, 0);
}

TEST_F(Inventario, LaCruzDeLaVentanaDevuelveLaFilaEditada)
{
    Mueve(TipoAlmacen::Cosechas, "Naranja", 5, 1.5f, true);
    const MovimientoCosecha antes = m.MovimientosCosecha[1];
    Abre(2);
    Con<Cosechas>(
        "EditaAlmacenCosecha",
        [this](Cosechas& d) {
            EligeFecha(d, "BotonFecha", QDate(2026, 3, 2));
            Elige(d, "ComboSubcategoria", QStringLiteral("Limón"));
            Escribe(Caja(d, "TextCantidadProducto"), QStringLiteral("7"));
            Escribe(Caja(d, "TextPrecioProducto"), QStringLiteral("9"));
            EXPECT_FLOAT_EQ(m.MovimientosCosecha[1].CantidadMovimientoCosecha, 7);
            d.close();
        },
        1);
    const MovimientoCosecha& r = m.MovimientosCosecha[1];
    EXPECT_EQ(r.FechaMovimientoCosecha, antes.FechaMovimientoCosecha);
    EXPECT_EQ(r.ProductoMovimientoCosecha, antes.ProductoMovimientoCosecha);
    EXPECT_EQ(r.CantidadMovimientoCosecha, antes.CantidadMovimientoCosecha);
    EXPECT_EQ(r.PrecioMovimientoCosecha, antes.PrecioMovimientoCosecha);
    EXPECT_EQ(m.EdicionMovimientoCosecha.Editando, 0);
    EXPECT_EQ(m.EdicionMovimientoCosecha.Seleccion, 0);
}

// The "+" of the categories opens their editor with this dialog's caller
// number; its accept refills the list with every category and picks the one
// made.
TEST_F(Inventario, ElMasDeCategoriasRellenaSuLista)
{
    Abre();
    Con<Primas>("NewAlmacenCosecha", [](Primas& d) {
        EnModal<QDialog>([](QDialog& c) {
            EXPECT_EQ(c.objectName(), QStringLiteral("FormGesCategorias"));
            Escribe(Caja(c, "TextNombreCategoria"), QStringLiteral("Semillas"));
            Pulsa(c, "AceptarCategoria");
        });
        Pulsa(d, "BotonCategoria");
        auto* combo = Hijo<QComboBox>(d, "ComboCategoria");
        EXPECT_EQ(Entradas(combo), (QStringList{"Abonos", "Frutas", "Vacía", "Semillas"}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("Semillas"));
        Pulsa(d, "BotonCancelar");
    });
    EXPECT_EQ(m.EdicionCategoria.Origen, 3);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
}

// The masters at their row limit, one product in each category: the
// dialog opens at once, each category listed once without the list made so
// far being searched for it.
TEST_F(Inventario, AlLimiteDeLosMaestrosSeAbrePronto)
{
    for (int k = m.Categorias.Num() + 1; m.Categorias.Crece(); ++k)
        m.Categorias.Ultima().NombreCategoria = QStringLiteral("Categoría %1").arg(k);
    const int primeras = m.Subcategorias.Num();
    for (int k = 4; m.Subcategorias.Crece(); ++k) {
        Subcategoria& s = m.Subcategorias.Ultima();
        s.NombreSubcategoria = QStringLiteral("Artículo %1").arg(k);
        s.CategoriaSubcategoria = QStringLiteral("Categoría %1").arg(k);
    }
    ASSERT_EQ(m.Categorias.Num(), 32767);
    Mueve(TipoAlmacen::MateriasPrimas, "Urea", 1, 1, true);
    int categorias = 0;
    qint64 apertura = std::numeric_limits<qint64>::max();
    for (int vez = 0; vez < 3; ++vez) {
        m.EdicionMovimientoAlmacen.Seleccion = 1;
        m.EdicionMovimientoAlmacen.Editando = -1;
        std::unique_ptr<Primas> d;
        apertura = std::min(apertura, MejorTiempoDeTrabajo(1, [&] { d = std::make_unique<Primas>(m); }));
        categorias = Hijo<QComboBox>(*d, "ComboCategoria")->count();
        d->Cancela();
    }
    // 62 to 88 ms measured with the machine loaded.
    EXPECT_LE(apertura, 400);
    EXPECT_EQ(categorias, 1 + m.Subcategorias.Num() - primeras) << "Abonos and one for each new article";
}

TEST_F(Inventario, SinMonedaSeProponeYSeGuarda)
{
    m.SignoMoneda.clear();
    Abre();
    GuionTest guion;
    guion.Espera(Tipo::Entrada, QStringLiteral("Introduce un signo de moneda válido"), Respuesta::Aceptar,
                 QStringLiteral("$"));
    Con<Primas>("NewAlmacenCosecha", [](Primas& d) {
        EXPECT_EQ(Hijo<QLabel>(d, "Label3")->text(), QStringLiteral("$"));
        Pulsa(d, "BotonCancelar");
    });
    EXPECT_EQ(m.SignoMoneda, QStringLiteral("$"));
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(otra->SignoMoneda, QStringLiteral("$"));
}

} // namespace prueba_form_ges_inventario_test
