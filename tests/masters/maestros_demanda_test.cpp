// The lists of the window "Maestros" over thousands of records: a fill makes
// the texts of the rows on screen and measures only its free-text columns; a
// far row is made when it is scrolled to.

#include "apoyo_maestros.h"
#include "support/cronometro.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace prueba_maestros_demanda_test {

namespace {

constexpr int kRegistrosDemanda = 3000;

// One list: its table grown by `n` records (the grouped lists' all under one
// heading), a column it never measures and one it widens to its longest
// text, its grid rows and what column 0 of the last row shows.
struct Caso {
    int seccion;
    const char* grid;
    void (*llena)(Modelo&, int n);
    int columnaFija;
    int columnaMedida;
    int filas;
    const char* ultima;
};

template <auto T>
void Crece(Modelo& m, int n)
{
    for (int k = 0; k < n; ++k)
        (m.*T).Crece();
}

void Subcategorias(Modelo& m, int n)
{
    m.Categorias.Crece();
    m.Categorias.Ultima().NombreCategoria = QStringLiteral("Abonos");
    for (int k = 0; k < n; ++k) {
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().CategoriaSubcategoria = QStringLiteral("Abonos");
    }
}

void Destinatarios(Modelo& m, int n)
{
    m.Grupos.Crece();
    m.Grupos.Ultima().NombreGrupo = QStringLiteral("Proveedores");
    for (int k = 0; k < n; ++k) {
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().GrupoDestinatario = QStringLiteral("Proveedores");
    }
}

} // namespace

TEST(MaestrosBajoDemanda, ElRellenoSoloHaceLasFilasQueSeVenYLasColumnasQueMide)
{
    const int n = kRegistrosDemanda;
    const Caso casos[] = {
        {7, "GridCategorias", Crece<&Modelo::Categorias>, 0, 1, n, " 3000"},
        {8, "GridSubcategorias", Subcategorias, 2, 1, n + 1, "Sub-Categoría nº 3000"},
        {9, "GridDestinatarios", Destinatarios, 2, 1, n + 1, "Nº 3000"},
        {10, "GridFitosanitarios", Crece<&Modelo::Fitosanitarios>, 8, 2, n, " 3000"},
        {11, "GridFertilizantes", Crece<&Modelo::Fertilizantes>, 4, 2, n, " 3000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grid);
        ConMaestros e;
        c.llena(*e.m, n);
        e.Abre(c.seccion);
        Rejilla* g = e.Grid(c.grid);
        ASSERT_TRUE(g->isVisible());
        ASSERT_EQ(g->Filas(), c.filas + 1);
        // A rebuild of the list: nothing painted yet, only the measured
        // column has been read, once a record (a heading is written, not
        // asked for).
        e.v->Seccion(c.seccion - 6)->Reconstruye();
        EXPECT_EQ(g->TextosPedidos(c.columnaFija), 0);
        EXPECT_EQ(g->TextosPedidos(c.columnaMedida), n);

        // Shown with the column in sight: the rows on screen are made.
        QApplication::processEvents();
        g->scrollTo(g->model()->index(g->rowAt(0), c.columnaFija));
        QApplication::processEvents();
        const int caben = g->FilasQueCaben() + 2;
        EXPECT_GT(g->TextosPedidos(c.columnaFija), 0);
        EXPECT_LE(g->TextosPedidos(c.columnaFija), 3 * caben);
        const qint64 antes = g->TextosPedidos(c.columnaFija);
        // The far end of the list, whichever end the fill left in sight.
        const int lejos = g->rowAt(0) > c.filas / 2 ? 1 : c.filas - 5;
        g->scrollTo(g->model()->index(lejos - 1, c.columnaFija), QAbstractItemView::PositionAtTop);
        g->viewport()->repaint();
        EXPECT_GT(g->TextosPedidos(c.columnaFija), antes) << "scrolled to, the far rows are made";
        EXPECT_LE(g->TextosPedidos(c.columnaFija), antes + caben);
        EXPECT_EQ(g->Texto(c.filas, 0), QString::fromUtf8(c.ultima));
    }
}

// At the row limit of both tables, every category with its one
// subcategory: the grouped list puts each under its heading at once, not
// after asking every category about every subcategory.
TEST(MaestrosBajoDemanda, AgrupadasAlLimiteDeFilas)
{
    const int n = 32767;
    ConMaestros e;
    for (int k = 1; k <= n; ++k) {
        e.m->Categorias.Crece();
        e.m->Categorias.Ultima().NombreCategoria = QStringLiteral("Categoría %1").arg(k);
    }
    for (int k = n; k >= 1; --k) {
        e.m->Subcategorias.Crece();
        e.m->Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Sub %1").arg(k);
        e.m->Subcategorias.Ultima().CategoriaSubcategoria = QStringLiteral("Categoría %1").arg(k);
    }
    e.Abre(8);
    // Every subcategory asked of every category, the fault this is for,
    // takes 15 s against 0.06 s, measured with the machine loaded.
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] { e.v->Seccion(2)->Reconstruye(); });
    EXPECT_LT(ms, 1500);
    Rejilla* g = e.Grid("GridSubcategorias");
    // Heading, subcategory, blank row: the last category's subcategory is
    // the first in the table.
    ASSERT_EQ(g->Filas(), 3 * n);
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("Sub 1"));
    EXPECT_EQ(g->Texto(3 * n - 1, 1), QStringLiteral("Sub 32767"));
}

} // namespace prueba_maestros_demanda_test
