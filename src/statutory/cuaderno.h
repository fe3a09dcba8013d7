#pragma once
// The page model of the statutory field notebook: what every page, register
// and annex table of it is drawn with. Positions are millimetres from the
// top-left of the printable area, texts stand at print columns of the font in
// effect (Impresora::Tab), and a rule leaves the print position at its end.
//
// Which helper for what:
// - a page ends with CierraPaginaCuaderno(p, 280 | 282 | 285): 12 pt, the
//   page number at column 58 at that Y, a new page, Y 20 mm;
// - after a printed row or line: CompruebaSaltoPaginaFuente10; after 8-pt
//   legends, note lines and observations: CompruebaSaltoPaginaFuente8;
//   "when Y is beyond 255 mm, Y = 280 mm and a page check": SaltoForzadoCuaderno;
// - a long text: m.TextoImpresion, m.TabTextoImpresion and
//   m.AnchoTextoImpresion set by the caller, LimpiaTexto(m.TextoImpresion)
//   (printing/ayudas_impresion.h), then ImprimeTextoCuaderno;
// - cell values: CeldaCuaderno (cut to N, letters as entered),
//   TextoNumero (base/textos.h: the Str form, " 3", " 0.5"),
//   TextoNumeroCelda (a number printed as a number), TextoDecimalesFijos
//   (base/textos.h: "###.00"), TextoFechaLocalOVacia (a
//   date as the printer prints it), ColumnaCentrada and ColumnaDerecha for
//   computed columns, ImprimeNumeroFila for the row number in its field;
// - a label and its value: ImprimeParCuaderno;
// - a ruled table: the header at 10 pt staying on the line; each row's items
//   staying on the line, then FilaTablaCuaderno(p, rejilla) with the table's
//   grid as data (RejillaCuaderno: right edge and inner x); after the last
//   row CierraTablaCuaderno(p, right edge), which leaves 8 pt for the legends
//   and notes at column 12;
// - note lines: the registers' and the annex's PreparaNotas (first
//   occurrence of each value kept) then ImprimeNotasRegistro ("Nota: " form,
//   a page check after each entry); the front pages' ImprimeNotaExplotacion
//   (cut value " = " whole value, a page check after each);
// - the product names of the treatments: m.NotasProductosTratamientoRegistro,
//   prepared by the driver (PreparaNotasProductosTratamiento).
//
// The registers and the annex (registros_cuaderno.h) start at Y 20 mm of a
// fresh page, print nothing when their table is empty, and end with their
// own page close.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class FilaCuaderno;
class Impresora;
class LeyendaCortes;
struct Explotacion;
struct Modelo;

// Page geometry of the notebook, on an A4 sheet: on a shorter one every
// height is raised by what the sheet lacks (AlturaEnPagina), so that the
// rows and page numbers keep their distance from its foot. On a narrower
// one (A5, Executive) the columns come closer in proportion to the
// printable width (EscalaListado), and every rule and frame drawn at a
// place in millimetres comes closer with them (XEnPagina).
inline constexpr double kInicioCuaderno = 20;        // Y of a new page's first line
inline constexpr double kLimiteCuaderno = 265;       // a row below it ends the page
inline constexpr double kNumeroPaginaCuaderno = 282; // Y of the page number of a break
inline constexpr double kSaltoForzadoCuaderno = 255; // a table title below it starts a page
inline constexpr double kBordeTablaCuaderno = 14;    // x of every table's left edge

// A rule from (x1, y1) to (x2, y2); the print position is left at its end,
// as the layouts expect (the next item at a column left of it goes to the
// next line).
void RayaCuaderno(Impresora& p, double x1, double y1, double x2, double y2);

// Ends the page: 12 pt, Y at `posicion` (280, 282 or 285 mm), or as much
// higher as the number's line needs to end within the printable area
// (AlturaPie), the page number at column 58 ending the line, a new page,
// Y 20 mm. `puntos` keeps another size for the number (the cover's page
// keeps the size in force).
void CierraPaginaCuaderno(Impresora& p, double posicion, double puntos = 12);

// When Y is beyond 265 mm: the page closed at 282 mm, then 10 pt (or 8 pt).
// Face and underline stay as they are. Nothing otherwise.
void CompruebaSaltoPaginaFuente10(Impresora& p);
void CompruebaSaltoPaginaFuente8(Impresora& p);

