#include "base/fichero.h"

#include "base/paginas_grandes.h"

#include "base/motivo_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
QHash<QString, QByteArray>* ficherosEnMemoria = nullptr;
QStringList* lecturasAnotadas = nullptr;
QStringList* sincronizacionesAnotadas = nullptr;

// The rename that replaced a file is only lasting once its folder is on the
// disk too: without it a power cut can bring back the older file after a
// save reported done. A folder the system cannot synchronise (EINVAL on
// some file systems) is left as it is: the file itself is already written.
void SincronizaCarpetaDe(const QString& ruta)
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool sincronizada = ::fsync(fd) == 0;
    ::close(fd);
    if (sincronizada && sincronizacionesAnotadas)
        sincronizacionesAnotadas->append(carpeta);
}

} // namespace

// The pattern of the writer's temporary files.
QString NombreTemporalJunto(const QString& ruta)
{
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QString nombre = ruta + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            nombre += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
        if (!QFileInfo(nombre).exists() && !QFileInfo(nombre).isSymLink())
            return nombre;
    }
}

bool ReemplazaFichero(const QString& temporal, const QString& ruta, QString* error)
{
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
        const int codigo = errno;
        if (error)
            *error = MotivoErrorSistema(codigo);
        return false;
    }
    SincronizaCarpetaDe(ruta);
    return true;
}

void AnotaSincronizacionesCarpeta(QStringList* carpetas) { sincronizacionesAnotadas = carpetas; }

void UsaFicherosEnMemoria(QHash<QString, QByteArray>* ficheros) { ficherosEnMemoria = ficheros; }

QHash<QString, QByteArray>* FicherosEnMemoria() { return ficherosEnMemoria; }

void AnotaLecturas(QStringList* rutas) { lecturasAnotadas = rutas; }

bool AbreFicheroLectura(const QString& ruta, QFile& f)
{
    if (lecturasAnotadas)
        lecturasAnotadas->append(ruta);
    f.setFileName(ruta);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LeeFicheroEntero(const QString& ruta, QByteArray& datos)
{
    QFile f;
    if (!AbreFicheroLectura(ruta, f)) {
        datos.clear();
        return false;
    }
    LeeRestoFichero(f, datos);
    return true;
}

void LeeRestoFichero(QFile& f, QByteArray& datos)
{
    const qint64 tamaño = f.size() - f.pos();
    if (tamaño <= 0) {
        // Not a plain file with a size: read what it gives.
        datos = f.readAll();
        return;
    }
    // resize() keeps the buffer's room, so a buffer passed again for each
    // file is allocated once for the largest.
    datos.resize(tamaño);
    AconsejaPaginasGrandes(datos.constData(), size_t(tamaño));
    qint64 leidos = 0;
    while (leidos < tamaño) {
        const qint64 n = f.read(datos.data() + leidos, tamaño - leidos);
        if (n <= 0)
            break;
        leidos += n;
    }
    datos.resize(leidos);
}

FicheroAtomico::FicheroAtomico(const QString& ruta, bool enDosPasos) : ruta_(ruta)
{
    // The system would take the path only up to the NUL: another file.
    if (ruta.contains(QChar(0))) {
        rechazo_ = QStringLiteral("El nombre del fichero contiene un carácter nulo");
        bien_ = false;
        return;
    }
    if (ficherosEnMemoria)
        return;
    // A data file that is a symbolic link is replaced by a regular file of
    // its own, and what the link points to is left as it was: the bytes are
    // saved under a name beside the link and renamed over the link itself
    // (a save through the link would write wherever it points, outside the
    // program's folders).
    if (enDosPasos || QFileInfo(ruta).isSymLink())
        aparte_ = NombreTemporalJunto(ruta);
    fichero_ = std::make_unique<QSaveFile>(aparte_.isEmpty() ? ruta : aparte_);
    bien_ = fichero_->open(QIODevice::WriteOnly);
}

FicheroAtomico::~FicheroAtomico()
{
    if (fichero_ && fichero_->isOpen())
        fichero_->cancelWriting();
    if (preparado_ && !colocado_ && !aparte_.isEmpty())
        QFile::remove(aparte_);
}

bool FicheroAtomico::Escribe(const char* datos, qsizetype n)
{
    if (!rechazo_.isEmpty())
        return false;
    if (!fichero_) {
        enMemoria_.append(datos, n);
        return true;
    }
    bien_ = bien_ && fichero_->write(datos, n) == n;
    return bien_;
}

bool FicheroAtomico::Prepara(QString* error)
{
    if (!rechazo_.isEmpty()) {
        if (error)
            *error = rechazo_;
        return false;
    }
    if (!fichero_) {
        preparado_ = true;
        return true;
    }
    // The buffer is flushed and checked here: commit() renames the temporary
    // file over the old one even when its own last flush failed (a full
    // disk), which would replace a good file with a short one. commit()
    // synchronises the file to the disk before the rename.
    const bool escrito = bien_ && fichero_->flush() && fichero_->error() == QFileDevice::NoError;
    if (!escrito || !fichero_->commit()) {
        if (error)
            *error = MotivoErrorFichero(*fichero_);
        fichero_->cancelWriting();
        return false;
    }
    preparado_ = true;
    return true;
}

bool FicheroAtomico::Coloca(QString* error)
{
    if (!preparado_ || colocado_)
        return false;
    colocado_ = true;
    if (!fichero_) {
        ficherosEnMemoria->insert(ruta_, enMemoria_);
        return true;
    }
    if (aparte_.isEmpty()) {
        SincronizaCarpetaDe(ruta_);
        return true;
    }
    if (ReemplazaFichero(aparte_, ruta_, error))
        return true;
    QFile::remove(aparte_);
    return false;
}

bool FicheroAtomico::Termina(QString* error)
{
    return Prepara(error) && Coloca(error);
}

bool EscribeFicheroAtomico(const QString& ruta, const QByteArray& datos, QString* error)
{
    if (ficherosEnMemoria && !ruta.contains(QChar(0))) {
        ficherosEnMemoria->insert(ruta, datos);
        return true;
    }
    FicheroAtomico f(ruta);
    f.Escribe(datos.constData(), datos.size());
    return f.Termina(error);
}
