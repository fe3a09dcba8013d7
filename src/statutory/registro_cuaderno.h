#pragma once
// The register printer: every register of the statutory notebook and every
// table of the cross-compliance annex is one DescripcionRegistro handed to
// ImprimeRegistroCuaderno, which draws it in the same steps:
//
//  1. nothing at all (no page) unless the print condition holds (by default:
//     the table has rows);
//  2. the title block (11 pt, underlined; a subtitle at 10 pt when there is
//     one), then 10 pt;
//  3. the header: each column's title at its column;
//  4. the lines: for every row 1..Filas and every part 1..Partes (the product
//     slots of a register with a line per product) that the filter lets
//     through, each column's cell, then the row's frame (FilaTablaCuaderno);
//  5. the closing rule, 8 pt;
//  6. the legend lines at column 12;
//  7. what follows the table, in the order given: column notes (the
//     "Nota: " lines of the values longer than their cell), a list of notes
//     prepared elsewhere, or lines of each row (observations and the like);
//  8. the page close at Cierre (280 or 282 mm).
//
// How a register uses it: fill a description (title, header and cell of
// each column, the grid, the legends, the notes and lines) with functions
// that read row `fila` of its table, and call ImprimeRegistroCuaderno.
// A cell function returns the text for the line it is given; where the
// register's cells stand on the first line of a row only, the column says
// so (SoloPrimera) with the dash text its later lines carry instead. A
// departure of one register from these steps becomes a field of the
// description here, never a copy of the printer.
//
//   DescripcionRegistro d;
//   d.Titulo.Columna = 30;
//   d.Titulo.Texto = QStringLiteral("REGISTRO DE ...");
//   d.Filas = m.Riegos.Num();
//   d.Filtro = [&](int fila, int) { return m.Riegos[fila].DosisRiego != 0; };
//   d.Columnas = {ColumnaNumeroRegistro(),
//                 ColumnaTextoRegistro(36, "Sector/finca", 18, [&](int f) { ... })};
//   d.Rejilla = {201, {32, 53, 86.5, 121, 153, 185}};
//   d.TrasTabla = {NotasRegistro{.Ancho = 18, .Valor = [&](int f) { ... }},
//                  ObservacionesRegistro([&](int f) { ... })};
//   ImprimeRegistroCuaderno(m, p, d);

#include "statutory/cuaderno.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

class Impresora;
struct Modelo;

// One printed line of a register: row `Fila` of its table (from 1), part
// `Parte` of it (the product slot; 1 where a row gives one line), and
// whether it is the first line printed for that row.
struct LineaRegistro {
    int Fila = 0;
    int Parte = 1;
    bool Primera = true;
};

struct ColumnaRegistro {
    QString Cabecera;
    int ColumnaCabecera = 0;
    // The cell: its text for a line (nothing for an empty text) at column
    // Columna, or where Posicion places it (right-aligned, centred, or by
    // the part); a column without a cell function has a header only.
    int Columna = 0;
    std::function<QString(const LineaRegistro&)> Texto;
    std::function<int(const LineaRegistro&, const QString& texto)> Posicion;
    // A column inside the cell of the grid that holds the text, where its
    // own start may lie outside it (a value placed by its end or centred):
    // the text is kept between that cell's rules (FilaCuaderno). 0: the
    // cell where the text starts.
    int Ancla = 0;
    // The row's own cell stands on its first printed line only; the later
    // lines print Guion at ColumnaGuion (0: at Columna) instead, or nothing.
    bool SoloPrimera = false;
    QString Guion;
    int ColumnaGuion = 0;
    // The plain print rule instead of staying on the row's line: a cell
    // whose column the line has passed goes on to the next text line, and
    // the row's frame with it (the annex's second quantity or mark).
    bool PasaDeLinea = false;
    // An identifier (a registration, lot, delivery-note or bulletin
    // number, an identification): printed whole, never cut, narrowed to its
    // cell or in pieces under its start (FilaCuaderno::Identificador).
    bool Identificador = false;
};

// The "Nota: " lines of one noted column: every value longer than Ancho,
// once, at its first row (rows that the table leaves out count too). With
// PruebaPrevia, nothing at all (not even a page check) unless some row's
// value is longer than Ancho; lookup columns (the variety) go without it.
// Notes whose list is not one value per row (the product names of every
// slot, made by the driver) give Lista, called when the notes print, instead
// of Valor; every entry longer than Ancho gets its line.
struct NotasRegistro {
    int Ancho = 0;
    std::function<QString(int fila)> Valor{};
    bool PruebaPrevia = true;
    std::function<QStringList()> Lista{};
};

