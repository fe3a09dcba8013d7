#pragma once
// The row map of a list whose grid rows are not its table's rows in order
// (sorted, filtered, grouped under headings, one row per part of a record):
// which record each grid row shows. The grid's cell texts read it whenever a
// row is shown, and every command reads it for the row clicked, so that both
// reach the record the row shows.

#include <utility>
#include <vector>

// A grid row of a list: the record it shows (0: a heading, a blank row or
// an empty one); in a list with one row per part of a record (a plot's
// enclosures), which part (1 …), 0 when the record is one row; in a list
// numbered otherwise than by record (within a group), the number shown.
struct FilaTabla {
    int registro = 0;
    int parte = 0;
    int numero = 0;
};

class MapaFilas {
public:
    MapaFilas() = default;
    explicit MapaFilas(std::vector<FilaTabla> filas) : filas_(std::move(filas)) {}

    // The rows mapped: grid rows 1 … Num().
    int Num() const { return int(filas_.size()); }
    void Vacia() { filas_.clear(); }
    // The next grid row shows `fila`.
    void Agrega(const FilaTabla& fila) { filas_.push_back(fila); }
    // Grid row `filaGrid` (≥ 1) shows `fila`; the rows skipped show nothing.
    void Pon(int filaGrid, const FilaTabla& fila)
    {
        if (filaGrid < 1)
            return;
        if (filaGrid > Num())
            filas_.resize(size_t(filaGrid));
        filas_[size_t(filaGrid - 1)] = fila;
    }
    // The row grid row `filaGrid` shows (none past the map or on a row
    // without a record).
    const FilaTabla* De(int filaGrid) const
    {
        if (filaGrid < 1 || filaGrid > Num() || filas_[size_t(filaGrid - 1)].registro < 1)
            return nullptr;
        return &filas_[size_t(filaGrid - 1)];
    }
    // Grid rows 1 … orden.size() show, in that order, what grid rows
    // orden[0], orden[1] … showed (a sort of the rows shown).
    void Reordena(const std::vector<int>& orden)
    {
        std::vector<FilaTabla> nuevas = filas_;
        for (size_t i = 0; i < orden.size() && i < nuevas.size(); ++i)
            if (orden[i] >= 1 && orden[i] <= Num())
                nuevas[i] = filas_[size_t(orden[i] - 1)];
        filas_ = std::move(nuevas);
    }
    // Grid row `filaGrid` (1 … Num()) as mapped, heading or blank included.
    const FilaTabla& Fila(int filaGrid) const { return filas_[size_t(filaGrid - 1)]; }
    int Registro(int filaGrid) const
    {
        const FilaTabla* f = De(filaGrid);
        return f ? f->registro : 0;
    }

private:
    std::vector<FilaTabla> filas_;
};

// The rows of a list grouped under headings: each group that has records,
// in the groups' order, as its heading (a row without a record that names
// group k in `numero`) and its records in table order, numbered within it,
// with a blank row between groups. A group without records still counts its
// heading and blank row: they are left empty after the list.
//
// `registrosDe(k)` gives the records of group k in table order: a list finds
// them by a name looked up once per record, never by asking every group
// about every record, so that a list at the row limit is drawn at once.
template <class RegistrosDe>
std::vector<FilaTabla> FilasAgrupadasDe(int grupos, RegistrosDe registrosDe)
{
    std::vector<FilaTabla> filas;
    int cuenta = -1;
    for (int k = 1; k <= grupos; ++k) {
        int n = 0;
        for (int j : registrosDe(k)) {
            if (n == 0) {
                if (!filas.empty())
                    filas.push_back({});
                filas.push_back({0, 0, k});
            }
            filas.push_back({j, 0, ++n});
        }
        cuenta += 2 + n;
    }
    if (cuenta > int(filas.size()))
        filas.resize(size_t(cuenta));
    return filas;
}
