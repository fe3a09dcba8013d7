#include "base/motivo_error.h"

#include <cerrno>
#include <iterator>

namespace {

struct MotivoCodigo {
    int codigo;
    const char* texto;
};

// Worded for any file operation: the message they follow says which.
const MotivoCodigo kMotivosSistema[] = {
    {ENAMETOOLONG, "el nombre del fichero es demasiado largo"},
    {EACCES, "no hay permiso para usar el fichero o su carpeta"},
    {EPERM, "el sistema no permite la operación sobre el fichero"},
    {EROFS, "el disco es de solo lectura"},
    {ENOSPC, "no queda espacio en el disco"},
    {EDQUOT, "no queda espacio en el disco"},
    {EFBIG, "el fichero es demasiado grande"},
    {ENOENT, "el fichero o su carpeta no existe"},
    {ENOTDIR, "una parte de la ruta del fichero no es una carpeta"},
    {EISDIR, "es una carpeta, no un fichero"},
    {EEXIST, "ya existe un fichero con ese nombre"},
    {ENOTEMPTY, "ya existe una carpeta con ese nombre"},
    {EBUSY, "el fichero está en uso"},
    {ETXTBSY, "el fichero está en uso"},
    {EXDEV, "el fichero no se puede llevar a otro disco con un cambio de nombre"},
    {ELOOP, "la ruta del fichero da vueltas entre enlaces"},
    {EMFILE, "hay demasiados ficheros abiertos"},
    {ENFILE, "hay demasiados ficheros abiertos"},
    {ENOMEM, "no hay memoria suficiente"},
    {EIO, "error de lectura o escritura en el disco"},
    {EINTR, "la operación se ha interrumpido"},
    {EINVAL, "el sistema no admite la operación sobre este fichero"},
};

const char* const kMotivoDesconocido = "error desconocido del sistema";

} // namespace

QString MotivoErrorSistema(int codigo)
{
    for (const MotivoCodigo& m : kMotivosSistema)
        if (m.codigo == codigo)
            return QString::fromUtf8(m.texto);
    return QString::fromUtf8(kMotivoDesconocido);
}

QString MotivoErrorFichero(QFileDevice::FileError tipo)
{
    switch (tipo) {
    case QFileDevice::ReadError:
        return QStringLiteral("no se pudo leer el fichero");
    case QFileDevice::WriteError:
        return QStringLiteral("no se pudo escribir el fichero");
    case QFileDevice::FatalError:
        return QStringLiteral("error grave al usar el fichero");
    case QFileDevice::ResourceError:
        return QStringLiteral("faltan recursos del sistema (memoria, espacio o ficheros abiertos)");
    case QFileDevice::OpenError:
        return QStringLiteral("no se pudo abrir el fichero");
    case QFileDevice::AbortError:
        return QStringLiteral("la operación se ha interrumpido");
    case QFileDevice::TimeOutError:
        return QStringLiteral("se ha agotado el tiempo de espera");
    case QFileDevice::RemoveError:
        return QStringLiteral("no se pudo borrar el fichero");
    case QFileDevice::RenameError:
        return QStringLiteral("no se pudo cambiar el nombre del fichero");
    case QFileDevice::PositionError:
        return QStringLiteral("no se pudo leer o escribir en esa posición del fichero");
    case QFileDevice::ResizeError:
        return QStringLiteral("no se pudo cambiar el tamaño del fichero");
    case QFileDevice::PermissionsError:
        return QStringLiteral("no se pudieron cambiar los permisos del fichero");
    case QFileDevice::CopyError:
        return QStringLiteral("no se pudo copiar el fichero");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QString::fromUtf8(kMotivoDesconocido);
}

// Qt hands the system's reason on only as text: alone ("File name too long")
// or after its own words ("Cannot create … for output: File name too long").
// The text is compared with the system's text for each code in the table,
// made now, in the same language the system used for the file.
QString MotivoErrorFichero(const QFileDevice& fichero)
{
    const QString texto = fichero.errorString();
    for (const MotivoCodigo& m : kMotivosSistema) {
        const QString delSistema = qt_error_string(m.codigo);
        if (texto == delSistema || texto.endsWith(QStringLiteral(": ") + delSistema))
            return QString::fromUtf8(m.texto);
    }
    return MotivoErrorFichero(fichero.error());
}
