#pragma once
// The one way a picture a data file names (the main window's cover, the
// harvest invoice's logo, a chart read back) is read from the disk.

#include <QImage>
#include <QString>

// The largest picture file read: a cover or a logo is far smaller.
constexpr qint64 kTamañoMaximoImagen = 32 * 1024 * 1024;

// The picture in the file `ruta`, or a null picture, as for a missing file,
// when it is not a regular file (a pipe, a device, a socket or a folder,
// which could block the program for good or never end), is larger than
// kTamañoMaximoImagen, or does not decode. A link to a regular file is
// followed. The file's suffix is tried first as its format, then its bytes.
QImage CargaImagen(const QString& ruta);

// Saves `imagen` in `formato` ("BMP", "JPG") to `ruta` through the atomic
// writer (base/fichero.h): the file is whole or the old one stays, and a
// pipe or device of that name is replaced, never written to. False when the
// picture could not be encoded or the file written.
bool GuardaImagen(const QImage& imagen, const QString& ruta, const char* formato, int calidad = -1);
