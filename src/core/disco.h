#pragma once
// What the data-file writers tell beyond each write, and where they write.

#include <QByteArray>
#include <QHash>
#include <QString>

// How many writes have failed since the program started (each was told to
// the user). A window compares the count before and after a step to know
// whether all its writes went through.
int NumFallosGrabacion();

// From here on every file is read from and written to `ficheros` (path to
// bytes) instead of the disk, so that the fuzzer decodes and encodes with the
// same item declarations at memory speed; nullptr gives the disk back.
void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros);
