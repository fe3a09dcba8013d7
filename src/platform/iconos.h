#pragma once
// Pictures for buttons that carry no caption: the desktop theme's icon for
// what the button does, as the toolbar's are, or a short text on a coloured
// tile where the theme has none.

#include <QColor>
#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

QIcon IconoTexto(const QString& siglas, const QColor& fondo, int lado = 40);

// What a button without a caption does.
enum class PapelBoton {
    Ninguno,
    Nuevo,
    Modificar,
    Copiar,
    Eliminar,
    Imprimir,
    Texto,
    Abrir,
    Ordenar,
    Salir,
    Agregar,     // the "+" beside a list: a new entry for it
    Ver,
    Calendario,
    Ayuda,
};

// The role the short letters of a button stand for: "Ne" and "Nu" new,
// "Mo" modify, "Co" copy, "El" delete, "Im" print, "Te" text, "Ab" open,
// "Or" sort, "Sa" exit, "+" add, "Ve" view, "31" and "Ca" calendar, "?"
// help; Ninguno for any other.
PapelBoton PapelDeSiglas(const QString& siglas);
// The picture of every button without a caption: the theme's icon for its
// role; where the theme has none, or the role is Ninguno, the lettered tile
// of `siglas`.
QIcon IconoBoton(PapelBoton papel, const QString& siglas, const QColor& fondo, int lado = 40);
// The same for the role its letters stand for.
QIcon IconoBoton(const QString& siglas, const QColor& fondo, int lado = 40);

// A command button that shows the picture of its letters' role (`lado`
// pixels) instead of a caption, with its tooltip; Enter in the window does
// not press it.
QPushButton* BotonIcono(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda,
                        int lado = 24);
