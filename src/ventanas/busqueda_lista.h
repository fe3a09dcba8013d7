#pragma once
// The find box of a list ("Texto a filtrar:"): every change of its text looks
// for the first cell, row by row from row 1 and within a row from column 1
// (column 0, the record's number, is never searched), whose text begins with
// the typed text, letter case ignored; that cell turns light yellow and its
// row comes to the top of the grid, selected.

#include <QColor>

class QString;
class Rejilla;

class BusquedaLista {
public:
    // The cell marked last goes back to `antes` (each list repaints it with
    // its own colour); an empty text only does that. Then the row marked
    // (the one found now, else the one found by an earlier search) is
    // scrolled to the top and selected. True when a cell was found now.
    bool Busca(Rejilla& g, const QString& texto, const QColor& antes);

    int Fila() const { return fila_; }
    int Columna() const { return columna_; }
    // The list was refilled: nothing is marked any more.
    void Olvida() { fila_ = columna_ = 0; }

private:
    int fila_ = 0;
    int columna_ = 0;
};
