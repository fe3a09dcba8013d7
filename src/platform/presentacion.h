#pragma once
// The look of the program on the desktop: Qt's own dialogs in Spanish and the
// icon theme the pictures of the buttons come from.

#include <QColor>
#include <QIcon>
#include <QString>

// Loads Qt's Spanish translations ("qtbase_es" from the system's Qt
// translations), so the file, print and colour dialogs speak Spanish, and
// the few texts that translation lacks (a folder's type in the file dialog,
// the print dialog's double-sided options); the program's own texts are
// Spanish already. False when Qt's translations are not installed.
bool CargaTraduccionesQt();

// Before the application object is made: the locale Qt reads as the
// system's (the file dialog's dates) is Spanish (Spain) whatever the
// machine's. The environment, which the C library and the programs the
// program starts read, is left as it was.
void EspañolComoLocaleDelSistema();
// Spanish (Spain) as the program's locale (numbers, dates, month and day
// names) whatever the machine's, and Qt's own texts in Spanish.
bool EstableceEspañol();

// The freedesktop icon theme the program draws its pictures from ("breeze");
// left as the desktop has it when that theme is not installed.
void EstableceTemaIconos();

// The theme's icon of that name, or, when the theme has none, the lettered
// tile of IconoTexto.
QIcon IconoTema(const QString& nombre, const QString& siglas, const QColor& fondo, int lado = 40);