// One line per row 1..Filas (of every row, whatever the table's filter)
// whose text is not empty, at column 12 in 8 pt. With Envuelve a text of 125
// characters or more is cleaned and wrapped in lines of at most 124 from
// column 12, as the observations are. A page check (8 pt) follows every
// row, with or without a line.
struct LineasFilaRegistro {
    std::function<QString(int fila)> Texto;
    bool Envuelve = true;
    // The rows that count, where not every row does: the others get neither
    // a line nor a page check.
    std::function<bool(int fila)> Cuenta;
};

using TrasTablaRegistro = std::variant<NotasRegistro, LineasFilaRegistro>;

struct TituloRegistro {
    int Columna = 0;
    QString Texto;
    // A second line at 10 pt, underlined too (the treatments' parts).
    int ColumnaSubtitulo = 0;
    QString Subtitulo{};
    // Extra room under the title block before the header, in mm.
    double Baja = 0;
    // Empty lines before the title (a table that follows another on its
    // page); with SaltoForzado, a title left below 255 mm by them starts a
    // page instead (SaltoForzadoCuaderno). A table without a title text
    // goes on from these lines to its header at 10 pt.
    int LineasAntes = 0;
    bool SaltoForzado = false;
};

struct DescripcionRegistro {
    TituloRegistro Titulo;
    int Filas = 0;
    // Whether the register prints at all; unset: when Filas is above 0. A
    // register whose condition holds prints its title, header, rule,
    // legends, notes and close even without a line.
    std::function<bool()> Condicion;
    // Parts per row and which lines stand in the table; unset: every row,
    // one line each.
    int Partes = 1;
    std::function<bool(int fila, int parte)> Filtro;
    std::vector<ColumnaRegistro> Columnas;
    RejillaCuaderno Rejilla;
    QStringList Leyendas;
    std::vector<TrasTablaRegistro> TrasTabla;
    double Cierre = 280;
    // False for a table that another follows on its page: no page close.
    bool CierraPagina = true;
};

// Draws the register described; see the steps above. Returns whether it
// printed (and so closed a page).
bool ImprimeRegistroCuaderno(Modelo& m, Impresora& p, const DescripcionRegistro& d);

// The usual pieces of a description.
// "Nº Orden" at 11, the row number centred in 8 from column 11; on every
// line, or (soloPrimera) on the first line of a row only.
ColumnaRegistro ColumnaNumeroRegistro(bool soloPrimera = false);
// A column with its header at `columnaCabecera` and the cell `texto` of
// each line at `columna`.
ColumnaRegistro ColumnaCeldaRegistro(int columnaCabecera, const QString& cabecera, int columna,
                                     std::function<QString(const LineaRegistro&)> texto);
// The same, the cell right-aligned to column `fin` (not cut).
ColumnaRegistro ColumnaDerechaRegistro(int columnaCabecera, const QString& cabecera, int fin,
                                       std::function<QString(const LineaRegistro&)> texto);
// A dash cell: `blancos` blanks and a hyphen.
QString GuionRegistro(int blancos);
// A text column whose header and cell stand at `columna`: the value cut to
// `ancho` (the cell form), on every line of the row.
ColumnaRegistro ColumnaTextoRegistro(int columna, const QString& cabecera, int ancho,
                                     std::function<QString(int fila)> valor);
// A column of identifiers whose header and cell stand at `columna`: each
// value whole (ColumnaRegistro::Identificador), with no notes.
ColumnaRegistro ColumnaIdentificadorRegistro(int columna, const QString& cabecera,
                                             std::function<QString(int fila)> valor);
// The same column printing its values as identifiers.
ColumnaRegistro IdentificadorRegistro(ColumnaRegistro c);
// A date column whose header and cell stand at `columna`: the date as the
// printer prints dates, nothing for an empty date.
ColumnaRegistro ColumnaFechaRegistro(int columna, const QString& cabecera, std::function<double(int fila)> fecha);
// The observation lines: "Observaciones de nº orden: " + the row number
// in the Str form + " " + the observation, wrapped when long.
LineasFilaRegistro ObservacionesRegistro(std::function<QString(int fila)> observacion);
