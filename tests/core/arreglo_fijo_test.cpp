#include "core/arreglo_fijo.h"

#include <gtest/gtest.h>

#include <QString>

namespace prueba_arreglo_fijo_test {

namespace {
struct Miembro {
    float superficie = 0;
    QString nombre;
    bool operator==(const Miembro&) const = default;
};
using Miembros = ArregloFijo<Miembro, 101>;
} // namespace

// Every element exists to the code that uses the array: unwritten ones read
// as empty, written ones keep their values, and a reference to one stays
// good while others are reached.
TEST(ArregloFijo, SeUsaComoUnArregloDeTodaSuCapacidad)
{
    Miembros a;
    const Miembros& lectura = a;
    EXPECT_EQ(a.size(), 101u);
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_EQ(lectura[k], Miembro{}) << k;

    Miembro& primero = a[1];
    primero.nombre = QStringLiteral("Haza");
    for (size_t k = 2; k < a.size(); ++k)
        a[k].superficie = float(k);
    primero.superficie = 2.5f;
    EXPECT_EQ(lectura[1], (Miembro{2.5f, QStringLiteral("Haza")}));
    EXPECT_EQ(lectura[100].superficie, 100.0f);
    EXPECT_EQ(lectura[0], Miembro{});

    // Elements shift within the array as in a plain one.
    for (size_t k = 1; k < 100; ++k)
        a[k] = a[k + 1];
    EXPECT_EQ(lectura[1].superficie, 2.0f);
    EXPECT_EQ(lectura[99].superficie, 100.0f);

    a.Vacia(99);
    a.Vacia(0);
    EXPECT_EQ(lectura[99], Miembro{});
    EXPECT_EQ(lectura[0], Miembro{});
}

// A copy is a value of its own, equal to the original until either changes.
TEST(ArregloFijo, LaCopiaEsIndependiente)
{
    Miembros a;
    a[3].nombre = QStringLiteral("Vega");
    Miembros b = a;
    EXPECT_TRUE(b == a);
    b[3].nombre = QStringLiteral("Loma");
    b[60].superficie = 1;
    EXPECT_EQ(a[3].nombre, QStringLiteral("Vega"));
    EXPECT_FALSE(b == a);
    Miembros vacio;
    a = vacio;
    EXPECT_TRUE(a == Miembros{});
    a = b;
    EXPECT_EQ(a[60].superficie, 1.0f);
    EXPECT_TRUE(a == b);
}

} // namespace prueba_arreglo_fijo_test
