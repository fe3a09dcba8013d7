#pragma once
// The layout every entry editor of the notebook is made of, besides the
// kit's rows (ventanas/controles.h: the title with the number and date on its
// right, the commands with Accept and Cancel on the right): rows of label,
// control and "+" buttons stacked under them. The controls are made by the
// editor; these only place them.

#include "ventanas/controles.h"

#include <initializer_list>

class QGridLayout;
class QLayout;
class QWidget;

// The parts one under the other, as the editor's whole layout.
void ApilaEntrada(QWidget* ventana, std::initializer_list<QLayout*> partes);

// Rows of a grid, one a call: a label in column 0, its control in 1, its
// buttons in 2 and 3.
class FilasEntrada {
public:
    explicit FilasEntrada(QGridLayout* capa) : capa_(capa) {}

    void Fila(QWidget* etiqueta, QWidget* control, QWidget* boton = nullptr, QWidget* otro = nullptr);
    // A row of its own across `columnas` columns.
    void Linea(QLayout* linea, int columnas);
    // A label and a row of controls beside it, across `columnas` columns.
    void Fila(QWidget* etiqueta, QLayout* linea, int columnas = 1);
    // The next row, for pieces that lay out rows themselves.
    int& Siguiente() { return f_; }

private:
    QGridLayout* capa_;
    int f_ = 0;
};
