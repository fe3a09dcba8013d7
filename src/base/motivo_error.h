#pragma once
// Why the system refused a file operation, as the user reads it. The
// system's and Qt's own texts are English; every reason the program appends
// to its messages comes from here.

#include <QFileDevice>
#include <QString>

// The reason for a system error code (errno): "el nombre del fichero es
// demasiado largo", "no queda espacio en el disco", …; a code without a text
// of its own gives "error desconocido del sistema".
QString MotivoErrorSistema(int codigo);

// The reason for the kind of error a Qt file reports, for when only the kind
// is known: "no se pudo abrir el fichero", "no se pudo copiar el fichero", ….
QString MotivoErrorFichero(QFileDevice::FileError tipo);

// The reason for an error code of the archive library (libzip's ZIP_ER_
// numbers, those of its newer versions included): "no es un archivo zip",
// "error de escritura", …; a code it does not have yet gives "error
// desconocido del archivo zip".
QString MotivoErrorZip(int codigo);

// The reason a failed Qt file gives: the system's reason when Qt passed it
// on in its English text (Qt keeps no error code), else its kind's.
QString MotivoErrorFichero(const QFileDevice& fichero);
