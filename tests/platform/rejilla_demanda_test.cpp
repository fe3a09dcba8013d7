#include "platform/rejilla.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

#include <algorithm>

namespace prueba_rejilla_demanda_test {

namespace {

// A grid of 3 columns whose 10 000 data rows come from a function that
// notes every cell it is asked for.
struct RejillaGrande {
    Rejilla r;
    QSet<int> filasPedidas;
    int llamadas = 0;

    RejillaGrande()
    {
        r.EstableceColumnas(3);
        r.EstableceTextos(10000, [this](int fila, int columna) {
            ++llamadas;
            filasPedidas.insert(fila);
            return QStringLiteral("%1,%2").arg(fila).arg(columna);
        });
    }
    void Muestra()
    {
        r.resize(400, 300);
        r.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
        filasPedidas.clear();
        llamadas = 0;
        r.viewport()->repaint();
    }
};

} // namespace

TEST(RejillaBajoDemanda, LasFilasDeLaFuncionSeLeenComoEscritasYLoEscritoGana)
{
    RejillaGrande g;
    EXPECT_EQ(g.r.Filas(), 10001);
    EXPECT_EQ(g.llamadas, 0) << "a fill asks for no text";
    EXPECT_EQ(g.r.Texto(5000, 2), QStringLiteral("5000,2"));
    g.r.EstableceTexto(7, 1, QStringLiteral("escrito"));
    EXPECT_EQ(g.r.Texto(7, 1), QStringLiteral("escrito"));
    EXPECT_EQ(g.r.Texto(7, 0), QStringLiteral("7,0"));
    g.r.EstableceTexto(8, 1, QString());
    EXPECT_EQ(g.r.Texto(8, 1), QString()) << "a cell written empty stays empty";

    g.r.LimpiaTextos();
    EXPECT_EQ(g.r.Filas(), 10001) << "the rows stay";
    EXPECT_EQ(g.r.Texto(5000, 2), QString());
    EXPECT_EQ(g.r.Texto(7, 1), QString());
}

TEST(RejillaBajoDemanda, PintarPideSoloLasFilasQueSeVen)
{
    RejillaGrande g;
    g.Muestra();
    const int caben = g.r.FilasQueCaben();
    EXPECT_FALSE(g.filasPedidas.isEmpty());
    EXPECT_LE(g.filasPedidas.size(), caben + 2);
    EXPECT_LE(*std::max_element(g.filasPedidas.cbegin(), g.filasPedidas.cend()), caben + 2);

    g.filasPedidas.clear();
    g.r.MuestraArriba(9000);
    g.r.viewport()->repaint();
    EXPECT_TRUE(g.filasPedidas.contains(9000));
    EXPECT_GE(*std::min_element(g.filasPedidas.cbegin(), g.filasPedidas.cend()), 9000);
    EXPECT_LE(g.filasPedidas.size(), caben + 2);
}

TEST(RejillaBajoDemanda, LosAnchosCrecenConLosTextosDeLaFuncion)
{
    Rejilla r;
    r.EstableceColumnas(2);
    r.AnchoColumna(0, 900);
    r.AnchoColumna(1, 900);
    // 40 characters at 90 twips each: 3600 twips, 240 pixels.
    r.EstableceTextos(500, [](int fila, int columna) {
        return columna == 1 && fila == 321 ? QString(40, QLatin1Char('x')) : QStringLiteral("x");
    });
    r.EnsanchaColumna(0, 1000);
    r.EnsanchaColumna(1, 1000);
    EXPECT_EQ(r.columnWidth(0), 60);
    EXPECT_EQ(r.columnWidth(1), 240);
}

} // namespace prueba_rejilla_demanda_test
