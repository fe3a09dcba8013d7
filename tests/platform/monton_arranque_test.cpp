// The start's heap: once it is prepared, the blocks the main window's first
// paint asks for come from the heap, in memory the system was asked to back
// with 2 MiB pages, and hold what is written to them.

#include "platform/monton_arranque.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace prueba_monton_arranque_test {

namespace {

// The flags of the mapping that holds `direccion`, from /proc/self/smaps.
QString FlagsDeLaRegion(const void* direccion)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto buscada = reinterpret_cast<std::uintptr_t>(direccion);
    bool dentro = false;
    for (const QByteArray& linea : smaps.readAll().split('\n')) {
        const int guion = linea.indexOf('-');
        const int espacio = linea.indexOf(' ');
        if (guion > 0 && espacio > guion) {
            bool bien1 = false, bien2 = false;
            const auto desde = linea.left(guion).toULongLong(&bien1, 16);
            const auto hasta = linea.mid(guion + 1, espacio - guion - 1).toULongLong(&bien2, 16);
            if (bien1 && bien2) {
                dentro = buscada >= desde && buscada < hasta;
                continue;
            }
        }
        if (dentro && linea.startsWith("VmFlags:"))
            return QString::fromLatin1(linea.mid(8)).trimmed();
    }
    return {};
}

bool SistemaConPaginasGrandes()
{
    QFile modo(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return modo.open(QIODevice::ReadOnly) && !modo.readAll().contains("[never]");
}

} // namespace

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
        if (FlagsDeLaRegion(b + kBloque / 2).split(QLatin1Char(' ')).contains(QStringLiteral("hg")))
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
