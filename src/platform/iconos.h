#pragma once
// Pictures for buttons that carry no caption: a short text on a coloured tile.

#include <QColor>
#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

QIcon IconoTexto(const QString& siglas, const QColor& fondo, int lado = 40);

// A command button that shows such a picture (`lado` pixels) instead of a
// caption, with its tooltip; Enter in the window does not press it.
QPushButton* BotonIcono(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda,
                        int lado = 24);
