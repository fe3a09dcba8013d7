// The stores: stock, value and mean price from the movements, the stock
// lists, the withdrawal rule, deleting and trimming rows.

#include "support/ayuda.h"

#include "invoices/apoyo_facturas.h"
#include "invoices/invoices.h"

#include <gtest/gtest.h>

namespace prueba_almacen_movimientos_test {

namespace {

constexpr TipoAlmacen kTipos[] = {TipoAlmacen::MateriasPrimas, TipoAlmacen::Cosechas};

void Mueve(Modelo& m, TipoAlmacen a, const char* producto, float cantidad, float precio, bool entrada)
{
    ASSERT_TRUE(AgregaMovimiento(m, a, {0, QString::fromUtf8(producto), cantidad, precio, entrada, {}}));
}

void Categoria_(Modelo& m, const char* nombre)
{
    m.Categorias.Crece();
    m.Categorias.Ultima().NombreCategoria = QString::fromUtf8(nombre);
}

} // namespace

TEST(AlmacenMovimientos, ExistenciasValorYPrecioMedioEnAmbosAlmacenes)
{
    for (TipoAlmacen a : kTipos) {
        Entorno e;
        Mueve(*e.m, a, "Urea", 10, 2, true);
        Mueve(*e.m, a, "Urea", 4, 3, false);
        Mueve(*e.m, a, "Otro", 1, 100, true);
        EXPECT_FLOAT_EQ(Existencias(*e.m, a, QStringLiteral("Urea")), 6);
        EXPECT_FLOAT_EQ(ValorProducto(*e.m, a, QStringLiteral("Urea")), 12) << "the exit at the stock's cost";
        EXPECT_FLOAT_EQ(PrecioMedio(*e.m, a, QStringLiteral("Urea")), 2) << "what the stock left cost";
        EXPECT_FLOAT_EQ(EnEuros(ValorAlmacen(*e.m, a)), 112);
        EXPECT_FLOAT_EQ(Existencias(*e.m, a, QStringLiteral("urea")), 0) << "names compare as exact text";
        EXPECT_FLOAT_EQ(PrecioMedio(*e.m, a, QStringLiteral("Nada")), 0) << "no movements, no division";
    }
    // The stores keep apart.
    Entorno e;
    Mueve(*e.m, TipoAlmacen::Cosechas, "Trigo", 7, 1, true);
    EXPECT_FLOAT_EQ(Existencias(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Trigo")), 0);
    EXPECT_EQ(e.m->MovimientosCosecha[1].EntradaMovimientoCosecha, -1);
    EXPECT_EQ(e.m->MovimientosAlmacen.Num(), 0);
}

// The stock is valued at weighted average cost, its movements taken in the
// order they were added: an exit leaves at what the stock it leaves cost,
// whatever its own (sale) price, so that the stock left keeps its cost and
// its price is its value over its quantity.
TEST(AlmacenMovimientos, ValorACosteMedioPonderado)
{
    struct Paso {
        float cantidad;
        float precio;
        bool entrada;
    };
    const struct {
        const char* nombre;
        std::vector<Paso> pasos;
        float existencias, valor, precio;
    } casos[] = {
        {"a harvest sold above its cost", {{10000, 0.5f, true}, {3000, 0.62f, false}}, 7000, 3500, 0.5f},
        {"two entries at two prices, the mean weighted by quantity",
         {{10, 2, true}, {30, 4, true}, {8, 10, false}}, 32, 112, 3.5f},
        {"an entry after an exit moves the mean", {{10, 2, true}, {5, 9, false}, {5, 4, true}}, 10, 30, 3},
        {"sold out, then bought again at another price", {{10, 2, true}, {10, 5, false}, {4, 3, true}}, 4, 12, 3},
        {"an exit booked before its entry", {{4, 7, false}, {10, 2, true}}, 6, 12, 2},
        {"sold out: no value left, the last cost offered", {{3, 0.1f, true}, {3, 0.1f, true}, {6, 1, false}}, 0, 0,
         0.1f},
        {"single-precision cents", {{0.7f, 1.1f, true}, {0.2f, 1.1f, true}, {0.4f, 8, false}}, 0.5f, 0.55f, 1.1f},
    };
    for (const auto& c : casos) {
        for (TipoAlmacen a : kTipos) {
            Entorno e;
            for (const Paso& p : c.pasos)
                Mueve(*e.m, a, "Aceituna", p.cantidad, p.precio, p.entrada);
            Mueve(*e.m, a, "Otra", 1, 1000, true);
            EXPECT_NEAR(Existencias(*e.m, a, QStringLiteral("Aceituna")), c.existencias, 1e-3) << c.nombre;
            EXPECT_NEAR(ValorProducto(*e.m, a, QStringLiteral("Aceituna")), c.valor, 1e-3) << c.nombre;
            EXPECT_NEAR(PrecioMedio(*e.m, a, QStringLiteral("Aceituna")), c.precio, 1e-5) << c.nombre;
            EXPECT_NEAR(EnEuros(ValorAlmacen(*e.m, a)), c.valor + 1000, 1e-3) << c.nombre;
            // The movements keep their own prices.
            EXPECT_FLOAT_EQ(LeeMovimiento(*e.m, a, 2).precio, c.pasos[1].precio) << c.nombre;
        }
    }
}

TEST(AlmacenMovimientos, ReglaDeRetirada)
{
    struct Caso {
        const char* nombre;
        std::vector<float> entradas;
        float salida;
        bool cabe;
    } casos[] = {
        {"down to exactly 0", {4}, 4, true},
        {"below 0", {4}, 5, false},
        {"below 0 by a hundredth", {4}, 4.01f, false},
        {"single-precision sums", {0.1f, 0.1f, 0.1f}, 0.3f, true},
        {"many small entries", std::vector<float>(1000, 0.1f), 100, true},
        {"nothing in store", {}, 0.01f, false},
    };
    for (const Caso& c : casos) {
        Entorno e;
        // Another product's stock never covers the shortfall.
        Mueve(*e.m, TipoAlmacen::MateriasPrimas, "Otro", 1000, 1, true);
        for (float q : c.entradas)
            Mueve(*e.m, TipoAlmacen::MateriasPrimas, "Azufre", q, 1, true);
        EXPECT_EQ(CabeSalida(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Azufre"), c.salida), c.cabe) << c.nombre;
        Mueve(*e.m, TipoAlmacen::MateriasPrimas, "Azufre", c.salida, 1, false);
        EXPECT_EQ(ExistenciasAdmisibles(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Azufre")), c.cabe) << c.nombre;
    }
}

TEST(AlmacenMovimientos, DosSalidasDeUnaOperacionSeCompruebanJuntas)
{
    // Each exit is checked against what the ones already added left.
    Entorno e;
    Mueve(*e.m, TipoAlmacen::MateriasPrimas, "Cobre", 6, 1, true);
    ASSERT_TRUE(CabeSalida(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Cobre"), 4));
    Mueve(*e.m, TipoAlmacen::MateriasPrimas, "Cobre", 4, 1, false);
    EXPECT_FALSE(CabeSalida(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Cobre"), 4));
    EXPECT_TRUE(CabeSalida(*e.m, TipoAlmacen::MateriasPrimas, QStringLiteral("Cobre"), 2));
}

TEST(AlmacenMovimientos, ListasDeExistencias)
{
    Entorno e;
    Modelo& m = *e.m;
    Categoria_(m, "Abonos");
    Categoria_(m, "Vacía");
    Categoria_(m, "Saldada");
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    AñadeSubcategoria(m, "Nitrato", "Abonos", "Tn.");
    AñadeSubcategoria(m, "Potasa", "Abonos", "Lt.");   // no movements: its unit is not the category's
    AñadeSubcategoria(m, "Cero", "Saldada", "Ud.");
    const TipoAlmacen a = TipoAlmacen::MateriasPrimas;
    Mueve(m, a, "Urea", 10, 2, true);
    Mueve(m, a, "Urea", 4, 3, false);
    Mueve(m, a, "Nitrato", 1, 5, true);
    Mueve(m, a, "Cero", 3, 1, true);
    Mueve(m, a, "Cero", 3, 1, false);
    Mueve(m, a, "Huérfano", 50, 1, true);   // a renamed product

    const auto productos = ExistenciasPorProducto(m, a);
    ASSERT_EQ(productos.size(), 2u);
    EXPECT_EQ(productos[0].numero, 1);
    EXPECT_EQ(productos[0].nombre, QStringLiteral("Urea"));
    EXPECT_EQ(productos[0].unidad, QStringLiteral("Kg."));
    EXPECT_FLOAT_EQ(productos[0].existencias, 6);
    EXPECT_FLOAT_EQ(productos[0].precioMedio, 2);
    EXPECT_FLOAT_EQ(productos[0].valor, 12);
    EXPECT_EQ(productos[1].numero, 2);
    EXPECT_EQ(productos[1].nombre, QStringLiteral("Nitrato"));

    const auto categorias = ExistenciasPorCategoria(m, a);
    ASSERT_EQ(categorias.size(), 1u) << "an empty and a balanced category are left out";
    EXPECT_EQ(categorias[0].nombre, QStringLiteral("Abonos"));
    EXPECT_EQ(categorias[0].unidad, QStringLiteral("Tn.")) << "the last subcategory with movements";
    EXPECT_FLOAT_EQ(categorias[0].existencias, 7) << "units added as they are";
    EXPECT_FLOAT_EQ(categorias[0].precioMedio, 17.f / 7) << "the value over the stock";
    EXPECT_FLOAT_EQ(categorias[0].valor, 17);

    EXPECT_FLOAT_EQ(EnEuros(ValorAlmacen(m, a)), 67) << "the renamed product still counts in the store's value";
    EXPECT_TRUE(ExistenciasPorProducto(m, TipoAlmacen::Cosechas).empty());
}

// Decimal quantities that balance out leave a rounding remnant in single
// precision: 0.7 + 0.2 - 0.9 is not quite 0. Such a product has no stock.
TEST(AlmacenMovimientos, UnSaldoConDecimalesQueSeAnulaNoSeLista)
{
    Entorno e;
    Modelo& m = *e.m;
    Categoria_(m, "Abonos");
    AñadeSubcategoria(m, "Urea", "Abonos", "Kg.");
    const TipoAlmacen a = TipoAlmacen::MateriasPrimas;
    Mueve(m, a, "Urea", 0.7f, 2, true);
    Mueve(m, a, "Urea", 0.2f, 2, true);
    ASSERT_TRUE(CabeSalida(m, a, QStringLiteral("Urea"), 0.9f)) << "the whole stock may go";
    Mueve(m, a, "Urea", 0.9f, 2, false);
    EXPECT_TRUE(ExistenciasPorProducto(m, a).empty());
    EXPECT_TRUE(ExistenciasPorCategoria(m, a).empty());
}

TEST(AlmacenMovimientos, BorrarYRecortar)
{
    Entorno e;
    Modelo& m = *e.m;
    Mueve(m, TipoAlmacen::Cosechas, "A", 1, 1, true);
    Mueve(m, TipoAlmacen::Cosechas, "", 0, 0, false);   // an empty row in the middle
    Mueve(m, TipoAlmacen::Cosechas, "B", 2, 1, true);
    Mueve(m, TipoAlmacen::Cosechas, "", 0, 5, false);   // a price alone leaves a row empty
    Mueve(m, TipoAlmacen::Cosechas, "", 0, 0, false);
    Mueve(m, TipoAlmacen::MateriasPrimas, "", 3, 0, true);   // a quantity alone does not
    Mueve(m, TipoAlmacen::MateriasPrimas, "", 0, 0, false);
    m.FacturasCosecha.Crece();
    m.FacturasCosecha.Ultima().NumeroFacturaCosecha = QStringLiteral("7");
    m.FacturasCosecha.Crece();
    RecortaAlmacen(m);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 3);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.FacturasCosecha.Num(), 1);

    BorraMovimiento(m, TipoAlmacen::Cosechas, 1);
    ASSERT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_EQ(m.MovimientosCosecha[2].ProductoMovimientoCosecha, QStringLiteral("B"));
    BorraMovimiento(m, TipoAlmacen::Cosechas, 9);   // past the end: nothing
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
}

TEST(AlmacenMovimientos, LlenoSeRechaza)
{
    Entorno e;
    e.m->MovimientosAlmacen.Redimensiona(Tabla<MovimientoAlmacen>::MaxFilas);
    EXPECT_FALSE(AgregaMovimiento(*e.m, TipoAlmacen::MateriasPrimas, {0, QStringLiteral("X"), 1, 1, true, {}}));
    EXPECT_EQ(e.m->MovimientosAlmacen.Num(), Tabla<MovimientoAlmacen>::MaxFilas);
}

} // namespace prueba_almacen_movimientos_test
