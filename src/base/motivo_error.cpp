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

// The archive library's reasons, in the order of its codes (0 is no error);
// the last three come with its newer versions, which the program may load.
const char* const kMotivosZip[] = {
    "sin error",
    "no se admiten archivos zip de varios discos",
    "no se pudo renombrar el fichero temporal",
    "no se pudo cerrar el archivo zip",
    "error al desplazarse en el fichero",
    "error de lectura",
    "error de escritura",
    "error en la suma de comprobación (CRC)",
    "se cerró el archivo zip que lo contenía",
    "no existe el fichero",
    "el fichero ya existe",
    "no se pudo abrir el fichero",
    "no se pudo crear el fichero temporal",
    "error de compresión",
    "no hay memoria suficiente",
    "la entrada ha cambiado",
    "método de compresión no admitido",
    "el fichero termina antes de tiempo",
    "argumento no válido",
    "no es un archivo zip",
    "error interno",
    "el archivo zip no es coherente",
    "no se pudo borrar el fichero",
    "la entrada se ha borrado",
    "método de cifrado no admitido",
    "el archivo es de solo lectura",
    "no se ha dado la contraseña",
    "la contraseña no es correcta",
    "operación no admitida",
    "el recurso sigue en uso",
    "error al leer la posición en el fichero",
    "los datos comprimidos no son válidos",
    "operación cancelada",
    "los datos no tienen la longitud esperada",
    "operación no permitida en este archivo zip",
    "el archivo zip puede estar cortado o dañado",
};

} // namespace

QString MotivoErrorSistema(int codigo)
{
    for (const MotivoCodigo& m : kMotivosSistema)
        if (m.codigo == codigo)
            return QString::fromUtf8(m.texto);
    return QString::fromUtf8(kMotivoDesconocido);
}

QString MotivoErrorZip(int codigo)
{
    if (codigo < 0 || codigo >= int(std::size(kMotivosZip)))
        return QStringLiteral("error desconocido del archivo zip");
    return QString::fromUtf8(kMotivosZip[codigo]);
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
