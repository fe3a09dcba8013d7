#include "platform/archivo_zip.h"

#include "base/fichero.h"
#include "base/motivo_error.h"
#include "platform/biblioteca_diferida.h"

#include <QFile>

#include <zip.h>

#include <array>
#include <cerrno>
#include <iterator>
#include <utility>

#include <sys/stat.h>

namespace {

// libzip, loaded by the first archive made or read.
#define FUNCIONES_ZIP(X)                                                                                        \
    X(zip_open) X(zip_discard) X(zip_close) X(zip_source_file) X(zip_source_free) X(zip_file_add)            \
    X(zip_get_error) X(zip_error_init_with_code) X(zip_error_fini) X(zip_get_num_entries)                    \
    X(zip_stat_init) X(zip_stat_index) X(zip_fopen_index) X(zip_fopen) X(zip_fread) X(zip_fclose) X(zip_get_name) \
    X(zip_error_code_zip) X(zip_error_code_system) X(zip_error_system_type)
LABRANTIS_TABLA_DIFERIDA(FuncionesZip, FUNCIONES_ZIP)
#undef FUNCIONES_ZIP

const FuncionesZip* Zip() { return CargaTabla<FuncionesZip>(LABRANTIS_BIBLIOTECA_ZIP); }

std::function<void(const QString&)>& TrasEscribirZip()
{
    static std::function<void(const QString&)> accion;
    return accion;
}

// The archive that replaces another keeps who may read and write it: a
// backup the user made private must not become readable by others because
// it was made again. False, with the system's reason, when they could not
// be given to the new one.
bool ConservaPermisos(const QString& anterior, const QString& nuevo, QString* error)
{
    struct stat datos {};
    if (::stat(QFile::encodeName(anterior).constData(), &datos) != 0 || !S_ISREG(datos.st_mode))
        return true;
    if (::chmod(QFile::encodeName(nuevo).constData(), datos.st_mode & 07777) == 0)
        return true;
    *error = MotivoErrorSistema(errno);
    return false;
}

// The ZIP checksum (CRC-32, reflected polynomial 0xEDB88320), to compare what
// the archive holds with the files that went into it.
quint32 Crc32(QFile& fichero, qint64* tamaño)
{
    static const std::array<quint32, 256> tabla = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    *tamaño = 0;
    QByteArray bloque;
    while (!(bloque = fichero.read(1 << 16)).isEmpty()) {
        for (char b : bloque)
            crc = tabla[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
        *tamaño += bloque.size();
    }
    return crc ^ 0xFFFFFFFFu;
}

// The reasons come numbered as libzip numbers its codes.
static_assert(ZIP_ER_MULTIDISK == 1 && ZIP_ER_NOZIP == 19 && ZIP_ER_CANCELLED == 32);

// What went wrong, as the user reads it: libzip's own texts are English, so
// every code, one it may add later too, is told by the reasons table.
QString TextoError(zip_error_t* e)
{
    QString texto = MotivoErrorZip(Zip()->zip_error_code_zip(e));
    const int sistema = Zip()->zip_error_code_system(e);
    if (Zip()->zip_error_system_type(e) == ZIP_ET_SYS && sistema != 0)
        texto += QStringLiteral(": ") + MotivoErrorSistema(sistema);
    return texto;
}

QString TextoError(int codigo)
{
    zip_error_t e;
    Zip()->zip_error_init_with_code(&e, codigo);
    QString texto = TextoError(&e);
    Zip()->zip_error_fini(&e);
    return texto;
}

zip_t* AbreLectura(const QString& ruta, int opciones, QString* error)
{
    if (!Zip()) {
        if (error)
            *error = TextoFaltaBiblioteca(LABRANTIS_BIBLIOTECA_ZIP);
        return nullptr;
    }
    int codigo = 0;
    zip_t* z = Zip()->zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY | opciones, &codigo);
    if (!z && error)
        *error = TextoError(codigo);
    return z;
}

} // namespace

void TrasEscribirArchivoZip(std::function<void(const QString& temporal)> accion)
{
    TrasEscribirZip() = std::move(accion);
}

ArchivoZip::~ArchivoZip() { Descarta(); }

void ArchivoZip::Descarta()
{
    if (archivo_)
        Zip()->zip_discard(archivo_);
    archivo_ = nullptr;
}

bool ArchivoZip::Crea(const QString& ruta)
{
    Descarta();
    entradas_.clear();
    error_.clear();
    ruta_ = ruta;
    temporal_ = NombreTemporalJunto(ruta);
    if (!Zip()) {
        error_ = TextoFaltaBiblioteca(LABRANTIS_BIBLIOTECA_ZIP);
        return false;
    }
    int codigo = 0;
    archivo_ = Zip()->zip_open(QFile::encodeName(temporal_).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!archivo_) {
        error_ = TextoError(codigo);
        return false;
    }
    return true;
}

bool ArchivoZip::Agrega(const QString& rutaFichero, const QString& nombre)
{
    if (!archivo_) {
        error_ = QStringLiteral("el archivo no está abierto");
        return false;
    }
    zip_source_t* fuente = Zip()->zip_source_file(archivo_, QFile::encodeName(rutaFichero).constData(), 0, -1);
    if (!fuente) {
        error_ = TextoError(Zip()->zip_get_error(archivo_));
        return false;
    }
    const QByteArray nombreUtf8 = nombre.toUtf8();
    if (Zip()->zip_file_add(archivo_, nombreUtf8.constData(), fuente, ZIP_FL_ENC_UTF_8) < 0) {
        error_ = TextoError(Zip()->zip_get_error(archivo_));
        Zip()->zip_source_free(fuente);
        return false;
    }
    entradas_.push_back({nombre, rutaFichero, 0, 0});
    return true;
}

