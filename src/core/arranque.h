#pragma once
// The start procedure before the main window shows.

#include <QString>

struct Modelo;

// Makes the executable's folder the program folder and the current directory,
// removes the atomic writer's leftover temporary files from it, sets the
// version, reads the users file (written at once when missing) and
// the access log.
void Main(Modelo& m, const QString& carpetaEjecutable);
