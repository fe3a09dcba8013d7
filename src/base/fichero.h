#pragma once
// Writing a whole file atomically, and the in-memory files the fuzzer reads
// and writes instead of the disk.

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QString>

// Reads a whole file into `datos`, reusing its room; false, with `datos`
// empty, when it cannot be opened.
bool LeeFicheroEntero(const QString& ruta, QByteArray& datos);

// The benchmark's record of what the readers took from disk: while set, the
// path of every file read is appended to `rutas`; nullptr stops it.
void AnotaLecturas(QStringList* rutas);

// Writes bytes atomically (a temporary file in the same folder, then renamed
// over the old one); on failure returns false and fills *error.
bool EscribeFicheroAtomico(const QString& ruta, const QByteArray& datos, QString* error);

// From here on every file is read from and written to `ficheros` (path to
// bytes) instead of the disk, so that the fuzzer decodes and encodes with the
// same item declarations at memory speed; nullptr gives the disk back.
void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros);
// The in-memory files in use, or nullptr for the disk.
QHash<QString, QByteArray>* FicherosEnMemoria();
