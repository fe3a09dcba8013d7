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

// UsaFicherosEnMemoria, the fuzzer's files in memory, is in base/fichero.h.
