#pragma once
// A label that acts as a link: the pointing hand over it, its text shown as
// typed and not selectable, drawn in its colour and in a brighter one while
// the pointer is over it. A left click follows it; the press and release go
// no further, so the window under the link never takes them for a click of
// its own.

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

QLabel* Enlace(QWidget* padre, const char* nombre, const QString& texto, const QColor& color,
               const QColor& resaltado, std::function<void()> sigue);

// Every link in `ventana` drawn in its own colour again: the pointer moved
// over the window, off any link, whatever leave went unreported.
void ApagaEnlaces(QWidget* ventana);
