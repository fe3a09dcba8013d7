#pragma once
// The grid of every list: the flex-grid model the program's windows expect.
// Row 0 is the header row; data rows are 1..Filas()-1. Cell text is set and
// read by row and column; the grid grows to take any cell that is written, and
// only a clear makes it smaller.
//
// The grid is a view over its own table model: texts are kept per column,
// colours and fonts only where they were set, and painting asks for the
// visible cells alone. A list over a large table can instead hand the grid a
// function that gives each cell's text, so a fill costs nothing per row and
// only the rows on screen are ever turned into text; the colours of its cells
// (red and green amounts, striped rows) come the same way, so a list of any
// length keeps no colour per cell.

#include <QColor>
#include <QTableView>

#include <functional>
#include <vector>

class ModeloRejilla;
class TextosRejilla;

class Rejilla : public QTableView {
    Q_OBJECT
public:
    // The text of a data cell (row ≥ 1) computed when it is needed.
    using TextoCelda = std::function<QString(int fila, int columna)>;
    // The colours of a data cell computed when it is painted; an invalid
    // colour leaves the view's own.
    struct ColoresCelda {
        QColor texto;
        QColor fondo;
    };
    using ColoresDeCelda = std::function<ColoresCelda(int fila, int columna)>;

    explicit Rejilla(QWidget* padre = nullptr);

    // Rows including the header row, and columns.
    int Filas() const;
    int Columnas() const;
    void EstableceFilas(int filas);
    void EstableceColumnas(int columnas);

    void EstableceTexto(int fila, int columna, const QString& texto);
    QString Texto(int fila, int columna) const;
    // Data rows 1..filas take their texts from `texto` (the grid grows to
    // them); a text written into one of those cells afterwards wins over it.
    // `colores`, when given, gives those rows' colours; a background set on a
    // cell afterwards (a click's highlight) wins over its background.
    // LimpiaTextos and Limpia forget both functions.
    void EstableceTextos(int filas, TextoCelda texto, ColoresDeCelda colores = nullptr);
    // The grid's texts as they stand, to be read apart from the grid (an
    // export reads them on a thread of its own).
    TextosRejilla Textos() const;
    // How many texts of a column the grid has asked that function for since
    // it was given: what a fill and the painting since cost (a list over a
    // large table asks for the rows shown, and for every row only in the
    // columns it measures).
    qint64 TextosPedidos(int columna) const;

    // Empties every cell and the header row.
    void Limpia();
    // Empties every cell, the header row included, with its colour and
    // type, and keeps the rows and columns (a list's header and fill write
    // them again).
    void LimpiaTextos();

    // Column width in twips.
    void AnchoColumna(int columna, int twips);
    // Widens a column of free text to its longest text at 90 twips a
    // character when that is above `umbral` twips.
    void EnsanchaColumna(int columna, int umbral);
    // The data rows that fit in the visible area (at least 1).
    int FilasQueCaben() const;
    // Grows the grid to `filas` rows including the header when it has fewer.
    void CreceHasta(int filas);
    // Makes `fila` the top visible row.
    void MuestraArriba(int fila);
    // A background set on a cell or on every cell of a row; an invalid colour
    // takes back the one set, and the fill's colours show again.
    void ColorCelda(int fila, int columna, const QColor& fondo);
    void ColorFila(int fila, const QColor& fondo);
    // Takes back every background set on a cell.
    void QuitaColores();
    // The background a cell shows: the one set on it, else the fill's
    // (invalid when neither gives one).
    QColor ColorDeCelda(int fila, int columna) const;
    QColor ColorDeFila(int fila) const;
    // The text colour the fill gives a cell (invalid when none).
    QColor ColorTextoDeCelda(int fila, int columna) const;
    // How many cells have a background of their own: what clicks and
    // searches set, never what a fill gives.
    int ColoresGuardados() const;
    void AlineaColumna(int columna, Qt::Alignment alineacion);
    // The alignment the data cells of a column show.
    Qt::Alignment Alineacion(int columna) const;
    void TachaFila(int fila, bool tachada);
    void NegritaFila(int fila, bool negrita);
    bool Negrita(int fila, int columna) const;
    bool Tachada(int fila, int columna) const;

    // Column widths grow to the longest text at 90 twips a character.
    void AjustaAnchos();

    // From here on the cell colours and column widths are remembered as the
    // fill left them, so that DevuelveAspecto can take back what clicks
    // painted and the user dragged later (a list refreshed without being
    // rebuilt looks as if it had been). Limpia and LimpiaTextos forget them.
    void FijaAspecto();
    void DevuelveAspecto();

    void DesplazaArriba();
    void DesplazaAbajo();

    // The data row clicked last (0 = none).
    int FilaActual() const { return currentIndex().row() + 1; }

    // The cell's rectangle in the viewport (row ≥ 1), for a click on it.
    QRect RectanguloCelda(int fila, int columna) const;

    // The table-widget names the windows were written with: data rows count
    // from 0 here.
    int rowCount() const { return Filas() - 1; }
    int columnCount() const { return Columnas(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentCell(int fila, int columna);

signals:
    void FilaPulsada(int fila);
    void FilaDobleClic(int fila);

protected:
    // A cell whose text does not fit, and shows cut with "…", shows it whole
    // as a tooltip when the pointer rests on it; one that fits shows none.
    bool viewportEvent(QEvent* evento) override;

private:
    ModeloRejilla* modelo_;
    bool aspectoFijado_ = false;
    QList<int> anchosRelleno_;
};

// A grid's texts as they stood when taken: the cells written are copied,
// and the fill's texts are made when they are read, by the fill's function
// as it was given. They may be read on any thread while the window keeps
// what that function reads as it was (an export's progress keeps the user
// out of the windows until it ends); reading them asks the grid nothing.
class TextosRejilla {
public:
    // Rows including the header row, and columns, as Rejilla counts them.
    int Filas() const { return filas_ + 1; }
    int Columnas() const { return columnas_; }
    QString Texto(int fila, int columna) const;

private:
    friend class Rejilla;
    int filas_ = 0;   // data rows
    int columnas_ = 0;
    std::vector<QString> cabecera_;
    std::vector<std::vector<QString>> textos_;
    Rejilla::TextoCelda textoDe_;
    int filasTexto_ = 0;
};
