// Large buffers of the file reader and the in-memory writer, and large
// blocks of the tables' allocator, lie in memory advised for 2 MiB pages, and
// carry their bytes unchanged.

#include "base/fichero.h"
#include "base/paginas_grandes.h"
#include "core/items.h"
#include "support/paginas_proceso.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace prueba_paginas_grandes_test {

namespace {

// 6 MiB that no run of equal pages could hide a misplaced copy in.
QByteArray BytesDePrueba()
{
    QByteArray b(6 << 20, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return b;
}

} // namespace

TEST(PaginasGrandes, ElFicheroLeidoVaEnPaginasGrandesYTalCual)
{
    if (!SistemaConPaginasGrandes())
        GTEST_SKIP() << "este sistema no da páginas de 2 MiB";
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.bin"));
    const QByteArray bytes = BytesDePrueba();
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray leidos;
    ASSERT_TRUE(LeeFicheroEntero(ruta, leidos));
    EXPECT_TRUE(EnPaginasGrandes(leidos.constData() + leidos.size() / 2));
    EXPECT_EQ(leidos, bytes);
}

TEST(PaginasGrandes, LoEscritoEnMemoriaVaEnPaginasGrandesYTalCual)
{
    if (!SistemaConPaginasGrandes())
        GTEST_SKIP() << "este sistema no da páginas de 2 MiB";
    const QByteArray bytes = BytesDePrueba();
    EscritorBinario e;
    for (qsizetype i = 0; i < bytes.size(); i += 4)
        e.item(qFromUnaligned<qint32>(bytes.constData() + i));
    const QByteArray& escritos = e.Datos();
    EXPECT_TRUE(EnPaginasGrandes(escritos.constData() + escritos.size() / 2));
    EXPECT_EQ(escritos, bytes);
}

// A block of a large page or more starts on one: all its whole large pages
// lie in advised memory, from its first byte on, however the heap stood
// (unaligned, a block under 4 MiB might hold no large page at all).
TEST(PaginasGrandes, UnBloqueGrandeEmpiezaEnUnaPaginaGrande)
{
    if (!SistemaConPaginasGrandes())
        GTEST_SKIP() << "este sistema no da páginas de 2 MiB";
    constexpr size_t kPagina = size_t(2) << 20;
    for (size_t bytes : {kPagina, 3 * kPagina + 5, 6 * kPagina}) {
        std::vector<char, AsignadorPaginasGrandes<char>> v(bytes, 'x');
        const size_t enteras = bytes / kPagina * kPagina;
        EXPECT_EQ(reinterpret_cast<quintptr>(v.data()) % kPagina, 0u) << bytes;
        EXPECT_TRUE(EnPaginasGrandes(v.data())) << bytes;
        EXPECT_TRUE(EnPaginasGrandes(v.data() + enteras - 1)) << bytes;
        EXPECT_EQ(v[bytes - 1], 'x');
    }
}

} // namespace prueba_paginas_grandes_test
