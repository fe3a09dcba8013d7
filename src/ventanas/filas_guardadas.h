#pragma once
// A table as it is stored while record editors are open on it. An editor's
// controls write into its row as the user types, and a new entry (or a copy)
// is a row grown at the table's end before its editor opens: none of it is
// stored until Accept. The lists of a hub read their table through here, so
// that a hub refreshed meanwhile (for a record a "+" of the editor stored)
// lists the table without the new row and with the edited row as it was when
// its editor opened; the entry shows once it is accepted.

#include "core/tabla.h"

#include <vector>

namespace Ventanas {

// What an open record editor holds of a table: the editor's row number (it
// follows the row), whether the row is new, and for a row it edits the row
// as stored, its snapshot.
struct FilaEnEdicion {
    const void* tabla = nullptr;
    const int* fila = nullptr;
    bool nueva = false;
    const void* guardada = nullptr;
};

// Told by the record editor: from its opening until it stores its row or
// closes. An entry is known by its row number's address.
void AbreFilaEnEdicion(const FilaEnEdicion& f);
void CierraFilaEnEdicion(const int* fila);
// Every row open in an editor, in the order the editors opened.
const std::vector<FilaEnEdicion>& FilasEnEdicion();

} // namespace Ventanas

// The rows of table T as stored: the rows from the first new row an editor
// holds on are left out (rows are added at the table's end: the editor's new
// row is the last of a hub's table while its modal editor is open; a row
// another window adds after it meanwhile is left out with it), and a row an
// editor edits reads as its snapshot. Row numbers are the table's own. Made
// where it is read: it holds nothing of the editors, which open and close
// between two reads.
template <class T>
class FilasGuardadas {
public:
    explicit FilasGuardadas(const Tabla<T>& tabla) : t_(tabla), num_(tabla.Num())
    {
        for (const Ventanas::FilaEnEdicion& f : Ventanas::FilasEnEdicion())
            if (f.tabla == &t_ && f.nueva && *f.fila >= 1 && *f.fila <= num_)
                num_ = *f.fila - 1;
    }

    int Num() const { return num_; }

    // Row k (1 … Num()) as stored.
    const T& operator[](int k) const
    {
        for (const Ventanas::FilaEnEdicion& f : Ventanas::FilasEnEdicion())
            if (f.tabla == &t_ && !f.nueva && *f.fila == k && f.guardada)
                return *static_cast<const T*>(f.guardada);
        return t_[k];
    }

private:
    const Tabla<T>& t_;
    int num_;
};
