#pragma once
// The records of each group of a list grouped under headings, where a record
// belongs to every group of the name it gives (recipients to their groups,
// subcategories to their categories, work reports to their groups of
// operations). Each name is looked up once and the records are laid out by
// group in one pass, so that tables at the row limit are grouped at once
// instead of every group being asked about every record.

#include <QHash>
#include <QString>
#include <QStringView>

#include <bit>
#include <span>
#include <vector>

class RegistrosPorGrupo {
public:
    // Groups 1 … `grupos` named `nombreGrupo(k)`, records 1 … `registros`
    // naming theirs `nombreRegistro(j)`; both give a `const QString&` that
    // lives while the constructor runs. Names are compared exactly.
    template <class NombreGrupo, class NombreRegistro>
    RegistrosPorGrupo(int grupos, NombreGrupo nombreGrupo, int registros, NombreRegistro nombreRegistro)
        : primero_(size_t(qMax(grupos, 0)) + 1, 0), inicio_(size_t(qMax(grupos, 0)) + 2, 0)
    {
        grupos = qMax(grupos, 0);
        // The groups by name in a flat table of group numbers (0: free), at
        // most half full; two groups of one name share the first one's
        // records.
        std::vector<QStringView> nombres(size_t(grupos) + 1);
        std::vector<int> cubos(std::bit_ceil(2 * size_t(grupos) + 2), 0);
        const size_t mascara = cubos.size() - 1;
        const size_t semilla = QHashSeed::globalSeed();
        auto cubo = [&](QStringView nombre) -> int& {
            size_t i = qHash(nombre, semilla) & mascara;
            while (cubos[i] != 0 && nombres[size_t(cubos[i])] != nombre)
                i = (i + 1) & mascara;
            return cubos[i];
        };
        for (int k = 1; k <= grupos; ++k) {
            nombres[size_t(k)] = nombreGrupo(k);
            int& c = cubo(nombres[size_t(k)]);
            if (c == 0)
                c = k;
            primero_[size_t(k)] = c;
        }
        std::vector<int> grupoDe(size_t(qMax(registros, 0)) + 1, 0);
        for (int j = 1; j <= registros; ++j) {
            if (const int g = cubo(nombreRegistro(j))) {
                grupoDe[size_t(j)] = g;
                ++inicio_[size_t(g) + 1];
            } else {
                sinGrupo_.push_back(j);
            }
        }
        for (size_t k = 1; k < inicio_.size(); ++k)
            inicio_[k] += inicio_[k - 1];
        // Table order within each group, as the records are visited in order.
        orden_.resize(size_t(inicio_.back()));
        std::vector<int> siguiente(inicio_.begin(), inicio_.end() - 1);
        for (int j = 1; j <= registros; ++j)
            if (const int g = grupoDe[size_t(j)])
                orden_[size_t(siguiente[size_t(g)]++)] = j;
    }

    // The records of group `grupo` in table order.
    std::span<const int> De(int grupo) const
    {
        if (grupo < 1 || size_t(grupo) >= primero_.size())
            return {};
        const size_t g = size_t(primero_[size_t(grupo)]);
        return std::span<const int>(orden_).subspan(size_t(inicio_[g]), size_t(inicio_[g + 1] - inicio_[g]));
    }

    // The records whose name is no group's (an empty one included), in
    // table order.
    std::span<const int> SinGrupo() const { return sinGrupo_; }

private:
    std::vector<int> primero_;   // the first group of each group's name
    std::vector<int> inicio_;    // where each first group's records start in orden_
    std::vector<int> orden_;
    std::vector<int> sinGrupo_;
};
