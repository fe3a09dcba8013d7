#pragma once
// The helpers every printout shares: the page-break check, the end of a
// document, the labelled value, the word-wrapped texts, the text clean-up and
// a recipient's data block.

#include <QString>
#include <QStringList>

#include <functional>

class DestinatariosPorNombre;
class Impresora;
class QWidget;
class Rejilla;
struct Modelo;

// Page geometry of the printed lists and reports (portrait, millimetres).
inline constexpr double kInicioPagina = 20;       // top of the text of a new page
inline constexpr double kLimitePagina = 265;      // a line ending below it ends the page
inline constexpr double kLimiteNormativa = 290;   // the same for the regulation texts
// The printable height the geometry is drawn for: an A4 sheet less its
// margins, upright (portrait) or turned (landscape).
inline constexpr double kAltoAreaVertical = 287;
inline constexpr double kAltoAreaHorizontal = 200;
// The printable width their columns are laid out for, the same way; on a
// narrower sheet (A5, Executive) the columns are brought closer in
// proportion (Impresora::AnchoDiseño).
inline constexpr double kAnchoAreaVertical = 200;
inline constexpr double kAnchoAreaHorizontal = 287;

// The start of every list and report laid out for an A4 sheet: the scale
// in millimetres, and the columns drawn for `anchoDiseño` (an upright
// sheet's kAnchoAreaVertical, or kAnchoAreaHorizontal for a layout of a
// turned one), so that on a narrower sheet they come closer and every
// field starts on the paper; on A4 nothing moves. A routine of its own
// scale sets it after this (Impresora::EscalaUsuario): its columns then
// keep their place among its rules and frames.
void EscalaListado(Impresora& p, double anchoDiseño = kAnchoAreaVertical);
// True when the sheet is narrower than the columns were laid out for
// (Impresora::AnchoDiseño), so that they are brought closer: a row of
// fields that stays on one line on A4 then wraps like any other.
bool ColumnasAcercadas(const Impresora& p);
// A horizontal place of the layout in millimetres (a table's rule, a frame)
// on the sheet being printed: where it is when the columns stay, and brought
// closer in the same proportion as the columns when they are, so that the
// rules keep to the texts they frame and end on the paper.
double XEnPagina(const Impresora& p, double mm);

// A height of the geometry (a page-break limit, the place of a page
// number) on the page being printed: as it is on a page at least as tall
// as `alto`, and raised by what a shorter page lacks (A5, Letter,
// Executive, or a sheet turned to landscape), so that the lines and the
// page number keep their distance from the foot and stay on the paper.
double AlturaEnPagina(const Impresora& p, double mm, double alto = kAltoAreaVertical);
// The height of a page's foot line (its number) placed at `mm` of the
// geometry, in the font in effect: where AlturaEnPagina puts it, raised only
// as far as its line must be to end at the foot of the printable area. A
// printer prints nothing below that foot: a number at 285 mm in 12 points
// ended some 3 mm below it on an upright A4 sheet, and lower on a shorter
// one.
double AlturaPie(const Impresora& p, double mm, double alto = kAltoAreaVertical);

// The bold heading of a group in a listing grouped under the rows of a table:
// `rotulo` and the group's row number `numero` at `columna` ("GRUPO Nº 3"),
// its name at `columnaNombre`; an empty line before it but for the table's
// first row.
void ImprimeEncabezadoGrupo(Impresora& p, const QString& rotulo, int numero, const QString& nombre, int columna,
                            int columnaNombre);
// The bold heading of a listing of one group: `rotulo` ("Grupo de:") at
// `columna`, the group's name at `columnaNombre`.
void ImprimeEncabezadoGrupo(Impresora& p, const QString& rotulo, const QString& nombre, int columna,
                            int columnaNombre);

// When the cursor stands below the page's limit: the page number at 282 mm,
// column 58, in the font in effect; a new page; the cursor at 20 mm. The
// limit is that of AlturaEnPagina, the number's place that of AlturaPie.
void CompruebaSaltoPagina(Impresora& p);

