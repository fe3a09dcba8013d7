#pragma once
// The register's working copy of the book: the entries its filters take, in
// book order, sorted by one key for the sorted views and printed by the book
// listing. The copy holds book rows only; what a row shows is read from the
// book, and the register lists again after any change of the book, so no
// copy outlives the entries it names.

#include "book/filtros_registro.h"
#include "book/listado_libro.h"

#include <QString>

#include <vector>

struct Modelo;

// The keys of the five sorted views.
enum class ClaveOrden { Fecha, Cultivo, Subcategoria, Finca, Destinatario };

class CopiaApuntes {
public:
    int Num() const { return int(filas_.size()); }
    // The book row of copy row k (1 … Num()); 0 past the copy.
    int ApunteCopia(int k) const { return k >= 1 && k <= Num() ? filas_[size_t(k - 1)] : 0; }
    void Vacia() { filas_.clear(); }
    // Appends book row n.
    void IgualarCuentas(int n) { filas_.push_back(n); }
    std::vector<int>& Filas() { return filas_; }
    const std::vector<int>& Filas() const { return filas_; }
    // True for the copy of one account: of each of its transfers it holds
    // the leg on the account's side only.
    bool DeUnaCuenta() const { return deUnaCuenta_; }
    void MarcaDeUnaCuenta(bool de) { deUnaCuenta_ = de; }

private:
    std::vector<int> filas_;
    bool deUnaCuenta_ = false;
};

// What the register's state says the copy takes.
struct EstadoCopia {
    bool generales = false;          // the general-entries summary is shown
    int campaña = 0;                 // 0: every campaign
    int cuenta = 0;                  // account list position, 0 "Todas"
    QString nombreCuenta;            // the name of that item
    bool sinTransferencias = false;  // quantity above 0 only
};

enum class ConstructorCopia { Todos, Campaña, Cuenta, CuentaCampaña, Generales };
ConstructorCopia EligeConstructor(const EstadoCopia& e);

// Builds the copy with the builder the state selects, in book order.
CopiaApuntes EligeCopiaApuntes(const Modelo& m, const EstadoCopia& e);

// Ascending by the key; entries of equal key from the latest in the book to
// the earliest. Texts compare by their Windows-1252 codes, case and accents
// included, the empty text first.
void OrdenaCopiaApuntes(const Modelo& m, CopiaApuntes& copia, ClaveOrden clave);

// The listing of a sorted copy: every row ("Ambos"), or only the incomes or
// only the expenses with a quantity and no transfer leg, with a campaign
// chosen only that campaign's rows; grid row r shows the r-th row taken.
// The totals are those of the same entries listed in book order: a leg
// counts in one account's copy, where it leaves or reaches the account, and
// not in the copy of every account, which lists both legs.
Listado ListaCopiaOrdenada(const Modelo& m, const CopiaApuntes& copia, TipoRegistro tipo, int campaña);
