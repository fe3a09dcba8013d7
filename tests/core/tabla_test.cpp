#include "core/tabla.h"

#include <gtest/gtest.h>

#include <QString>

namespace prueba_tabla_test {

namespace {
struct Fila {
    qint16 n = 0;
    QString s;
    float x = 0;
};
} // namespace

TEST(Tabla, CreceConFilaVaciaYBorraSubiendoLasSiguientes)
{
    Tabla<Fila> t;
    EXPECT_EQ(t.Num(), 0);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(t.Crece());
        EXPECT_EQ(t[k].n, 0);
        EXPECT_TRUE(t[k].s.isEmpty());
        t[k] = Fila{qint16(k), QString::number(k), float(k)};
    }
    t.Borra(2);
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[1].n, 1);
    EXPECT_EQ(t[2].n, 3);
    EXPECT_EQ(t[2].s, QStringLiteral("3"));
    t.Borra(0);
    t.Borra(3);
    EXPECT_EQ(t.Num(), 2);
    ASSERT_TRUE(t.Crece());
    EXPECT_EQ(t[3].n, 0) << "a row grown after a delete starts empty";
    t.Limpia();
    EXPECT_EQ(t.Num(), 0);
}

TEST(Tabla, NoCreceMasAllaDeLaCuentaDeUnFichero)
{
    Tabla<Fila> t;
    t.Redimensiona(Tabla<Fila>::MaxFilas);
    EXPECT_EQ(t.Num(), 32767);
    EXPECT_FALSE(t.Crece());
    EXPECT_EQ(t.Num(), 32767);
}

TEST(Tabla, RedimensionaConservaLasFilasQueQuedan)
{
    Tabla<Fila> t;
    t.Redimensiona(3);
    t[2].n = 7;
    t.Redimensiona(2);
    EXPECT_EQ(t[2].n, 7);
    t.Redimensiona(-5);
    EXPECT_EQ(t.Num(), 0);
}

}  // namespace prueba_tabla_test
