// The faces the printing routines name, mapped to those installed here.

#include "platform/impresora.h"

#include <gtest/gtest.h>

namespace prueba_familia_impresa_test {

TEST(FamiliaImpresa, CaraInstaladaDeCadaNombre)
{
    const struct {
        const char* nombre;
        const char* cara;
    } casos[] = {
        {"", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},
        {" TAHOMA ", "Liberation Sans"},
        {"courier new", "Liberation Mono"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Perpetua", "Liberation Serif"},
        {"perpetua", "Liberation Serif"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FamiliaImpresa(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.cara)) << c.nombre;
}

} // namespace prueba_familia_impresa_test