// A title that should not start at the foot of a page: when Y is beyond
// 255 mm, Y 280 mm and CompruebaSaltoPaginaFuente10, which starts a page.
void SaltoForzadoCuaderno(Impresora& p);

// m.TextoImpresion word-wrapped at column m.TabTextoImpresion in lines of at
// most m.AnchoTextoImpresion - 1 characters (on a narrower sheet fewer in
// proportion, AnchoEnPapel), both as the caller set them (no
// defaults, nothing reset); a line ends after its last blank that fits, a
// word longer than a line is cut. CompruebaSaltoPaginaFuente10 after each
// line; m.LineasTextoImpresion counts the lines.
void ImprimeTextoCuaderno(Modelo& m, Impresora& p);

// The cell form "cut to N": the first N characters as stored. A register
// carries what was entered: an official number ("ITEAF-AN-041", "RGSEAA
// 16.012") or a trade name keeps every letter's case, and the note of a
// value cut shows the same characters as its cell.
QString CeldaCuaderno(const QString& valor, int n);

// The current holding's row; the spare row 0 when there is none.
const Explotacion& ExplotacionCuaderno(const Modelo& m);

// An underlined title at `columna`, ending its line (the front pages).
void TituloPortada(Impresora& p, int columna, const QString& titulo);

// The label the notebook prints for a crop's certification scheme: a short
// one for the five standard schemes, the text as stored for any other.
QString EtiquetaCertificacion(const QString& certificacion);

// A number printed straight into a cell: the Str form with the system's
// decimal separator and a blank after it (" 6 ", " 2,5 ").
QString TextoNumeroCelda(double valor);
// The same for a value stored in single precision: its digits as stored
// (" 2,3 "), not those of its double (" 2,29999995 ").
QString TextoNumeroCeldaSimple(float valor);

// Computed columns, rounded to the nearest whole column, halves to the even
// one: a text of `longitud` characters centred in a field of width `ancho`
// from column `inicio`; ending at column `fin`.
int ColumnaCentrada(double inicio, double ancho, double longitud);
int ColumnaDerecha(double fin, double longitud);

// The row number `fila` in the Str form centred in a field of `ancho`
// columns from column `inicio` (8 from 11 in the registers), staying on
// the line.
void ImprimeNumeroFila(FilaCuaderno& f, int fila, int inicio = 11, int ancho = 8);

// The label at 10 pt staying on the line, then at 12 pt the value 0.4 mm
// higher (nothing when it is empty); `finLinea` ends the line, `baja` takes
// Y down the 0.4 mm again.
void ImprimeParCuaderno(Impresora& p, int columna, const QString& etiqueta, const QString& valor, bool finLinea,
                        bool baja);

// After the header of a ruled table, before its first row: 1 mm down, so
// that the header's descenders keep clear of the first row's top rule.
void BajaTrasCabeceraCuaderno(Impresora& p);

// The grid of one row of a ruled table: right edge, inner verticals and
// left edge (mm of the layout; XEnPagina places them on a narrower sheet).
struct RejillaCuaderno {
    double Derecha = 197;
    std::vector<double> Interiores;
    double Izquierda = kBordeTablaCuaderno;
};

// The cells of one row of a ruled table, printed left to right on the row's
// text line. Each text stays inside its cell, between two rules of the grid
// and clear of them: it stands at its column, or earlier in its cell (no
// further left than a hair after the cell's left rule) when it would run
// past the right rule, and what is wider than the cell is narrowed to it,
// in the narrower face of its family or squeezed (as a text is fitted to
// the edge of the paper). The cell is the one where the text's column
// stands, or, for a value placed by its end or its middle, the column given
// as its anchor. The first cell starts the row's line below the row before;
// a later one stays on that line even when the one before ran to its rule.
class FilaCuaderno {
public:
    FilaCuaderno(Impresora& p, const RejillaCuaderno& rejilla) : p_(p), rejilla_(rejilla) {}