// "Guardar como PDF", starting from `propuesto`: the file chosen, with
// ".pdf" added to a name typed without an ending. The file dialog only asked
// about the name as typed, so a file already there under the full name is
// replaced only when the user says so; "No" goes back to the file dialog.
// Empty when the user cancels.
QString PideNombrePdf(QWidget* padre, const QString& propuesto);

// A printout made without the print dialog prints where the dialog would
// open (TomaImpresoraInicial); when that is the file entry it asks for its
// file first (PideNombrePdf, "Listado.pdf" in the program folder proposed
// before any was chosen); false when the user cancels. True at once for a
// real printer.
bool PideFicheroPdfActual(QWidget* padre, const Modelo& m);

// A printout of thousands of records takes a while: `parte` lays out its
// pages on a thread of its own while the windows keep answering, and past
// a second the progress dialog `texto` counts its `pasos` (Impresora::
// Cuenta) and can cancel it. Its pages go to the output as they are laid
// out (Impresora::EnviaPorPaginas), a few held at a time, but nothing
// goes out before the document ends: a cancelled printout, or one whose
// document does not end, prints nothing and leaves no PDF file. False
// when it was cancelled.
bool PreparaPaginas(QWidget* padre, Impresora& p, const QString& texto, qint64 pasos,
                    const std::function<void()>& parte);
// The same for a routine that prints through the helpers' shared variables
// (the wrapped text, the name of the last data block): cancelled, it
// leaves them as they were before it.
bool PreparaPaginas(QWidget* padre, Modelo& m, Impresora& p, const QString& texto, qint64 pasos,
                    const std::function<void()>& parte);

// The last page's number at 280 mm (AlturaPie), column 65; the end of
// the document.
// False when the document could not be delivered.
bool CierraDocumentoImpreso(Impresora& p);

// A label in 8 pt italic `desplazamiento` mm lower than its value, then the
// value in 10 pt upright, with or without a line end. A label stands apart
// from the text before it on its line: at least HuecoEtiqueta after its
// end, moved on from its column as far as that needs; when that text ended
// past the label's column, the label starts the next line at its column
// (Impresora::SiguienteLinea).
void ImprimeEtiquetaValor(Impresora& p, int columna, const QString& etiqueta, const QString& valor,
                          double desplazamiento, bool finLinea);
// The least room between a value and the label that follows it on its
// line, so that the two read apart: three blanks in the values' face, in
// the units of the scale.
double HuecoEtiqueta(Impresora& p);
// Where a label printed at `columna` starts (its columns are those of its
// own face), in the units of the scale.
double XEtiqueta(Impresora& p, int columna);

// Where the value of ImprimeEtiquetaValor(p, columna, etiqueta, valor, …)
// would end, in the units of the scale; nothing is printed.
double FinEtiquetaValor(Impresora& p, int columna, const QString& etiqueta, const QString& valor);

// `texto` in the room of a ruled cell, from `izquierda` to `derecha` (in the
// units of the scale), at `x` where the layout puts it: moved left, no
// further than the room's start, when it would run past its end, and
// narrowed when even so it would. A long value then keeps to its cell and
// to its row instead of running over the rule. The cursor is left after it.
void TextoEnCelda(Impresora& p, double x, double izquierda, double derecha, const QString& texto);

// The labelled fields of one printed line (ImprimeEtiquetaValor), each at
// the column its predecessors give it. A field that would not end before
// the paper's right edge goes on the next line, at the column of the line's
// first field, so that it prints whole and in its own face instead of
// squeezed to a sliver or run off the paper; the caller reckons the next
// field's column from where it stands.
class LineaCampos {
public:
    LineaCampos(Impresora& p, double desplazamiento) : p_(p), desplazamiento_(desplazamiento) {}

    // Returns the column the field was printed at.
    int Campo(int columna, const QString& etiqueta, const QString& valor, bool finLinea);

private:
    Impresora& p_;
    double desplazamiento_;
    int primera_ = 0;
};

