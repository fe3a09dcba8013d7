#pragma once
// What the other folders may call of the income and expense book: the rules
// every writer of the book keeps (the kinds of entry, the two legs of a
// transfer, which entries the invoice windows keep, the one way entries are
// removed) and, later, its windows. Everything else in src/book is the
// book's own.

#include "core/importes.h"

#include <QString>

#include <functional>
#include <optional>

struct Apunte;
struct Modelo;
class QColor;
class QDialog;
class QWidget;

// The register of the current holding's book, modeless and maximised over
// the main window `principal`; an open one comes forward and lists again.
QWidget* AbreGastosIngresos(Modelo& m, QWidget* principal);

// The entry editor on book row `fila`, view-only, modeless at the lower
// right corner; nothing it shows is written. A row the book does not have
// opens nothing.
QDialog* AbreApunteSoloVista(Modelo& m, int fila, QWidget* padre);

// The income entry of a harvest sales invoice: the book grows by one row
// with the date, notes, recipient, price, quantity and rate of `datos`, as
// an income (at the sales rate when `datos` has no price × quantity), and
// the entry editor opens on it modeless, deleted when closed, for the user
// to give the rest. `alAceptar` runs once the entry
// is stored in "GI "; Cancel, the close box, an Accept with quantity 0 and
// another holding or campaign remove the row again. nullptr, having said
// why, when an entry editor is open already or the book is full.
QDialog* AbreApunteIngreso(Modelo& m, const Apunte& datos, std::function<void()> alAceptar, QWidget* padre);

// The colours of the book's listings, the movement filter's too: a row's
// background, and the amounts that leave (red) and that come in (green).
QColor FondoListado();     // light green
QColor FondoPendiente();   // light yellow, a pending entry
QColor RojoListado();
QColor VerdeListado();

// The four kinds of entry.
enum class ClaseApunte { Gasto, Ingreso, Origen, Destino };
ClaseApunte ClaseDe(const Apunte& a);
bool EsPierna(const Apunte& a);
// The figure an entry shows in the register's and the movement filter's
// columns 3 to 6 (quantity, price, base, tax), to the cent; none for a
// transfer leg, which moves an amount only, or for another column.
std::optional<double> CifraColumnaApunte(const Apunte& a, int columna);
// The account an entry belongs to: the destination account for the leg
// that reaches it, the origin account for every other entry.
QString CuentaDeApunte(const Apunte& a);

// True when the book can take `filas` more rows (a transfer needs two,
// checked before either is added).
bool CabenApuntes(const Modelo& m, int filas);
// Adds one empty row and gives its number: at the end, or, while an entry
// editor holds rows at the end for a new entry not accepted yet, just
// before them (they move down one, and the editor with them), so that the
// rows held stay last and out of "GI ". 0, adding nothing, when the book
// holds as many rows as its file can.
int AñadeApunte(Modelo& m);
// The message that refuses a row past the book's limit.
const char* MensajeLibroLleno();

// The other leg of the transfer leg at row `fila`: the next row for an
// origin leg, the previous for a destination leg, when that row is a leg of
// the other direction with the same date, amount and accounts as `como`
// (the leg as it was before an edit). 0 when there is none: the row stands
// alone.
int OtraPierna(const Modelo& m, int fila, const Apunte& como);
int OtraPierna(const Modelo& m, int fila);

// True when the entry at row `fila` belongs to the invoice windows, not to
// the entry editor.
bool ApunteDeFacturas(const Modelo& m, int fila);

// The total an expense or income stores: the total its figures make
// (core/importes.h), base plus tax to the cent, as a Single. The figures
// shown come from the price, quantity and rate, not from it.
float TotalDeApunte(float precio, float cantidad, float iva);

// An entry's amount as every listing of the book shows it and every balance
// runs, in cents: its total, a leg's the amount moved (ImporteMovidoApunte,
// core/importes.h); negative for what goes out, an expense or a transfer's
// origin leg.
Centimos ImporteConSigno(const Apunte& a);

// A promissory note marked automatic whose due date is before `hoy`: it is
// no longer pending, whatever its pending mark says.
bool PagareAutomaticoVencido(const Apunte& a, double hoy);

// Pending promissory notes marked automatic whose due date is before `hoy`
// stop being pending. Returns how many changed; the book is marked changed
// when any did. Nothing is written.
int VenceApuntesAutomaticos(Modelo& m, double hoy);

// Removes the entry at row `fila` and, for a transfer leg, its other leg.
// What points into the book by row follows: the invoice lines' links to
// later entries are lowered, a link to a removed entry becomes 0, and the
// bound of the old entries is lowered by the removed rows at or below it.
// The book, each invoice file whose links changed and, when the bound
// moved, the general settings are written.
struct ApuntesQuitados {
    int filas = 0;          // rows removed: 0, 1 or 2
    bool grabado = true;    // every file written
};
ApuntesQuitados QuitaApunte(Modelo& m, int fila);
