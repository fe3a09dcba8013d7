#pragma once
// The movement filter's listings: which book entries one selection takes
// (a farm, plot, crop, recipient, category or subcategory, or the all,
// pending or general entries of every account or of one, over every
// campaign or one), the row map with each row's amount and running
// balance, the totals, and the cell texts and colours the grid asks for.
// The window, its printout and its export all read the same selection
// through the same predicate.

#include "core/importes.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

struct Apunte;
struct HojaCalculo;
struct Modelo;
class QWidget;

enum class ModoFiltro { Todos, Pendientes, Generales };

// The six lists whose pick lists the entries carrying that name.
enum class DimensionFiltro { Ninguna, Finca, Parcela, Cultivo, Destinatario, Categoria, Subcategoria };

struct SeleccionFiltro {
    DimensionFiltro dimension = DimensionFiltro::Ninguna;
    QString valor;                   // the name picked in the dimension's list
    ModoFiltro modo = ModoFiltro::Todos;
    int cuenta = 0;                  // the account's row; 0: every account
    QString nombreCuenta;            // its name, which the entries carry
    std::optional<int> campaña;      // none: every campaign ("Todas")
};

// True when the selection lists entry `a`.
bool TomaMovimiento(const SeleccionFiltro& s, const Apunte& a);

// One listed row: its signed amount and the running balance after it.
struct FilaMovimiento {
    Centimos importe = 0;
    Centimos saldo = 0;
};

struct ListadoMovimientos {
    MapaFilas mapa;                       // grid row → book row
    std::vector<FilaMovimiento> filas;    // grid row r is filas[r - 1]
    // The sums of the rows' amounts as shown; the expenses positive.
    Centimos ingresos = 0;
    Centimos gastos = 0;
    // The rows the grid is grown to before the fill: a dimension listing
    // counts its entries whatever the mode, so a pending one may leave
    // blank rows under its entries.
    int necesarias = 0;
    // The opening balance, shown only by the all-entries listings over
    // every campaign.
    std::optional<Centimos> saldoInicial;
    // The grid row after the last listed row.
    int FilaFinal() const { return mapa.Num() + 1; }
};

// Lists the book for the selection, in book order.
ListadoMovimientos ListaMovimientos(const Modelo& m, const SeleccionFiltro& s);

// The working copy of a printout: the book rows the selection lists, in
// book order, the same rows the grid shows.
std::vector<int> CopiaMovimientos(const Modelo& m, const SeleccionFiltro& s);

// The printed listing of the rows of `copia`, through the print dialog:
// dates, amounts and a running balance; after a confirmation the places,
// crops, recipients and accounts; then the legends of the names cut short.
// `cuenta`, when not empty, names the account in the title. Every row of
// the copy is printed, whatever period an earlier printout left. False
// when nothing was printed.
bool ImprimeListadoMovimientos(QWidget* padre, Modelo& m, const std::vector<int>& copia, const QString& cuenta);

constexpr int kColumnasFiltro = 14;
QString TituloColumnaFiltro(int columna, const QString& nombreImpuesto);
int AnchoColumnaFiltro(int columna);
Qt::Alignment AlineacionColumnaFiltro(int columna);

// The text and colours of grid row `fila` (1 …), column `columna`.
QString TextoCeldaFiltro(const Modelo& m, const ListadoMovimientos& l, int fila, int columna);
// The widest texts amount column `columna` (3 to 8, from the quantity to
// the running balance) shows among the listing's rows, found from their
// figures (ExtremosImporte): each column widens to its widest figure.
QStringList CifrasMasAnchasFiltro(const Modelo& m, const ListadoMovimientos& l, int columna);
Rejilla::ColoresCelda ColoresCeldaFiltro(const Modelo& m, const ListadoMovimientos& l, int fila, int columna);

// The four labels under the grid: every value shown, a zero as zero; the
// opening balance empty when the listing has none. The balance is the sum
// of the three as shown.
struct TotalesFiltro {
    QString ingresos;
    QString gastos;
    QString saldoInicial;
    QString saldo;
    QColor colorSaldo;
};
TotalesFiltro TextosTotalesFiltro(const ListadoMovimientos& l);

// The sheet of the window's export: the grid's cells, the widths and the
// alignments down to `filaFinal`.
HojaCalculo HojaDelFiltro(const Rejilla& grid, int filaFinal);
