#pragma once
// The backup archive: one ZIP of the users file, the access log, the
// program-folder files, every holding's files and the campaign files of the
// current holding's campaigns, each under its path relative to the program
// folder.

#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;
struct Modelo;

// What the backup dialog and the updater hand to CreaCopiaSeguridad, and what
// it hands back.
struct CopiaSeguridad {
    // -1: a backup is requested. Cleared once the archive is written.
    qint16 ModoCopiaSeguridad = 0;
    // -1: the last backup was stopped (too many names, a refused name, or an
    // archive that could not be written and read back); 0: it was made.
    qint16 CopiaSeguridadAbortada = 0;
    // The destination folder and the archive's base name without ".Zip".
    QString CarpetaCopiaSeguridad;
    QString NombreCopiaSeguridad;
};

// The archive keeps at most this many names.
inline constexpr int MaxNombresCopiaSeguridad = 998;

// The name offered for a backup made on `dia`: "Labrantis " + day + "-" +
// month + "-" + year + " V" + version, each number with its leading blank.
QString NombrePropuestoCopiaSeguridad(const Modelo& m, const QDate& dia);

// An archive name must stay a file name inside the chosen folder.
bool NombreCopiaSeguridadValido(const QString& nombre);

// Every name the backup lists, relative to the program folder with "/"
// between folders, in archive order: 13 + 11 per holding + 22 per campaign of
// the current holding. Stops before the group that would pass the limit and
// then sets *excesivo.
QStringList NombresCopiaSeguridad(const Modelo& m, bool* excesivo = nullptr);

// Makes the archive CarpetaCopiaSeguridad + "/" + NombreCopiaSeguridad + ".Zip"
// when ModoCopiaSeguridad is -1, from the listed files that exist. True only
// when the archive was written and read back with every entry intact; then
// ModoCopiaSeguridad is 0 again. Any refusal or failure is told to the user
// and leaves CopiaSeguridadAbortada at -1.
bool CreaCopiaSeguridad(Modelo& m, CopiaSeguridad& c, QWidget* padre = nullptr);

inline const QString kMensajeCopiaExcesiva = QStringLiteral(
    "Número de ficheros para copia de seguridad excesivo. Consulte al distribuidor del programa. "
    "Copia de seguridad abortada.");
inline const QString kMensajeNombreCopiaNoValido = QStringLiteral(
    "El nombre del fichero para comprimir no es válido. Escriba un nombre sin \"/\".");
inline const QString kMensajeCopiaFallida =
    QStringLiteral("No se ha podido realizar la copia de seguridad: ");
