#pragma once
// The two grids of a programme window: weeks 1 to 26 of the calendar in
// GridLista1, 27 to 52 in GridLista2, column 0 hidden, the month and week
// labels in columns 1 and 2. A week's own controls stand in its row. All
// 26 weeks show where the screen has room; on a shorter one the two grids
// scroll together.

#include "platform/rejilla.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

class SemanasPrograma {
public:
    // Headings and widths (twips) of columns 0 onwards; `textos` gives the
    // text of a week's computed columns (irrigation week 0..51, column),
    // `colores` their colours when given.
    SemanasPrograma(QWidget* ventana, const QStringList& cabecera, const std::vector<int>& anchos,
                    std::function<QString(int semana, int columna)> textos,
                    std::function<Rejilla::ColoresCelda(int semana, int columna)> colores = nullptr);
    // The grids go with it, before the window: their texts and colours
    // come from the window's programme, which is gone by the time the
    // window's own destruction hides and repaints its children.
    ~SemanasPrograma();
    SemanasPrograma(const SemanasPrograma&) = delete;
    SemanasPrograma& operator=(const SemanasPrograma&) = delete;

    Rejilla* Grid1() const { return grids_[0]; }
    Rejilla* Grid2() const { return grids_[1]; }
    // Puts a week's control into its row, in column `columna`.
    void Coloca(int semana, int columna, QWidget* control);
    // The same, centred in its cell (a week's tick).
    void ColocaCentrado(int semana, int columna, QWidget* control);
    // Paints the computed columns again from the programme.
    void Redibuja();
    // The week (0..51) of a grid row (1..26).
    static int Semana(int grid, int fila) { return grid * 26 + fila - 1; }

private:
    Rejilla* grids_[2];
};
