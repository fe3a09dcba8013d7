#pragma once
// Writing a whole file atomically, and the in-memory files the fuzzer reads
// and writes instead of the disk.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

// Reads a whole file into `datos`, reusing its room; false, with `datos`
// empty, when it cannot be opened.
bool LeeFicheroEntero(const QString& ruta, QByteArray& datos);
// Opens a file to be read as LeeFicheroEntero does (the read is noted for
// AnotaLecturas), for a reader that takes it in pieces.
bool AbreFicheroLectura(const QString& ruta, QFile& f);
// The rest of an open file, as LeeFicheroEntero reads it.
void LeeRestoFichero(QFile& f, QByteArray& datos);

// The benchmark's record of what the readers took from disk: while set, the
// path of every file read is appended to `rutas`; nullptr stops it.
void AnotaLecturas(QStringList* rutas);
// The tests' record of the folders synchronised after a file was replaced
// in them (FicheroAtomico::Termina); nullptr stops it.
void AnotaSincronizacionesCarpeta(QStringList* carpetas);

// Writes bytes atomically (a temporary file in the same folder, then renamed
// over the old one); on failure returns false and fills *error.
bool EscribeFicheroAtomico(const QString& ruta, const QByteArray& datos, QString* error);

// A free name beside `ruta` for a file written apart and then put in its
// place with ReemplazaFichero: "<name>.labrantis-tmp-" and six letters or
// digits, a mark no person gives a file, so that the clean-up of what a
// killed run left never takes a file of the user's. A name too long for the
// disk with the mark keeps as much of its start as fits.
QString NombreTemporalJunto(const QString& ruta);
// Whether a file name (without its folder) has the writer's mark.
bool EsNombreTemporal(const QString& nombre);
// Removes the writer's temporary file `ruta` when no run is writing it: a
// regular file with the mark, untouched for a minute and not held by a
// writer (each writer keeps a lock on its temporary file while it lives).
// True when it was removed.
bool BorraTemporalAbandonado(const QString& ruta);

// Renames `temporal` over `ruta` in one step (the old file stays whole until
// then) and synchronises the folder so that the rename outlasts a power cut;
// false, with the system's reason (MotivoErrorSistema) in *error, when the
// rename failed.
bool ReemplazaFichero(const QString& temporal, const QString& ruta, QString* error);

// The same atomic write fed in pieces, so that a large file is written as it
// is encoded, without its whole bytes in memory: Escribe each piece in order,
// then Termina, which synchronises the temporary file to the disk and renames
// it over the old one, then synchronises the folder so that the rename
// outlasts a power cut (false, with the reason, when any step failed; the
// old file is then untouched). The bytes go to a temporary file beside the
// path (NombreTemporalJunto), locked while the object holds it, which takes
// the old file's permissions. A path with a NUL in it is refused. A path
// that is a symbolic link is replaced by a regular file; what it pointed to
// is not touched.
//
// A file that is to replace the old one only once another file is stored is
// ended in two steps instead of Termina: Prepara writes and synchronises its
// bytes under the temporary name, the old file untouched, and Coloca renames
// them over the old one. Bytes prepared and never placed are removed with
// the object.
class FicheroAtomico {
public:
    explicit FicheroAtomico(const QString& ruta);
    ~FicheroAtomico();
    FicheroAtomico(const FicheroAtomico&) = delete;
    FicheroAtomico& operator=(const FicheroAtomico&) = delete;

    bool Escribe(const char* datos, qsizetype n);
    bool Termina(QString* error);
    bool Prepara(QString* error);
    bool Coloca(QString* error);

private:
    bool Vuelca(const char* datos, qsizetype n);
    void Falla(int codigo);
    void Cierra();

    QString ruta_;
    bool enDisco_ = false;   // false for the in-memory files
    QByteArray enMemoria_;   // the whole file in memory; on disk, the bytes not yet written
    QString rechazo_;        // why the path itself is refused
    QString temporal_;       // the name written first, then renamed over the path
    int fd_ = -1;            // open, and locked, while the temporary file lives
    int codigo_ = 0;         // the system's error code of the first failure
    bool bien_ = true;
    bool preparado_ = false;
    bool colocado_ = false;
};

// From here on every file is read from and written to `ficheros` (path to
// bytes) instead of the disk, so that the fuzzer decodes and encodes with the
// same item declarations at memory speed; nullptr gives the disk back.
void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros);
// The in-memory files in use, or nullptr for the disk.
QHash<QString, QByteArray>* FicherosEnMemoria();
