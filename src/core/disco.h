#pragma once
// What the data-file writers tell beyond each write, and where they write.

#include "base/fichero.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// How many writes have failed since the program started (each was told to
// the user). A window compares the count before and after a step to know
// whether all its writes went through.
int NumFallosGrabacion();

// Who is told that a change was stored, after each data file a writer has
// written whole (never after a failed write): the windows that show the
// tables then follow it. Set once by the window kit; unset, nobody. Told on
// the thread that wrote.
void AvisaTrasGrabar(void (*aviso)());

// UsaFicherosEnMemoria, the fuzzer's files in memory, is in base/fichero.h.
