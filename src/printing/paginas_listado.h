#pragma once
// The page frame of the listings of book entries (the register's listing
// and summaries, the movement listing): the four page-break checks with
// the page number at the foot, the heading lines, the tax heading, numbers
// set to end before a column, the abbreviated names with their legends,
// and the printer settings such a listing starts from.
//
// How a listing uses it, in millimetres on a portrait page:
//
//     Impresora p;
//     EscalaListado(p);
//     ... the title block ...
//     p.FontSize = 10;
//     const auto cabecera = [&] { ImprimeCabeceraApuntes(p); };
//     cabecera();
//     for (each row to print) {
//         ImprimeHastaColumna(p, 10, QLatin1Char(' ') + QString::number(n), QStringLiteral("  "));
//         p.Imprime(28, NombreAbreviado(subcategoria, 21) + QStringLiteral("  "), false);
//         ...
//         CompruebaSaltoListado(p, SaltoListado::Listado, cabecera);   // heading again on a new page
//         p.CurrentY += 1;
//     }
//     PiePaginaListado(p, SaltoListado::Listado);
//     p.NewPage();
//     p.CurrentY = kInicioPagina;
//     // A legend: the names of one column, each long name once, at its
//     // first row, in the rows' order.
//     ImprimeTituloLeyenda(p, QStringLiteral("Nombre de subcategorías"));
//     ImprimeLineasLeyenda(p, RecogeNombresDistintos(subcategorias), 16, SaltoListado::ListadoFuente10);
//     ... end the document (TerminaDocumento without its page number) ...
//
// The rows are printed item by item without ending the line: an item placed
// left of where the last one ended starts the next line (Impresora::Tab).

#include "base/textos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Impresora;
class LeyendaCortes;
class QWidget;
struct Modelo;

// The four page-break checks: past its limit the page number goes to the
// foot, a new page starts at 20 mm and the heading, when given, is printed.
// The heights are those of an A4 sheet, upright or turned; a shorter page
// raises them (AlturaEnPagina).
enum class SaltoListado {
    Listado,             // portrait: past 265 mm, number at 282 mm, column 68
    ListadoHorizontal,   // landscape: past 190 mm, number at 196 mm, column 98
    Horizontal,          // landscape legends: past 180 mm, the same foot
    ListadoFuente10,     // portrait legends and summaries, the number in 10 points
};

// True when the page broke.
bool CompruebaSaltoListado(Impresora& p, SaltoListado salto, const std::function<void()>& cabecera = {});
// The page number at the foot the check puts it, ending the line; at the
// foot position itself, wherever the last row ended, or higher where its
// line would end below the printable area (a turned A4 sheet).
void PiePaginaListado(Impresora& p, SaltoListado salto);


// One heading of a heading line.
struct CabeceraColumna {
    int columna;
    QString texto;
};
// A heading line: from the left edge, underlined, each heading at its
// column without ending the line; then underline off and 1 mm down. An
// empty heading prints nothing and moves no other.
void ImprimeCabeceraListado(Impresora& p, const std::vector<CabeceraColumna>& cabeceras);

// The book's three heading lines: the amounts of the two-part listing, the
// places and names of its second part, and the one-part listing with the
// fields chosen in the print dialog ("Categoría", "Subcategoría", "Finca
// afectada", "Cultivo", "Destinatario", "Cuenta"), each at its field
// column.
void ImprimeCabeceraImportesApuntes(Impresora& p, const QString& nombreImpuesto);
void ImprimeCabeceraApuntes(Impresora& p);
void ImprimeCabeceraCamposApuntes(Impresora& p, const QString& nombreImpuesto, const QStringList& campos);
// The column of the k-th chosen field (from 0): 119, then 15 apart, the
// account like every other field.
int ColumnaCampoListado(int k);

// `texto` printed so that it ends just before column `columna`, followed by
// `tras`, without ending the line.
void ImprimeHastaColumna(Impresora& p, int columna, const QString& texto, const QString& tras);

// A name cut to `n` characters: its first `n` characters as stored, a
// shorter name whole. A listing prints what was typed: an official number
// ("ITEAF-AN-041") or a place's name ("Finca La NORIA 2") keeps every
// letter's case, and its legend line shows the same characters as the cell.
QString NombreAbreviado(const QString& nombre, int n);

// The names of one legend: `nombres` with every name blanked where it is not
// its first occurrence (exact comparison), so each distinct name stays
// once, at its first position. Blank names stay blank.
std::vector<QString> RecogeNombresDistintos(std::vector<QString> nombres);
// True when some name is longer than `corte` characters.
bool HayNombresLargos(const std::vector<QString>& nombres, int corte);

// A legend's title: 1 mm down, 10 points underlined at column 12, ending
// the line; its lines follow in 8 points.
void ImprimeTituloLeyenda(Impresora& p, const QString& titulo);
// "Nota: " + the name cut to `corte` + "...  = " + the whole name, both as
// stored.
QString LineaLeyenda(const QString& nombre, int corte);
// One legend line at column 12 for each name longer than `corte`, in the
// list's order, with the page-break check `salto` after each position.
void ImprimeLineasLeyenda(Impresora& p, const std::vector<QString>& nombres, int corte, SaltoListado salto);

// The legend lines of the cuts a column made (LineaCorte: the characters
// of its cells, then the whole name), each cut of a name once, in the order
// met, with the page-break check `salto` after each line.
void ImprimeLineasLeyenda(Impresora& p, const LeyendaCortes& cortes, SaltoListado salto);

// Where an identifier that ends a listing's row (an account's name)
// starts: at column `columna`, or as much further left as it needs to end
// at the paper's edge narrowed no further than legible, though no further
// left than `desde` (the item before it keeps some room). A column past
// the edge stays where it is.
double InicioIdentificadorListado(const Impresora& p, int columna, const QString& id, double desde);
// That identifier from `x`: whole, narrowed as far as it must to end at the
// paper's edge, else in pieces one under another from `x`; then the row's
// line ends, under its last piece.
void ImprimeIdentificadorListado(Impresora& p, double x, const QString& id);

// A listing printed without the print dialog prints in portrait on the
// printer the dialog would open on (PideFicheroPdfActual); when that is the
// PDF entry, the file is asked for first. False when the user cancels:
// print nothing.
bool PreparaImpresoraVertical(QWidget* padre, const Modelo& m);

// A listing of book entries takes a while: `parte` lays out its pages on a
// thread of its own while the windows keep answering, and past a second a
// progress counts its `filas` rows and can cancel it (PreparaPaginas: the
// pages go out as they are laid out, but a cancelled listing prints
// nothing). False when it was cancelled.
bool PreparaPaginasListado(QWidget* padre, Impresora& p, qint64 filas, const std::function<void()>& parte);
