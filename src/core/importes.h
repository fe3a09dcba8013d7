#pragma once
// Amounts of the income and expense book, worked out once per entry in
// cents: every window, printout and export that shows an entry's amounts
// takes them from here, and every total is the sum of those cents. The
// printed text of any record's amount, to the cent, comes from here too.

#include <QString>

#include <cstdint>

struct Apunte;

// Whole cents. A sum of the figures of as many entries as a table holds
// still fits, as every figure stays within kMaximoCentimos.
using Centimos = std::int64_t;

// A million million: an entry whose figures reach beyond adds nothing, as
// one that is not a number (a damaged file).
constexpr Centimos kMaximoCentimos = 100'000'000'000'000;

// The three figures of an amount, in cents: the base (price × quantity),
// the tax (the rate of that base) and the total, their sum, so that the
// base and the tax shown always add up to the total shown.
struct Cifras {
    Centimos base = 0;
    Centimos impuesto = 0;
    Centimos total = 0;
};

// The figures of price × quantity at `iva` percent whose total is stored as
// `total`. Each Single is taken as the decimal it was typed as (the
// shortest decimal that reads back as the stored value: 10.205 is 10,205,
// not 10,2049999), and every product is exact. While price × quantity is
// not 0, the base is that product to the cent, the tax the base at the
// rate to the cent (ImpuestoDeBase), the total their sum; the stored total
// is not read, as it may hold the product unrounded or summed in single
// precision (3 × 10,205 at 21 % is 30,62 + 6,43 = 37,05, whatever total
// was stored). An entry without price × quantity has its stored total as
// tax and total, with no base. Every rounding is to the cent, a half away
// from zero. Figures that are not numbers, or that reach beyond
// kMaximoCentimos, are all 0.
Cifras CifrasDeImporte(float precio, float cantidad, float iva, float total);

// The tax at `iva` percent of `base` cents: the rate taken as typed, the
// product exact, rounded once to the cent, a half away from zero; 0 for a
// rate that is not a number or a tax beyond kMaximoCentimos.
Centimos ImpuestoDeBase(Centimos base, float iva);

// An entry's figures as a cost or an income: an expense's or an income's
// from its price, quantity, tax rate and stored total; all 0 for a transfer
// leg, as the total its file holds: a transfer moves money between
// accounts, neither spent nor earned. Unsigned: the entry's kind says
// whether it comes in or goes out.
Cifras CifrasDeApunte(const Apunte& a);

// What an entry moves in or out of its account, unsigned: a transfer leg's
// the amount it moves, any other entry's its total. Only what shows legs
// or runs balances reads it: the book's listings, the movement filter's
// listings and the accounts' balances.
Centimos ImporteMovidoApunte(const Apunte& a);

// The cents of a single value taken as typed (a price, a quantity, an
// opening balance); 0 for what is not a number or reaches beyond
// kMaximoCentimos.
Centimos CentimosDe(float valor);
Centimos CentimosDe(double valor);

// Cents as the amount the texts of amounts take (TextoImporte).
double EnEuros(Centimos c);

// A single value shown to the cent (a price, a quantity): taken as typed
// and rounded once, as the amounts are, so that a price of 10,205 reads
// 10,21 beside an amount of 10,21, not the 10,20 of the single's binary
// value 10,2049999; 0 for what CentimosDe counts 0.
double AlCentimo(float valor);

// An amount of a record (a treatment's cost, an irrigation's, a work
// report's) as the printouts and reports of the notebook write it: the value
// taken as typed and rounded once to the cent, written with its two
// decimals after a "." and no grouping, a blank before it when it is not
// negative as in the program's number text (" 4087.44" for 4087.436,
// " 664.70", " 142.00", "-12.35"); " 0.00" for what is not a number.
QString TextoAlCentimo(float valor);
QString TextoAlCentimo(double valor);
// The same figures without the blank, as a box shows an amount it keeps
// ("1234.50"): a box reads back digits and one point.
QString CifrasAlCentimo(float valor);

// A price per unit as the printouts write it: its figures as typed (the
// program's number text), never fewer than two decimals (" 1.70", " 0.425");
// " 0.00" for what is not a number.
QString TextoPrecio(float valor);

// An amount to the cent, a half away from zero; what is not a number
// counts 0.
double RedondeaCentimos(double valor);
