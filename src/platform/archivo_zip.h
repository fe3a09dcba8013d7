#pragma once
// A small writer of ZIP archives on top of libzip: create, add files under the
// names they take inside the archive, close, and read the result back to make
// sure it holds what was added. The archive is written and checked under a
// temporary name in its folder, and only then takes the place of an archive
// of the same name: a failed write or check leaves the old one as it was.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct zip;

class ArchivoZip {
public:
    ArchivoZip() = default;
    ~ArchivoZip();
    ArchivoZip(const ArchivoZip&) = delete;
    ArchivoZip& operator=(const ArchivoZip&) = delete;

    // Starts a new archive at `ruta`; an archive already there is replaced
    // only when Cierra succeeds.
    bool Crea(const QString& ruta);
    // Adds the file at `rutaFichero` under `nombre` (UTF-8, "/" between
    // folders). The file is read when the archive is closed.
    bool Agrega(const QString& rutaFichero, const QString& nombre);
    // Writes the archive under its temporary name, checks it (Verifica) and
    // renames it over the path given to Crea, with the permissions of the
    // archive it replaces. An archive without entries is still written, so
    // that the file the user asked for exists.
    bool Cierra();
    // Opens the archive at `ruta` again and checks that it is consistent and
    // holds exactly the entries added, with the sizes and checksums of the
    // files as they were when the archive was closed; when not, *motivo says
    // what was found, in Spanish.
    bool Verifica(const QString& ruta, QString* motivo = nullptr) const;

    int NumEntradas() const { return int(entradas_.size()); }
    // The reason of the last failure, in Spanish.
    const QString& Error() const { return error_; }

    // The entry names of the archive at `ruta`, in archive order; empty when
    // it cannot be opened.
    static QStringList Entradas(const QString& ruta);
    // The bytes of entry `nombre` of the archive at `ruta`; empty when absent.
    static QByteArray LeeEntrada(const QString& ruta, const QString& nombre);

private:
    struct Entrada {
        QString nombre;
        QString fichero;
        qint64 tamaño = 0;
        quint32 crc = 0;
    };
    void Descarta();
    bool Coloca();

    zip* archivo_ = nullptr;
    QString ruta_;
    QString temporal_;
    std::vector<Entrada> entradas_;
    QString error_;
};

// For tests: `accion` runs on each archive once written under its temporary
// name, before it is checked (to damage it); an empty one stops it.
void TrasEscribirArchivoZip(std::function<void(const QString& temporal)> accion);
