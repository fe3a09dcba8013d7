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

}  // namespace prueba_rejilla_test
