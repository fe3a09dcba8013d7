#pragma once
// The book summarised by a master: one row per name of the master that
// entries name, in the master's order, with quantity, average price,
// amount, tax and total. Grid and printout read the same rows.

#include "core/importes.h"
#include "platform/rejilla.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;
struct Apunte;
struct Modelo;

enum class ClaseResumen { Categorias, Subcategorias, Fincas, Parcelas, Cultivos, Destinatarios };

// The money of a row is net, incomes less expenses, in every column alike:
// the sums of its entries' base, tax and total as the book shows them
// (core/importes.h), negative where expenses weigh more; so the total is
// the amount plus the tax as the row shows them.
struct FilaResumen {
    QString nombre;
    double cantidad = 0;   // the units the entries move, expenses and incomes alike
    Centimos importe = 0;  // the bases, net
    Centimos iva = 0;      // the taxes, net
    // Column 4: the amount over the quantity, signed as the amount.
    double Precio() const { return cantidad != 0 ? EnEuros(importe) / cantidad : 0; }
    // Columns 5, 6 and 7 as shown.
    double ImporteMostrado() const { return EnEuros(importe); }
    double IvaMostrado() const { return EnEuros(iva); }
    double Total() const { return EnEuros(importe + iva); }
};

struct ResumenLibro {
    ClaseResumen clase = ClaseResumen::Categorias;
    std::vector<FilaResumen> filas;
    // The totals of the entries the rows gather, by kind, so that their
    // difference is the sum of the rows' totals.
    Centimos ingresos = 0;
    Centimos gastos = 0;
};

// The groups' names in the master's order: the plots and crops of the
// campaign open in the program.
QStringList NombresResumen(const Modelo& m, ClaseResumen clase);
// The column of the entry the groups' names are compared with.
QString CampoResumen(const Apunte& a, ClaseResumen clase);

// One pass over the book (with `campaña` ≥ 1, that campaign's entries only).
// A name repeated in the master counts once, on its first row; a group
// whose quantity is not above 0 gets no row.
ResumenLibro ResumeLibro(const Modelo& m, ClaseResumen clase, int campaña);

// The title over grid column 2 once a row is written; empty for the
// subcategories, whose listing title stays.
QString TituloResumen(ClaseResumen clase);

// The texts and colours of grid row `fila` (1 …).
QString TextoCeldaResumen(const ResumenLibro& r, int fila, int columna);
Rejilla::ColoresCelda ColoresCeldaResumen(const ResumenLibro& r, int fila, int columna);

// The summary printed as the grid shows it (made again from the book), in
// portrait on the current printer, its PDF file asked for first when the
// last print dialog chose one; no dialog. The shared totals are left at 0.
// False when nothing was printed (cancelled, or the printer failed: told).
bool ImprimeResumen(QWidget* padre, Modelo& m, ClaseResumen clase, int campaña);
