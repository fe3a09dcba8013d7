// The notebook's lists over thousands of entries: a fill makes the texts of
// the rows on screen and measures only its free-text columns; a far row is
// made when it is scrolled to, and shows what a written row showed.

#include "cuaderno.h"

#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

#include <QTest>

namespace prueba_secciones_demanda_test {

namespace {

constexpr int kEntradasDemanda = 3000;

// One kind of entry: its table grown by `n` empty entries (the work
// reports all in one group), a column the list never measures and one it
// widens to its longest text, and the number the last row shows there.
struct Caso {
    int tipo;
    void (*llena)(Modelo&, int n);
    int columnaFija;
    int columnaMedida;
    const char* numeroUltima;   // column 0 of the last row, null when it shows no number
};

template <auto T>
void Crece(Modelo& m, int n)
{
    for (int k = 0; k < n; ++k)
        (m.*T).Crece();
}

void CrecePartes(Modelo& m, int n)
{
    m.GruposOperaciones.Crece();
    m.GruposOperaciones.Ultima().NombreGrupoOperaciones = QStringLiteral("Poda");
    for (int k = 0; k < n; ++k) {
        m.Partes.Crece();
        m.Partes.Ultima().GrupoOperacionesParte = QStringLiteral("Poda");
    }
}

} // namespace

TEST(SeccionesCuaderno, ElRellenoSoloHaceLasFilasQueSeVenYLasColumnasQueMide)
{
    const Caso casos[] = {
        {1, Crece<&Modelo::Labores>, 1, 2, "3000"},
        {2, Crece<&Modelo::Tratamientos>, 1, 2, "3000"},
        {3, Crece<&Modelo::Analisis>, 1, 2, " 3000"},
        {4, Crece<&Modelo::Abonados>, 1, 2, "3000"},
        {5, Crece<&Modelo::Riegos>, 1, 2, "3000"},
        {6, Crece<&Modelo::Cosechas>, 1, 2, " 3000"},
        {7, Crece<&Modelo::Revisiones>, 0, 1, nullptr},
        // Grouped: a heading row, then the reports numbered within it.
        {8, CrecePartes, 3, 2, "Nº 3000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ConCampaña e;
        c.llena(*e.m, kEntradasDemanda);
        FormGesCampo* hub = e.AbreCuaderno(ControlesCampo(c.tipo).seccion);
        Rejilla* g = Hijo<Rejilla>(hub, ControlesCampo(c.tipo).grid);
        ASSERT_TRUE(g->isVisible());
        const int filas = c.tipo == 8 ? kEntradasDemanda + 1 : kEntradasDemanda;
        ASSERT_EQ(g->Filas(), filas + 1);
        // A rebuild of the list: nothing painted yet, only the measured
        // column has been read, once a row.
        hub->Seccion(c.tipo)->Reconstruye();
        EXPECT_EQ(g->TextosPedidos(c.columnaFija), 0);
        EXPECT_EQ(g->TextosPedidos(c.columnaMedida), filas);

        const int caben = g->FilasQueCaben() + 2;
        g->viewport()->repaint();
        EXPECT_GT(g->TextosPedidos(c.columnaFija), 0);
        EXPECT_LE(g->TextosPedidos(c.columnaFija), caben);
        const qint64 antes = g->TextosPedidos(c.columnaFija);
        g->MuestraArriba(1);
        g->viewport()->repaint();
        EXPECT_GT(g->TextosPedidos(c.columnaFija), antes) << "scrolled to, the first rows are made";
        EXPECT_LE(g->TextosPedidos(c.columnaFija), antes + caben);
        if (c.numeroUltima) {
            EXPECT_EQ(g->Texto(filas, 0), QString::fromUtf8(c.numeroUltima));
        }
    }
}

} // namespace prueba_secciones_demanda_test
