#pragma once
// The find box of a list ("Texto a filtrar:"): every change of its text looks
// for the first cell, row by row from row 1 and within a row from column 1
// (column 0, the record's number, is never searched), whose text begins with
// the typed text, letter case ignored; that cell turns light yellow and its
// row comes to the top of the grid, selected.

#include <QColor>
#include <QString>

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
    void Olvida()
    {
        fila_ = columna_ = 0;
        anterior_ = {};
    }
    // The list was refilled and keeps its mark: the next text is looked for
    // from the first row again.
    void Rellenada() { anterior_ = {}; }

private:
    // The first cell from (fila, columna) on that begins with `texto`,
    // written into fila and columna; false when there is none.
    static bool Primera(const Rejilla& g, const QString& texto, int& fila, int& columna);
    // `texto` types on the last search's text in the same grid, still as
    // that search left it.
    bool SigueDe(const Rejilla& g, const QString& texto) const;

    int fila_ = 0;
    int columna_ = 0;
    // The last search, for a letter typed on at the end of its text: the
    // grid and its size, and the cell it found (row 0: none). No cell before
    // that one begins with the longer text, and none at all when the shorter
    // text began none, so a search typed on goes on from there instead of
    // going through the whole list again. A list refilled since says so
    // (Olvida, Rellenada).
    struct Anterior {
        const Rejilla* rejilla = nullptr;
        int filas = 0;
        int columnas = 0;
        QString texto;
        int fila = 0;
        int columna = 0;
    } anterior_;
};
