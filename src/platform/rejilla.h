#pragma once
// The grid of every list: the flex-grid model the program's windows expect.
// Row 0 is the header row; data rows are 1..Filas()-1. Cell text is set and
// read by row and column; the grid grows to take any cell that is written, and
// only a clear makes it smaller.

#include <QColor>
#include <QTableWidget>

class Rejilla : public QTableWidget {
    Q_OBJECT
public:
    explicit Rejilla(QWidget* padre = nullptr);

    // Rows including the header row, and columns.
    int Filas() const { return rowCount() + 1; }
    int Columnas() const { return columnCount(); }
    void EstableceFilas(int filas);
    void EstableceColumnas(int columnas);

    void EstableceTexto(int fila, int columna, const QString& texto);
    QString Texto(int fila, int columna) const;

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
    void ColorCelda(int fila, int columna, const QColor& fondo);
    QColor ColorDeCelda(int fila, int columna) const;

    void ColorFila(int fila, const QColor& fondo);
    QColor ColorDeFila(int fila) const;
    void AlineaColumna(int columna, Qt::Alignment alineacion);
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
    int FilaActual() const { return currentRow() + 1; }

signals:
    void FilaPulsada(int fila);
    void FilaDobleClic(int fila);

private:
    QTableWidgetItem* Celda(int fila, int columna);
    // The cell's background about to be painted over after the fill.
    void RecuerdaColor(int fila, int columna);
    QHash<int, Qt::Alignment> alineaciones_;
    bool coloresFijados_ = false;
    QHash<QPair<int, int>, QVariant> coloresRelleno_;
    QList<int> anchosRelleno_;
};
