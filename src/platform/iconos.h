#pragma once
// Pictures for buttons that carry no caption: a short text on a coloured tile.

#include <QColor>
#include <QIcon>
#include <QString>

QIcon IconoTexto(const QString& siglas, const QColor& fondo, int lado = 40);
