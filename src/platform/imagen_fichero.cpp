#include "platform/imagen_fichero.h"

#include "base/fichero.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes of a regular file of at most kTamañoMaximoImagen bytes; false
// for anything else. The path is looked at before it is opened (opening a
// device may act on it), and what was opened is looked at again, in case
// the name was given to something else meanwhile: opened without waiting,
// a pipe cannot block here.
bool LeeImagenRegular(const QString& ruta, QByteArray& datos)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat st {};
    if (ruta.isEmpty() || ruta.contains(QChar(0)) || ::stat(nombre.constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size > kTamañoMaximoImagen)
        return false;
    const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool bien = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kTamañoMaximoImagen;
    if (bien) {
        // One byte more than allowed tells a file that grew meanwhile.
        datos.resize(qsizetype(st.st_size) + 1);
        qsizetype leidos = 0;
        while (leidos < datos.size()) {
            const ssize_t n = ::read(fd, datos.data() + leidos, size_t(datos.size() - leidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            leidos += n;
        }
        datos.resize(leidos);
        bien = leidos <= kTamañoMaximoImagen;
    }
    ::close(fd);
    return bien;
}

} // namespace

QImage CargaImagen(const QString& ruta)
{
    QByteArray datos;
    if (!LeeImagenRegular(ruta, datos) || datos.isEmpty())
        return QImage();
    QBuffer fuente(&datos);
    fuente.open(QIODevice::ReadOnly);
    QImageReader lector(&fuente, QFileInfo(ruta).suffix().toLower().toLatin1());
    QImage imagen = lector.read();
    if (imagen.isNull()) {
        // A suffix that does not tell the format: the bytes do.
        fuente.seek(0);
        QImageReader porContenido(&fuente);
        imagen = porContenido.read();
    }
    return imagen;
}

bool GuardaImagen(const QImage& imagen, const QString& ruta, const char* formato, int calidad)
{
    QByteArray datos;
    QBuffer destino(&datos);
    destino.open(QIODevice::WriteOnly);
    if (imagen.isNull() || !imagen.save(&destino, formato, calidad))
        return false;
    return EscribeFicheroAtomico(ruta, datos, nullptr);
}
