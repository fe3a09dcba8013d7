// The start's heap: once it is prepared, the blocks the main window's first
// paint asks for come from the heap, in memory the system was asked to back
// with 2 MiB pages, and hold what is written to them.

#include "platform/monton_arranque.h"
#include "support/paginas_proceso.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace prueba_monton_arranque_test {

TEST(MontonArranque, LoQuePideLaVentanaSaleDelMontonEnPaginasGrandes)
{
    if (!SistemaConPaginasGrandes())
        GTEST_SKIP() << "este sistema no da páginas de 2 MiB";
    MontonArranqueEnPaginasGrandes();
    // What the window's first paint asks for, in blocks of 1 MiB: most of
    // it in memory advised for 2 MiB pages, and each block keeps its bytes.
    constexpr std::size_t kBloque = 1u << 20;
    std::vector<unsigned char*> bloques;
    std::size_t enGrandes = 0;
    for (int i = 0; i < 6; ++i) {
        auto* b = static_cast<unsigned char*>(std::malloc(kBloque));
        ASSERT_NE(b, nullptr);
        std::memset(b, 0x40 + i, kBloque);
        if (EnPaginasGrandes(b + kBloque / 2))
            enGrandes += kBloque;
        bloques.push_back(b);
    }
    EXPECT_GE(enGrandes, 4 * kBloque);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bloques[i][0], 0x40 + i);
        EXPECT_EQ(bloques[i][kBloque - 1], 0x40 + i);
        std::free(bloques[i]);
    }
}

} // namespace prueba_monton_arranque_test
