#pragma once
// The look of the program on the desktop: Qt's own dialogs in Spanish and the
// icon theme the pictures of the buttons come from.

#include <QColor>
#include <QIcon>
#include <QString>

// Loads Qt's Spanish translations ("qtbase_es" from the system's Qt
// translations), so the file, print and colour dialogs speak Spanish; the
// program's own texts are Spanish already. False when they are not installed.
bool CargaTraduccionesQt();

// The freedesktop icon theme the program draws its pictures from ("breeze");
// left as the desktop has it when that theme is not installed.
void EstableceTemaIconos();

// The theme's icon of that name, or, when the theme has none, the lettered
// tile of IconoTexto.
QIcon IconoTema(const QString& nombre, const QString& siglas, const QColor& fondo, int lado = 40);
