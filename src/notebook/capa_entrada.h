#pragma once
// The layout every entry editor of the notebook is made of: a bold title
// with the entry's number and date on its right, rows of label, control and
// "+" buttons, and Accept and Cancel at the bottom right. The controls are
// made by the editor; these only place them.

#include <QString>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The editor's title, in bold.
QLabel* TituloEntrada(QWidget* ventana, const QString& texto);

// The title, room, then `derecha` (the number, the date box and its button).
QHBoxLayout* CabeceraEntrada(QLabel* titulo, std::initializer_list<QWidget*> derecha);

// The controls side by side, then room.
QHBoxLayout* LineaEntrada(std::initializer_list<QWidget*> controles);

// `izquierda` (the editor's own commands), room, Accept and Cancel.
QHBoxLayout* BotonesEntrada(std::initializer_list<QWidget*> izquierda, QPushButton* aceptar, QPushButton* cancelar);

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
