#pragma once
// A small writer of ZIP archives on top of libzip: create, add files under the
// names they take inside the archive, close, and read the result back to make
// sure it holds what was added.

#include <QString>
#include <QStringList>

#include <vector>

struct zip;

class ArchivoZip {
public:
    ArchivoZip() = default;
    ~ArchivoZip();
    ArchivoZip(const ArchivoZip&) = delete;
    ArchivoZip& operator=(const ArchivoZip&) = delete;

    // Starts a new archive at `ruta`; an archive already there is replaced
    // only when Cierra succeeds, as libzip writes a temporary file first.
    bool Crea(const QString& ruta);
    // Adds the file at `rutaFichero` under `nombre` (UTF-8, "/" between
    // folders). The file is read when the archive is closed.
    bool Agrega(const QString& rutaFichero, const QString& nombre);
    // Writes the archive. An archive without entries is still written, so
    // that the file the user asked for exists.
    bool Cierra();
    // Opens the archive at `ruta` again and checks that it is consistent and
    // holds exactly the entries added, with the sizes and checksums of the
    // files as they were when the archive was closed.
    bool Verifica(const QString& ruta) const;

    int NumEntradas() const { return int(entradas_.size()); }
    // The reason of the last failure, in libzip's words.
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

    zip* archivo_ = nullptr;
    QString ruta_;
    std::vector<Entrada> entradas_;
    QString error_;
};
