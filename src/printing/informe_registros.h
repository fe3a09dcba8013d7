#pragma once
// The frame every per-record report of the notebook and the plot list stands
// on: the print dialog, the title, which rows are printed (the row selected in
// the hub, else every row; the records picked in the dialog, else all), the
// grammar of a record block with its running column, the observations, and
// the end of the document. A report only says how one record prints.

#include "core/estado.h"

#include <QString>

#include <functional>
#include <memory>

class DestinatariosPorNombre;
class Impresora;
struct Modelo;
class QWidget;

// Prints one record's block: its header line, its lines of labelled values
// placed at a running column, its observations and the blank line after it.
class BloqueRegistro {
public:
    BloqueRegistro(Modelo& m, Impresora& p, double desplazamiento = 0.4);

    Modelo& m;
    Impresora& p;

    // "Nº: " with the row's position, `antesFecha` and the date, 12 pt
    // underlined, when the date is not 0; then 4 mm down, header or not.
    void Cabecera(int fila, double fecha, const QString& antesFecha = QStringLiteral("   "));

    // Starts a line of fields: the running column goes back to `columna`,
    // and each printed field moves it on by its value, its measure and `paso`.
    // A field that would run past the right edge of the paper starts a new
    // line at the column of the line's first field, unless `unaLinea` keeps
    // the fields together (a row of figures printed in a narrower face,
    // which only a sheet narrower than A4 wraps).
    void Linea(int columna = 15, int paso = 8, bool unaLinea = false);
    // A labelled value at the running column when `cuando` holds; nothing at
    // all otherwise. `medida` is the text the column is moved on by besides
    // the value (the label when empty); `espacioAntes` mm are added to the
    // cursor first.
    void Campo(bool cuando, const QString& etiqueta, const QString& valor, bool finLinea,
               const QString& medida = QString(), double espacioAntes = 0);
    // The same at a column of its own, for the layouts whose running column
    // does not start where their first field stands; the running column
    // moves on all the same.
    void CampoEn(int columna, bool cuando, const QString& etiqueta, const QString& valor, bool finLinea,
                 const QString& medida = QString());
    // The place of an entry under the label its flag chooses: `finca` for 0
    // (a farm), `sector` for -1, none for any other value; nothing when the
    // place is empty. Measured by `medida` when given, else by the label
    // printed, so that a place without a label leaves the running column
    // where it was.
    void Lugar(qint16 porParcela, const QString& finca, const QString& sector, const QString& valor,
               bool finLinea, const QString& medida = QString());
    int Columna() const { return columna_; }

    // The data block of every recipient named `nombre`, when it names one;
    // the recipients are found by name once for all the blocks.
    void DatosDestinatario(const QString& nombre);
    // 1 mm down when any field of the next line is going to be printed.
    void Hueco(bool cuando, double mm = 1);
    // The page-break check.
    void Salto();
    // The observations, when there are any: `espacioAntes` mm down, the label
    // at column 15, the text after it or, from 75 characters on, cleaned and
    // wrapped from the next line.
    void Observaciones(const QString& texto, double espacioAntes,
                       const QString& etiqueta = QStringLiteral("Observaciones:  "));
    // The blank line that ends a block, and the page-break check.
    void Fin();

private:
    // Where a field that does not fit on its line goes: `columna` itself,
    // or the next line at the first field's column.
    int ColumnaQueCabe(int columna, const QString& etiqueta, const QString& valor);
    bool TrasLoImpreso(int columna);
    // `columna`, or the first after it whose label stands a blank after
    // what the line has printed.
    int ColumnaApartada(int columna);

    double desplazamiento_;
    int columna_ = 15;
    int paso_ = 8;
    bool unaLinea_ = false;
    int primera_ = 0;   // the column of the line's first field; 0 before it
    std::shared_ptr<const DestinatariosPorNombre> destinatarios_;   // made at the first data block
};

// One report on the frame.
struct InformeRegistros {
    QString Titulo;
    // The title's size in points, underlined (a long title prints smaller).
    int TamañoTitulo = 12;
    // The table's editor state: its Imprimiendo is the report's kind flag
    // (set by the caller, cleared here on every way out) and its Seleccion the
    // row selected in the hub.
    EstadoEdicion Modelo::*Edicion = nullptr;
    std::function<int(const Modelo&)> Filas;
    // The row key the print dialog lists the row under (claves_impresion.h).
    std::function<QString(const Modelo&, int)> Clave;
    // Prints row `fila`; `todos` is the all-records run, false the run of the
    // records picked in the dialog.
    std::function<void(BloqueRegistro&, int fila, bool todos)> Bloque;
    // Runs right after the three title lines, in both runs.
    std::function<void(Impresora&)> TrasTitulo;
    // The rows the report may print at all (a date range); every row when
    // not given.
    std::function<bool(const Modelo&, int)> Incluye;
    // The row selected in the hub narrows the picked-records run too: a
    // pick of another row prints nothing.
    bool SeleccionLimitaElegidos = false;
};

// The entry procedure of a report: dialog, title, the picked-records run
// (every row, each printed once per pick of its key) or the all-records run
// (the row selected in the hub, else every row), end of document.
void ImprimeInformeRegistros(QWidget* padre, Modelo& m, const InformeRegistros& informe);

// The rows a printout covers: the selected one when it is a row of the table,
// every row otherwise (no selection, or one left behind by a table that has
// since shrunk).
struct FilasImpresas {
    int Desde = 1;
    int Hasta = 0;
};
FilasImpresas FilasAImprimir(int seleccion, int filas);

// The label of an observations text at `columna` (8 pt italic,
// `desplazamiento` mm lower), then the text, its line breaks as blanks: on the
// label's line when shorter than 75 characters, else cleaned and wrapped at
// column 16 from the next line.
void ImprimeObservaciones(Modelo& m, Impresora& p, int columna, const QString& etiqueta, const QString& texto,
                          double desplazamiento);

// The end of every document of the lists and reports: the last page number
// (unless `numeroPagina` is false, for a listing printed without numbers)
// and the end of the document. When the document could not be delivered the
// print request is reset and the user is told that the printer or the PDF
// file failed. False then.
bool TerminaDocumento(QWidget* padre, Modelo& m, Impresora& p, bool numeroPagina = true);