// The characters of a line wrapped from column `tab` in lines of `ancho`:
// as many on a sheet as wide as the layout, and on a narrower one only as
// many as the room right of the column keeps of the layout's, so that the
// lines end on the paper in the face of the text.
int AnchoEnPapel(const Impresora& p, int tab, int ancho);

// The length of the next line when `resto` is wrapped in lines of `ancho`
// characters: all of it when it fits in `ancho` - 1 characters, else up to
// the last blank that fits (the blank ends the line), else `ancho` - 1
// characters, so that a word longer than the line is cut and the wrapping
// always moves on.
qsizetype LongitudLineaEnvuelta(const QString& resto, qsizetype ancho);

// m.TextoImpresion word-wrapped at column m.TabTextoImpresion (0 = 16) in
// lines of m.AnchoTextoImpresion characters (0 = 102; 32 fewer for a text
// whose second character is a capital; on a sheet narrower than the layout,
// fewer in proportion), with a page check after each line; sets
// m.LineasTextoImpresion and puts Tab and Ancho back to 0.
void ImprimeTextoLargo(Modelo& m, Impresora& p);
// The lines ImprimeTextoLargo would print m.TextoImpresion in, as m and p
// stand, without printing them.
QStringList LineasTextoLargo(const Modelo& m, const Impresora& p);
// The lines of a long text printed in a room, as ImprimeTextoLargo prints
// its own: from the cursor's line (the next one when the cursor stands right
// of `izquierda`), each begun at `izquierda` and narrowed where it would
// pass `derecha` (in the units of the scale), with a page check after each;
// sets m.LineasTextoImpresion and puts Tab and Ancho back to 0. A text under
// a heading or a label then begins where that begins, whatever column the
// font in force gives, and keeps to its box.
void ImprimeLineasTextoLargo(Modelo& m, Impresora& p, const QStringList& lineas, double izquierda, double derecha);

// The regulation texts: the same cut at exactly m.AnchoTextoImpresion (on
// a narrower sheet fewer in proportion), with
// their own page break below 290 mm (page number at column 57); Tab and
// Ancho are left as the caller set them.
void ImprimeTextoNormativa(Modelo& m, Impresora& p);

// Drops line feeds and the first of two blanks in a row, then carriage
// returns; the last character is never looked at.
void LimpiaTexto(QString& texto);

// The data block (address, town, phones…) of every recipient named exactly
// m.DestinatarioBloqueDatos.
void ImprimeDatosDestinatario(Modelo& m, Impresora& p);
// The same with the recipients found by name in `destinatarios`, made once
// for a printout that prints many blocks; an empty name prints none.
void ImprimeDatosDestinatario(Modelo& m, Impresora& p, const DestinatariosPorNombre& destinatarios);

// A list's grid printed as it shows, straight to the current printer without
// the print dialog, in twips as the grid measures its columns and rows: at
// the top of every page the header row, then each row framed cell by cell
// with the text at the cell's top, placed as its column aligns it (the
// header centred) and cut with "…" when wider than its cell, the next cell
// 10 twips after the frame; a grid wider than the page, or any grid on a
// sheet narrower than an upright A4, shrinks whole in one proportion, its
// text with its cells, so that every column is on the page (on the
// narrower sheet at least in the proportion of its width to an A4's);
// columns and rows of no width
// or height are left out, and so are the blank rows after the last row with
// a text (rows a longer list left in the grid); a row that would pass the
// page's height starts a new page. Nothing else is printed: no title, page number or total. When
// the current printer writes a PDF file, the file is asked for first, so an
// earlier printout is not overwritten unasked (Cancel prints nothing). A long
// grid is laid out as PreparaPaginas lays out a printout, the grid read as
// it stood (Rejilla::Textos). False when nothing was printed (the failure
// told; a cancel says nothing).
bool ImprimeRejilla(QWidget* padre, Modelo& m, const Rejilla& g);
