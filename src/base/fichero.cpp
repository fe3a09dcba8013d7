#include "base/fichero.h"

#include "base/paginas_grandes.h"

#include "base/motivo_error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The mark of the writer's temporary files, and the letters after it.
const QString kMarcaTemporal = QStringLiteral(".labrantis-tmp-");
constexpr int kLetrasTemporal = 6;
// A temporary file written to within this time may be another run's at work.
constexpr qint64 kEdadAbandonado = 60;

bool EsLetraTemporal(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// `nombre` cut, at a whole character, so that `resto` more bytes still fit
// in a file name the disk takes.
QString CortaNombre(QString nombre, qsizetype resto)
{
    while (!nombre.isEmpty() && nombre.toUtf8().size() + resto > NAME_MAX) {
        nombre.chop(1);
        if (!nombre.isEmpty() && nombre.back().isHighSurrogate())
            nombre.chop(1);
    }
    return nombre;
}

} // namespace

QString NombreTemporalJunto(const QString& ruta)
{
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/')) + 1;
    const QString base = ruta.left(barra)
                         + CortaNombre(ruta.mid(barra), kMarcaTemporal.size() + kLetrasTemporal) + kMarcaTemporal;
    for (;;) {
        QString nombre = base;
        for (int i = 0; i < kLetrasTemporal; ++i)
            nombre += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
        if (!QFileInfo(nombre).exists() && !QFileInfo(nombre).isSymLink())
            return nombre;
    }
}

bool EsNombreTemporal(const QString& nombre)
{
    const qsizetype marca = nombre.size() - kLetrasTemporal - kMarcaTemporal.size();
    if (marca < 0 || QStringView(nombre).mid(marca, kMarcaTemporal.size()) != kMarcaTemporal)
        return false;
    for (qsizetype i = nombre.size() - kLetrasTemporal; i < nombre.size(); ++i)
        if (!EsLetraTemporal(nombre.at(i)))
            return false;
    return true;
}

bool BorraTemporalAbandonado(const QString& ruta)
{
    if (!EsNombreTemporal(QFileInfo(ruta).fileName()))
        return false;
    const QByteArray nombre = QFile::encodeName(ruta);
    // Only a regular file is opened (opening a device may act on it), without
    // following a link and without waiting on a pipe put there meanwhile;
    // what is opened is what is checked and removed.
    struct stat st {};
    if (::lstat(nombre.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(nombre.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool borrado = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const qint64 quieto = QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime);
        // A file dated ahead of the clock has not been written now either.
        const bool viejo = quieto >= kEdadAbandonado || quieto <= -kEdadAbandonado;
        // The lock is held by the writer while the file lives: a file that
        // cannot be locked is another run's at work.
        if (viejo && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat actual {};
            // Still the same file under that name.
            if (::lstat(nombre.constData(), &actual) == 0 && actual.st_ino == st.st_ino && actual.st_dev == st.st_dev)
                borrado = ::unlink(nombre.constData()) == 0;
        }
    }
    ::close(fd);
    return borrado;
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

namespace {
// Bytes gathered before a write to the disk: the encoders hand small pieces.
constexpr qsizetype kBloqueEscritura = 64 * 1024;
} // namespace

FicheroAtomico::FicheroAtomico(const QString& ruta) : ruta_(ruta)
{
    // The system would take the path only up to the NUL: another file.
    if (ruta.contains(QChar(0))) {
        rechazo_ = QStringLiteral("El nombre del fichero contiene un carácter nulo");
        bien_ = false;
        return;
    }
    if (ficherosEnMemoria)
        return;
    enDisco_ = true;
    // An existing file the user may not write is left as it is, and its
    // permissions pass to the file that replaces it. A data file that is a
    // symbolic link is replaced by a regular file of its own, and what the
    // link points to is left as it was (the rename replaces the link).
    const QByteArray destino = QFile::encodeName(ruta);
    struct stat antes {};
    const bool existe = ::lstat(destino.constData(), &antes) == 0 && S_ISREG(antes.st_mode);
    if (existe && ::access(destino.constData(), W_OK) != 0) {
        Falla(errno);
        return;
    }
    do {
        temporal_ = NombreTemporalJunto(ruta);
        fd_ = ::open(QFile::encodeName(temporal_).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) {
        Falla(errno);
        temporal_.clear();
        return;
    }
    // Held while the file lives, so that no start's clean-up takes it.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    if (existe)
        ::fchmod(fd_, antes.st_mode & 07777);
}

FicheroAtomico::~FicheroAtomico()
{
    // Removed while still locked: a clean-up never sees it unlocked.
    if (!temporal_.isEmpty() && !colocado_)
        ::unlink(QFile::encodeName(temporal_).constData());
    Cierra();
}

void FicheroAtomico::Falla(int codigo)
{
    if (bien_)
        codigo_ = codigo;
    bien_ = false;
}

void FicheroAtomico::Cierra()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool FicheroAtomico::Vuelca(const char* datos, qsizetype n)
{
    while (bien_ && n > 0) {
        const ssize_t hecho = ::write(fd_, datos, size_t(n));
        if (hecho < 0 && errno == EINTR)
            continue;
        if (hecho <= 0) {
            Falla(hecho < 0 ? errno : ENOSPC);
            break;
        }
        datos += hecho;
        n -= hecho;
    }
    return bien_;
}

bool FicheroAtomico::Escribe(const char* datos, qsizetype n)
{
    if (!rechazo_.isEmpty())
        return false;
    if (!enDisco_) {
        enMemoria_.append(datos, n);
        return true;
    }
    if (!bien_)
        return false;
    if (enMemoria_.size() + n < kBloqueEscritura) {
        enMemoria_.append(datos, n);
        return true;
    }
    if (!enMemoria_.isEmpty() && !Vuelca(enMemoria_.constData(), enMemoria_.size()))
        return false;
    enMemoria_.clear();
    if (n >= kBloqueEscritura)
        return Vuelca(datos, n);
    enMemoria_.append(datos, n);
    return true;
}

bool FicheroAtomico::Prepara(QString* error)
{
    if (!rechazo_.isEmpty()) {
        if (error)
            *error = rechazo_;
        return false;
    }
    if (!enDisco_) {
        preparado_ = true;
        return true;
    }
    // Every byte written and on the disk before the rename: otherwise a full
    // disk or a power cut could replace a good file with a short one.
    if (bien_ && !enMemoria_.isEmpty())
        Vuelca(enMemoria_.constData(), enMemoria_.size());
    enMemoria_.clear();
    if (bien_ && ::fsync(fd_) != 0)
        Falla(errno);
    if (!bien_) {
        if (error)
            *error = MotivoErrorSistema(codigo_);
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
    if (!enDisco_) {
        ficherosEnMemoria->insert(ruta_, enMemoria_);
        return true;
    }
    if (ReemplazaFichero(temporal_, ruta_, error)) {
        Cierra();
        return true;
    }
    ::unlink(QFile::encodeName(temporal_).constData());
    Cierra();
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