    // `texto` from column `columna`, in the cell where column `ancla`
    // stands (0: where the text starts). `pasaDeLinea` keeps the plain rule
    // instead of the row's line: a column the line has passed goes on to the
    // next text line (a second mark stacked under the first).
    void Celda(int columna, const QString& texto, int ancla = 0, bool pasaDeLinea = false);
    // `texto` ending at column `fin`, in the cell left of it.
    void Derecha(int fin, const QString& texto);
    // `texto` centred in `ancho` columns from `inicio`, in the cell that
    // holds the middle of that field.
    void Centrada(double inicio, double ancho, const QString& texto);
    // An identifier (a tax, ROPO, card or registration number, a document's
    // reference) as Celda, Derecha or Centrada place a text, but never cut:
    // narrowed to its cell as far as legible, else in pieces one under
    // another within the cell (ImprimeIdentificador), the row growing with
    // them.
    void Identificador(int columna, const QString& id, int ancla = 0);
    void IdentificadorCentrado(double inicio, double ancho, const QString& id);
    void IdentificadorDerecha(int fin, const QString& id);
    // The Y of the row's first text line; -1 before its first cell.
    double Arriba() const { return arriba_; }
    // The Y of the row's lowest text line (an identifier's last piece, a
    // mark stacked under another); -1 before its first cell.
    double Abajo() const;
    // The cursor on the row's lowest line, then the row's frame around all
    // its lines (FilaTablaCuaderno).
    void Enmarca();

private:
    // Where a text of the row goes: on the row's line (the cursor put back
    // there after an identifier's pieces), inside its cell; the cell's rules
    // less their margin.
    std::pair<double, double> Coloca(int columna, const QString& texto, int ancla, bool pasaDeLinea);

    Impresora& p_;
    const RejillaCuaderno& rejilla_;
    bool primera_ = true;
    double arriba_ = -1;
    double abajo_ = -1;
};

// The row's frame at the current Y (5 mm high, or `alto`; from its left
// edge; its right edge no further than the printable width), Y back where it
// was and CompruebaSaltoPaginaFuente10: the DibujaFila of every table.
void DibujaFila(Impresora& p, const RejillaCuaderno& rejilla, double alto = 5);
// What follows each row's items: Y - 0.5 mm, the row's frame, Y + 1.5 mm.
// A row whose items took more than one text line (a second mark under the
// first), its first at Y `arriba`, has its frame around all of them.
void FilaTablaCuaderno(Impresora& p, const RejillaCuaderno& rejilla, double arriba = -1);
// After the last row: the bottom rule from x 14 mm to `derecha` (no further
// than the printable width) at Y + 3.5 mm,
// Y - 2.5 mm, 8 pt for the legends and notes at column 12.
void CierraTablaCuaderno(Impresora& p, double derecha);

// The grids of the front pages' tables.
extern const RejillaCuaderno kFilaParcelas;
extern const RejillaCuaderno kFilaRecintos;
extern const RejillaCuaderno kFilaCaptaciones;
extern const RejillaCuaderno kFilaFincas;
extern const RejillaCuaderno kFilaCultivos;

// The work list of one noted column of a table of `filas` rows: position 0
// empty, position i the value of row i (`valor(i)`, looked up afresh for
// each row where the column is a lookup), each value kept at its first
// position only (letter case counts) and its repeats emptied.
QStringList PreparaNotas(int filas, const std::function<QString(int fila)>& valor);
// The same emptying of repeats on a list already made.
void QuitaRepetidas(QStringList& lista);

// The register note lines of a work list at 8 pt, column 12: "Nota: " + the
// value cut to `n` + "...  = " + the whole value for every entry longer than
// `n`; CompruebaSaltoPaginaFuente8 after every entry, printed or not. Given
// `impresas`, the lines a table has printed already (the same value cut
// alike in another of its columns), those are not printed again.
void ImprimeNotasRegistro(Impresora& p, const QStringList& lista, int n, QSet<QString>* impresas = nullptr);

// A note line of the front pages: `corto` + " = " + `entero` at column 12,
// ending the line, in the size in force (8 pt), then CompruebaSaltoPaginaFuente8.
void ImprimeNotaExplotacion(Impresora& p, const QString& corto, const QString& entero);

// The notes of a front page's table: a line of ImprimeNotaExplotacion for
// each value its cells cut, once however many rows cut it.
void ImprimeNotasExplotacion(Impresora& p, const LeyendaCortes& notas);

// True when some product name of a treatment is longer than 20 characters
// (the registers' product cell).
bool HayProductosLargos(const Modelo& m);
// m.NotasProductosTratamientoRegistro rebuilt: product slot s of treatment i
// at entry (s - 1) × treatments + (i - 1), each name kept at its first entry.
void PreparaNotasProductosTratamiento(Modelo& m);
