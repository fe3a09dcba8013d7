// The records of each group of a grouped list, found by name: each group's
// in table order, two groups of one name sharing them, a record of no group
// in none but among those of no group, and the grouped rows made from them.

#include "ventanas/filas_lista.h"
#include "ventanas/registros_por_grupo.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace prueba_registros_por_grupo_test {

namespace {

std::vector<int> Vector(std::span<const int> s)
{
    return {s.begin(), s.end()};
}

RegistrosPorGrupo De(const QStringList& grupos, const QStringList& registros)
{
    return RegistrosPorGrupo(
        int(grupos.size()), [&](int k) -> const QString& { return grupos[k - 1]; }, int(registros.size()),
        [&](int j) -> const QString& { return registros[j - 1]; });
}

} // namespace

TEST(RegistrosPorGrupo, CadaGrupoConLosSuyosEnOrden)
{
    // Names compared exactly: "poda" is no "Poda"; an empty name is a name.
    const QStringList grupos = {"Poda", "Riego", "Poda", "Vacío", ""};
    const QStringList registros = {"Riego", "Poda", "Antiguo", "poda", "Poda", "", "Riego"};
    const RegistrosPorGrupo r = De(grupos, registros);
    const std::vector<std::vector<int>> esperados = {{2, 5}, {1, 7}, {2, 5}, {}, {6}};
    for (int k = 1; k <= int(grupos.size()); ++k)
        EXPECT_EQ(Vector(r.De(k)), esperados[size_t(k - 1)]) << k;
    EXPECT_TRUE(r.De(0).empty());
    EXPECT_TRUE(r.De(6).empty());
    // "Antiguo" and "poda" name no group.
    EXPECT_EQ(Vector(r.SinGrupo()), (std::vector<int>{3, 4}));

    // Heading, records numbered within the group, a blank row between
    // groups; the group without records counts its two rows at the end.
    const std::vector<FilaTabla> filas = FilasAgrupadasDe(int(grupos.size()), [&](int k) { return r.De(k); });
    std::vector<std::vector<int>> vistas;
    for (const FilaTabla& f : filas)
        vistas.push_back({f.registro, f.numero});
    const std::vector<std::vector<int>> esperadas = {{0, 1}, {2, 1}, {5, 2}, {0, 0}, {0, 2}, {1, 1}, {7, 2},
                                                     {0, 0}, {0, 3}, {2, 1}, {5, 2}, {0, 0}, {0, 5}, {6, 1},
                                                     {0, 0}, {0, 0}};
    EXPECT_EQ(vistas, esperadas);
}

TEST(RegistrosPorGrupo, SinGruposNiRegistros)
{
    EXPECT_TRUE(De({}, {"Poda"}).De(1).empty());
    EXPECT_EQ(Vector(De({}, {"Poda", ""}).SinGrupo()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(De({"Poda"}, {}).De(1).empty());
    EXPECT_TRUE(De({"Poda"}, {}).SinGrupo().empty());
}

// Thousands of names, many sharing a bucket of the table: each record still
// reaches its own group, and every group of a repeated name the same ones.
TEST(RegistrosPorGrupo, MilesDeNombres)
{
    QStringList grupos, registros;
    for (int k = 1; k <= 20000; ++k)
        grupos << QStringLiteral("G%1").arg(k % 15000);
    for (int j = 1; j <= 30000; ++j)
        registros << QStringLiteral("G%1").arg((j * 7) % 16000);
    const RegistrosPorGrupo r = De(grupos, registros);
    for (int k : {1, 2, 14999, 15000, 15001, 20000}) {
        std::vector<int> suyos;
        for (int j = 1; j <= int(registros.size()); ++j)
            if (registros[j - 1] == grupos[k - 1])
                suyos.push_back(j);
        EXPECT_EQ(Vector(r.De(k)), suyos) << k;
    }
}

} // namespace prueba_registros_por_grupo_test
