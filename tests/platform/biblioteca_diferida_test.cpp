// The libraries loaded by their first use: a table is made only when the
// library and every function of it are found; otherwise the command that
// needed it is told, and nothing is called.

#include "platform/biblioteca_diferida.h"

#include <gtest/gtest.h>

#include <cstring>

// Declared only, so that a table can name a function no library has.
extern "C" int labrantis_funcion_que_no_existe(int);

namespace prueba_biblioteca_diferida_test {

namespace {

#define FUNCIONES_PRUEBA_C(X) X(strlen) X(strcmp)
LABRANTIS_TABLA_DIFERIDA(TablaC, FUNCIONES_PRUEBA_C)
#undef FUNCIONES_PRUEBA_C

#define FUNCIONES_PRUEBA_FALTA(X) X(strlen) X(labrantis_funcion_que_no_existe)
LABRANTIS_TABLA_DIFERIDA(TablaConFalta, FUNCIONES_PRUEBA_FALTA)
#undef FUNCIONES_PRUEBA_FALTA

#define FUNCIONES_PRUEBA_OTRA(X) X(strlen)
LABRANTIS_TABLA_DIFERIDA(TablaSinBiblioteca, FUNCIONES_PRUEBA_OTRA)
#undef FUNCIONES_PRUEBA_OTRA

} // namespace

TEST(BibliotecaDiferida, LaTablaLlamaALasFuncionesDeLaBiblioteca)
{
    const TablaC* c = CargaTabla<TablaC>("libc.so.6");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->strlen("abcd"), 4u);
    EXPECT_LT(c->strcmp("a", "b"), 0);
    // Asked again, the same table.
    EXPECT_EQ(CargaTabla<TablaC>("libc.so.6"), c);
}

TEST(BibliotecaDiferida, SinUnaFuncionOSinLaBibliotecaNoHayTabla)
{
    EXPECT_EQ(CargaTabla<TablaConFalta>("libc.so.6"), nullptr);
    EXPECT_EQ(AbreBibliotecaDiferida("libno-existe-labrantis.so.7"), nullptr);
    EXPECT_EQ(CargaTabla<TablaSinBiblioteca>("libno-existe-labrantis.so.7"), nullptr);
    EXPECT_EQ(TextoFaltaBiblioteca("libzip.so.4"), QStringLiteral("falta la biblioteca libzip.so.4"));
}

} // namespace prueba_biblioteca_diferida_test
