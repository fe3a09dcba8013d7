#pragma once
// What one crop cost: the three lists of the crop cost sheet (the holding's
// general expenses, of which the crop bears its surface share; the expenses
// booked to the crop; the costs of its notebook and work-report rows), the
// depreciation instalments fallen due among the first two, the totals, and
// the final listing of the crop's expenses and income. Pure: the window
// shows what these give.
//
// A row the user strikes out keeps a mark that belongs to its entry (see
// core/ficheros/operaciones_historial.h): the book entry's position for the
// first two lists, the notebook row's position across the ten tables for
// the third. Instalment rows have no mark and are never struck out.

#include "base/textos.h"
#include "core/importes.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

template <class T>
class Tabla;
struct Modelo;

enum class ListaHoja { Generales = 0, Comunes = 1, Operaciones = 2 };

// One row of a list, and the line of the summary it gives.
struct LineaHoja {
    // Nº: the book entry's position, the operation's running number, or
    // NumApuntes + 1 + k for instalment k (so investments repeat numbers).
    int numero = 0;
    double fecha = 0;
    QString concepto;    // the subcategory, the investment or the operation's text
    QString categoria;   // "Amortizaciones" for an instalment; empty for an operation
    QString finca;
    double importe = 0;  // to the cent, negative: an expense
    int marca = 0;       // the mark's position in its list; 0 for an instalment
};

// One investment's instalments in a list: their rows are made when asked
// for, as a list of every campaign at the row limits holds half a million.
struct CuotasLista {
    int amortizacion = 0;   // its row in the investments
    int primera = 0;        // k of its first instalment listed
    int cuantas = 0;
    int hasta = 0;          // the list's instalment rows up to its last
    // Each instalment as its row shows it, to the cent: the ordinary one,
    // and the investment's last when it is among them (what is left of
    // the value).
    Centimos ordinaria = 0;
    Centimos ultima = 0;
    bool conUltima = false;
};

struct ListaCostes {
    // The rows that come from the book or the notebook; instalments follow.
    std::vector<LineaHoja> filas;
    std::vector<CuotasLista> cuotas;
    int numeroCuotas = 0;   // Nº of instalment 0: NumApuntes + 1 at the fill
    int filasMarcables = 0;
    // The costs of the rows not struck out as they show them, positive,
    // added in cents.
    Centimos total = 0;

    // Every row: the book's or notebook's, then the instalments'.
    int NumFilas() const { return int(filas.size()) + (cuotas.empty() ? 0 : cuotas.back().hasta); }
    // Row r (1 … NumFilas) as the list shows it, over the tables it was
    // filled from.
    LineaHoja Fila(const Modelo& m, int r) const;
    // The instalment rows in order, each as Fila gives it, handed to `fila`:
    // a walk over hundreds of thousands without finding each one's
    // investment again.
    void FilasCuotas(const Modelo& m, const std::function<void(LineaHoja&&)>& fila) const;
    // The share `porcentaje` of the rows not struck out, positive: the sum
    // of each row's share as the listing shows it (ParteDeFila), an
    // investment's equal instalments counted together.
    Centimos Parte(const Modelo& m, ListaHoja lista, float porcentaje) const;
};

// A row's share `porcentaje` of its amount, to the cent, as the final
// listing shows it.
Centimos ParteDeFila(double importe, float porcentaje);

// What the sheet is drawn up for.
struct SeleccionCostes {
    QString cultivo;          // compared exactly, case and blanks counting
    int filtro = 0;           // 0 every campaign ("Todas"), k campaign k of the holding
    float porcentaje = 0;     // the crop's share of the cropped surface, in percent
    double hoy = 0;
};

// The marks of one list, as the model keeps them.
Tabla<qint16>& MarcasHoja(Modelo& m, ListaHoja lista);
const Tabla<qint16>& MarcasHoja(const Modelo& m, ListaHoja lista);
// Whether a row is struck out: its mark is set. An instalment never is.
bool Excluida(const Modelo& m, ListaHoja lista, const LineaHoja& l);
// Whether a row can be struck out: it has a mark within its list's room (a
// 16-bit count numbers the marks, so the notebook rows past the first 32767
// of the ten tables have none, as an instalment has none).
bool Marcable(const Modelo& m, ListaHoja lista, const LineaHoja& l);

// The general expenses: the book's general expense entries (of the filtered
// campaign, or of all), then the general investments' instalments.
ListaCostes RellenaGastosGenerales(const Modelo& m, const SeleccionCostes& s);
// The crop's own expenses: the book's expense entries of the crop, then the
// instalments of the investments charged to it.
ListaCostes RellenaGastosComunes(const Modelo& m, const SeleccionCostes& s);
// The crop's rows of the ten notebook tables with a cost above 0. Only the
// loaded campaign has a notebook: another campaign's filter lists nothing.
ListaCostes RellenaGastosOperaciones(const Modelo& m, const SeleccionCostes& s);

struct HojaCostes {
    std::array<ListaCostes, 3> listas;
    const ListaCostes& Lista(ListaHoja l) const { return listas[size_t(l)]; }
};
HojaCostes RellenaHoja(const Modelo& m, const SeleccionCostes& s);
// The latest change stamp of the tables the lists come from: the book, the
// investments and the ten notebook tables.
quint64 CambiosHoja(const Modelo& m);

// The sheet's totals, each to the cent. Every crop bears its share of the
// general expenses, not their whole sum: the share is the sum of the
// general lines of the final listing, each row's share to the cent, and the
// grand total adds the share as shown, so that it is the listing's total.
struct TotalesHoja {
    double SumaGastosGenerales = 0;
    double ParteGastosGenerales = 0;
    double TotalGastosComunes = 0;
    double TotalGastosOperaciones = 0;
    double GastosTotales = 0;
};
TotalesHoja CalculaTotales(const Modelo& m, const HojaCostes& h, float porcentaje);

// One line of the final listing.
struct LineaListado {
    int numero = 0;   // running number
    double fecha = 0;
    QString concepto;
    QString categoria;
    QString finca;
    double importe = 0;  // to the cent, negative for an expense
};

// A line's cell in the grids that list lines (a list of the sheet, the
// final listing): Nº, date, concept, category, place, then the amount.
template <class Linea>
QString TextoColumnaLinea(const Linea& l, int columna)
{
    switch (columna) {
    case 0:
        return QString::number(l.numero);
    case 1:
        return TextoFechaLocalOVacia(l.fecha);
    case 2:
        return l.concepto + QLatin1Char(' ');
    case 3:
        return l.categoria + QLatin1Char(' ');
    case 4:
        return l.finca + QLatin1Char(' ');
    default:
        return TextoImporte(l.importe);
    }
}

// The crop's expenses: every line of the sheet not struck out, in the
// sheet's order; the general lines weighted by the surface share, the
// crop's own and its operations in full. `total` gets their sum, positive.
std::vector<LineaListado> ListadoGastos(const Modelo& m, const HojaCostes& h, float porcentaje, double* total);
// The crop's income: the book's income entries of the crop with a quantity
// above 0, of the filtered campaign or of all. `total` gets their sum.
std::vector<LineaListado> ListadoIngresos(const Modelo& m, const SeleccionCostes& s, double* total);
// The crop's income entries of every campaign, whatever their quantity:
// what decides whether the income listing has its total line.
int CuentaIngresos(const Modelo& m, const QString& cultivo);
