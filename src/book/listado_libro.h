#pragma once
// The register's listings of the book: which entries each listing takes,
// the row map, the running balance and the totals made in one pass, and the
// cell texts and colours the grid asks for when it shows a row.

#include "book/book.h"
#include "core/importes.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"

#include <QColor>
#include <QString>

#include <vector>

struct Apunte;
struct Modelo;

// The nine kinds of listing; each lists the whole book or, with a campaign
// chosen, that campaign's entries only.
enum class ClaseListado {
    Todos,                     // every entry, transfer legs included
    GastosEIngresos,           // quantity above 0
    SinTransferencias,         // quantity above 0, no transfer leg
    Cuenta,                    // the account's entries and the legs that leave or reach it
    CuentaSinTransferencias,   // the account's entries, no transfer leg
    Ingresos,
    Gastos,
    IngresosCuenta,
    GastosCuenta,
    Generales,                 // the general entries, of every campaign
};

struct FiltroListado {
    ClaseListado clase = ClaseListado::Todos;
    QString cuenta;     // the chosen account, compared exactly
    int campaña = 0;    // 0: every campaign
};

// How a listed row shows its entry: whole, or as a transfer leg leaving or
// reaching the chosen account (date, subcategory, amount and account only).
enum class VistaFila { Entera, SaleDeCuenta, EntraEnCuenta };

struct FilaListada {
    Centimos total = 0;  // the signed amount of the row
    Centimos saldo = 0;  // the running balance after the row
    VistaFila vista = VistaFila::Entera;
};

struct Listado {
    MapaFilas mapa;                  // grid row → book row
    std::vector<FilaListada> filas;  // grid row r is filas[r - 1]
    // The sums of the rows' amounts as shown: the incomes, and the
    // expenses as a positive sum.
    Centimos ingresos = 0;
    Centimos gastos = 0;
    // The last sheet row + 1 of the export's formatted ranges; 0 when the
    // listing leaves it as it was.
    int filaFinal = 0;
};

// True when the listing takes the entry, and how its row shows it.
bool TomaApunte(const FiltroListado& f, const Apunte& a, VistaFila* vista = nullptr);

// Lists the book: every entry taken, in book order. The grid row → entry
// map is the listing's own: a listing writes nothing into the book.
Listado ListaApuntes(const Modelo& m, const FiltroListado& f);

constexpr int kColumnasListado = 18;
// Titles and widths (twips) of the grid's columns; the tax column is named
// after the tax, and untitled for another name.
QString TituloColumnaListado(int columna, const QString& nombreImpuesto);
int AnchoColumnaListado(int columna);
Qt::Alignment AlineacionColumnaListado(int columna);

// The text and colours of grid row `fila` (1 …), column `columna`.
QString TextoCeldaListado(const Modelo& m, const Listado& l, int fila, int columna);
Rejilla::ColoresCelda ColoresCeldaListado(const Modelo& m, const Listado& l, int fila, int columna);

// The amount columns, from the quantity to the running balance: each
// widens to its widest figure, which the listing's figures give without the
// text of every row being written (ExtremosImporte, platform/ancho_cifras.h).
constexpr int kPrimeraCifraListado = 3;
constexpr int kUltimaCifraListado = 8;
// The widest texts amount column `columna` shows among the listing's rows.
QStringList CifrasMasAnchasListado(const Modelo& m, const Listado& l, int columna);

// The three labels under the grid: income, expense (negative), and the
// balance, their difference, coloured by its sign; a total of 0 leaves its
// label empty.
struct TotalesListado {
    QString ingresos;
    QString gastos;
    QString saldo;
    QColor colorSaldo;
};
TotalesListado TextosTotales(Centimos ingresos, Centimos gastos);