bool ArchivoZip::Cierra()
{
    if (!archivo_) {
        error_ = QStringLiteral("el archivo no está abierto");
        return false;
    }
    for (Entrada& e : entradas_) {
        QFile f(e.fichero);
        if (!f.open(QIODevice::ReadOnly)) {
            error_ = e.fichero + QStringLiteral(": ") + MotivoErrorFichero(f);
            Descarta();
            return false;
        }
        e.crc = Crc32(f, &e.tamaño);
    }
    if (entradas_.empty()) {
        // libzip writes nothing for an archive without entries; an empty
        // archive is only its end-of-directory record.
        Descarta();
        QByteArray fin(22, '\0');
        fin[0] = 'P';
        fin[1] = 'K';
        fin[2] = 5;
        fin[3] = 6;
        return EscribeFicheroAtomico(temporal_, fin, &error_) && Coloca();
    }
    if (Zip()->zip_close(archivo_) < 0) {
        error_ = TextoError(Zip()->zip_get_error(archivo_));
        Descarta();
        return false;
    }
    archivo_ = nullptr;
    return Coloca();
}

// The archive written under its temporary name is checked, then takes the
// place of the one asked for; on failure it goes and the old one stays.
bool ArchivoZip::Coloca()
{
    if (TrasEscribirZip())
        TrasEscribirZip()(temporal_);
    QString motivo;
    if (!Verifica(temporal_, &motivo)) {
        error_ = QStringLiteral("el archivo escrito no es correcto: ") + motivo;
        QFile::remove(temporal_);
        return false;
    }
    if (!ConservaPermisos(ruta_, temporal_, &motivo)) {
        error_ = QStringLiteral("no se pudieron dar al archivo los permisos del anterior: ") + motivo;
        QFile::remove(temporal_);
        return false;
    }
    if (!ReemplazaFichero(temporal_, ruta_, &motivo)) {
        error_ = QStringLiteral("no se pudo poner el archivo en su lugar: ") + motivo;
        QFile::remove(temporal_);
        return false;
    }
    return true;
}

bool ArchivoZip::Verifica(const QString& ruta, QString* motivo) const
{
    QString error;
    zip_t* z = AbreLectura(ruta, ZIP_CHECKCONS, &error);
    if (!z) {
        if (motivo)
            *motivo = error;
        return false;
    }
    const zip_int64_t num = Zip()->zip_get_num_entries(z, 0);
    bool bien = num == zip_int64_t(entradas_.size());
    if (!bien && motivo)
        *motivo = QStringLiteral("tiene %1 entradas en lugar de %2").arg(num).arg(entradas_.size());
    for (size_t i = 0; bien && i < entradas_.size(); ++i) {
        const QString noCoincide =
            QStringLiteral("la entrada «%1» no coincide con su fichero").arg(entradas_[i].nombre);
        zip_stat_t st;
        Zip()->zip_stat_init(&st);
        if (Zip()->zip_stat_index(z, i, 0, &st) < 0 || QString::fromUtf8(st.name) != entradas_[i].nombre
            || zip_int64_t(st.size) != entradas_[i].tamaño || st.crc != entradas_[i].crc) {
            bien = false;
            if (motivo)
                *motivo = noCoincide;
            break;
        }
        // Reading the whole entry makes libzip check the stored data against
        // its checksum as well.
        zip_file_t* f = Zip()->zip_fopen_index(z, i, 0);
        if (!f) {
            bien = false;
            if (motivo)
                *motivo = noCoincide + QStringLiteral(": ") + TextoError(Zip()->zip_get_error(z));
            break;
        }
        char bloque[1 << 14];
        zip_int64_t leidos = 0;
        zip_int64_t total = 0;
        while ((leidos = Zip()->zip_fread(f, bloque, sizeof bloque)) > 0)
            total += leidos;
        if (leidos < 0 || total != entradas_[i].tamaño) {
            bien = false;
            if (motivo)
                *motivo = noCoincide;
        }
        Zip()->zip_fclose(f);
    }
    Zip()->zip_discard(z);
    return bien;
}

QStringList ArchivoZip::Entradas(const QString& ruta)
{
    QStringList nombres;
    zip_t* z = AbreLectura(ruta, 0, nullptr);
    if (!z)
        return nombres;
    const zip_int64_t n = Zip()->zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* nombre = Zip()->zip_get_name(z, zip_uint64_t(i), 0))
            nombres << QString::fromUtf8(nombre);
    Zip()->zip_discard(z);
    return nombres;
}

QByteArray ArchivoZip::LeeEntrada(const QString& ruta, const QString& nombre)
{
    QByteArray datos;
    zip_t* z = AbreLectura(ruta, 0, nullptr);
    if (!z)
        return datos;
    if (zip_file_t* f = Zip()->zip_fopen(z, nombre.toUtf8().constData(), 0)) {
        char bloque[1 << 14];
        zip_int64_t leidos = 0;
        while ((leidos = Zip()->zip_fread(f, bloque, sizeof bloque)) > 0)
            datos.append(bloque, qsizetype(leidos));
        Zip()->zip_fclose(f);
    }
    Zip()->zip_discard(z);
    return datos;
}
