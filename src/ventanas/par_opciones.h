#pragma once
// A choice of two options in a frame of their own (the machinery and staff
// editors' "Picture1"): the two side by side at its left, one at a time, and
// a stored value that is neither shown as no choice.

#include <QtGlobal>

class QFrame;
class QRadioButton;
class QString;
class QWidget;

struct ParOpciones {
    QFrame* cuadro;
    QRadioButton* primera;
    QRadioButton* segunda;
};

// The frame `nombre` and its options, each with its object name and caption.
ParOpciones CreaParOpciones(QWidget* padre, const char* nombre, const char* primera, const QString& textoPrimera,
                            const char* segunda, const QString& textoSegunda);

// 1 ticks the first option, 2 the second, anything else neither.
void MuestraParOpciones(const ParOpciones& par, qint16 valor);
