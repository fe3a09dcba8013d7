#include "base/fichero.h"
#include "base/motivo_error.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace prueba_motivo_error_test {

// Each system reason the user may read, in Spanish; a code without a text
// of its own says so plainly instead of passing the system's English on.
TEST(MotivoError, CodigosDelSistemaEnEspañol)
{
    const struct {
        int codigo;
        const char* motivo;
    } casos[] = {
        {ENAMETOOLONG, "el nombre del fichero es demasiado largo"},
        {EACCES, "no hay permiso para usar el fichero o su carpeta"},
        {EROFS, "el disco es de solo lectura"},
        {ENOSPC, "no queda espacio en el disco"},
        {EDQUOT, "no queda espacio en el disco"},
        {EFBIG, "el fichero es demasiado grande"},
        {ENOENT, "el fichero o su carpeta no existe"},
        {EISDIR, "es una carpeta, no un fichero"},
        {EEXIST, "ya existe un fichero con ese nombre"},
        {EBUSY, "el fichero está en uso"},
        {EIO, "error de lectura o escritura en el disco"},
        {0, "error desconocido del sistema"},
        {EHOSTDOWN, "error desconocido del sistema"},
        {-7, "error desconocido del sistema"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(MotivoErrorSistema(c.codigo).toStdString(), c.motivo);
    }
}

// Every code of the archive library reads in Spanish through the one table,
// the codes its newer versions added and one it may add later too, where
// libzip's own text would be English.
TEST(MotivoError, CodigosDelArchivoZipEnEspañol)
{
    const struct {
        int codigo;
        const char* motivo;
    } casos[] = {
        {1, "no se admiten archivos zip de varios discos"},
        {6, "error de escritura"},
        {19, "no es un archivo zip"},
        {32, "operación cancelada"},
        {33, "los datos no tienen la longitud esperada"},
        {34, "operación no permitida en este archivo zip"},
        {35, "el archivo zip puede estar cortado o dañado"},
        {36, "error desconocido del archivo zip"},
        {-1, "error desconocido del archivo zip"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(MotivoErrorZip(c.codigo).toStdString(), c.motivo);
    }
}

// A Qt file keeps no error code: the system's reason it passed on in its
// text is told in Spanish, and a failure Qt words itself by its kind.
TEST(MotivoError, DeUnFicheroDeQt)
{
    QTemporaryDir d;
    const QString origen = d.filePath(QStringLiteral("origen"));
    EscribeBytes(origen, "datos");

    QFile falta(d.filePath(QStringLiteral("falta")));
    ASSERT_FALSE(falta.open(QIODevice::ReadOnly));
    EXPECT_EQ(MotivoErrorFichero(falta).toStdString(), "el fichero o su carpeta no existe");

    // Qt puts its own words before the system's reason.
    QFile copia(origen);
    ASSERT_FALSE(copia.copy(d.filePath(QString(300, QLatin1Char('x')))));
    EXPECT_EQ(MotivoErrorFichero(copia).toStdString(), "el nombre del fichero es demasiado largo");

    QFile carpeta(d.path());
    ASSERT_FALSE(carpeta.open(QIODevice::ReadOnly));
    EXPECT_EQ(MotivoErrorFichero(carpeta).toStdString(), "no se pudo abrir el fichero");
    EXPECT_EQ(MotivoErrorFichero(QFileDevice::CopyError).toStdString(), "no se pudo copiar el fichero");
    EXPECT_EQ(MotivoErrorFichero(QFileDevice::UnspecifiedError).toStdString(), "error desconocido del sistema");
}

// A file put in place under a name the disk refuses, or in a folder that is
// gone, fails with the reason in Spanish, the renamed and the written alike.
TEST(MotivoError, ReemplazarUnFicheroDiceElMotivoEnEspañol)
{
    QTemporaryDir d;
    const struct {
        const char* caso;
        QString ruta;
        const char* motivo;
    } casos[] = {
        {"nombre demasiado largo", d.filePath(QString(256, QLatin1Char('n'))),
         "el nombre del fichero es demasiado largo"},
        {"carpeta que no existe", d.filePath(QStringLiteral("no/existe")), "el fichero o su carpeta no existe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString temporal = d.filePath(QStringLiteral("temporal"));
        EscribeBytes(temporal, "nuevo");
        QString error;
        EXPECT_FALSE(ReemplazaFichero(temporal, c.ruta, &error));
        EXPECT_EQ(error.toStdString(), c.motivo);
        EXPECT_EQ(LeeBytes(temporal), "nuevo");

        error.clear();
        EXPECT_FALSE(EscribeFicheroAtomico(c.ruta, "nuevo", &error));
        EXPECT_EQ(error.toStdString(), c.motivo);
    }
}

} // namespace prueba_motivo_error_test
