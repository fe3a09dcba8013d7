#pragma once
// The small pieces every window builds the same way: the bold heading of an
// editor, a named text box, a named button that Enter does not press, and
// the window centred on its screen.

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The heading of an editor: bold, its font grown by `escala`.
QLabel* Titulo(QWidget* padre, const QString& texto, double escala = 1.2);

// A text box with the control's object name.
QLineEdit* Caja(QWidget* padre, const char* nombre);

// A button with the control's object name and caption; Enter in the dialog
// does not press it (the editors walk between boxes with Enter).
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto);

// Places a window in the middle of its screen; the login and users windows,
// the tools and some editors open there rather than over the window that
// opened them.
void CentraEnPantalla(QWidget* ventana);
