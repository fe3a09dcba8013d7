#include "platform/rejilla.h"

#include <gtest/gtest.h>

namespace prueba_rejilla_test {

TEST(Rejilla, CabeceraEnLaFilaCeroYCeldasPorFilaYColumna)
{
    Rejilla r;
    r.EstableceTexto(0, 0, QStringLiteral("Nombre"));
    r.EstableceTexto(0, 1, QStringLiteral("Superficie"));
    r.EstableceTexto(2, 1, QStringLiteral(" 1.5"));
    EXPECT_EQ(r.Filas(), 3);
    EXPECT_EQ(r.Columnas(), 2);
    EXPECT_EQ(r.Texto(0, 1), QStringLiteral("Superficie"));
    EXPECT_EQ(r.Texto(2, 1), QStringLiteral(" 1.5"));
    EXPECT_EQ(r.Texto(1, 0), QString());

    r.ColorFila(2, QColor(192, 255, 192));
    EXPECT_EQ(r.ColorDeFila(2), QColor(192, 255, 192));
    r.TachaFila(1, true);
    EXPECT_TRUE(r.Tachada(1, 1));

    r.AjustaAnchos();
    EXPECT_GE(r.columnWidth(1), 10 * 6);

    r.Limpia();
    EXPECT_EQ(r.Filas(), 1);
    EXPECT_EQ(r.Texto(0, 0), QString());
}

// Rows and columns cut off by a smaller grid are gone: grown back they are
// empty and uncoloured, and the function of an on-demand fill is never asked
// for rows past the grid (its list may have shrunk with it).
TEST(Rejilla, FilasYColumnasQuitadasVuelvenVacias)
{
    Rejilla r;
    r.EstableceColumnas(2);
    int filaMayor = 0;
    r.EstableceTextos(5, [&filaMayor](int fila, int columna) {
        filaMayor = qMax(filaMayor, fila);
        return QStringLiteral("%1.%2").arg(fila).arg(columna);
    });
    r.EstableceTexto(4, 1, QStringLiteral("escrita"));
    r.ColorFila(4, QColor(192, 255, 192));
    r.FijaAspecto();

    r.EstableceFilas(3);
    filaMayor = 0;
    EXPECT_EQ(r.Texto(2, 1), QStringLiteral("2.1"));
    EXPECT_EQ(r.Texto(4, 0), QString());
    EXPECT_LE(filaMayor, 2);

    r.EstableceFilas(7);
    r.DevuelveAspecto();
    for (int fila = 3; fila <= 6; ++fila)
        for (int columna = 0; columna < 2; ++columna) {
            EXPECT_EQ(r.Texto(fila, columna), QString()) << fila << "," << columna;
            EXPECT_FALSE(r.ColorDeCelda(fila, columna).isValid()) << fila << "," << columna;
        }
    EXPECT_LE(filaMayor, 2);

    // Columns too.
    r.ColorCelda(1, 1, QColor(255, 255, 192));
    r.FijaAspecto();
    r.EstableceColumnas(1);
    r.EstableceColumnas(2);
    r.DevuelveAspecto();
    EXPECT_FALSE(r.ColorDeCelda(1, 1).isValid());
}

}  // namespace prueba_rejilla_test
