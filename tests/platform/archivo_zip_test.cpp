#include "platform/archivo_zip.h"
#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace prueba_archivo_zip_test {

namespace {

void EscribeFichero(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

} // namespace

// The reason a backup could not be made is shown to the user as the archive
// says it: in Spanish, with the system's reason after it, in Spanish too.
TEST(ArchivoZip, ElMotivoDeUnFalloSeDiceEnEspañol)
{
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("Cultivos .Ges"));
    EscribeFichero(fichero, "datos");

    {
        // A folder that does not exist: the temporary file cannot be made.
        ArchivoZip zip;
        ASSERT_TRUE(zip.Crea(carpeta.filePath(QStringLiteral("no/existe/copia.Zip"))));
        ASSERT_TRUE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
        EXPECT_FALSE(zip.Cierra());
        EXPECT_EQ(zip.Error().toStdString(), "no se pudo crear el fichero temporal: el fichero o su carpeta no existe");
    }
    {
        // The same name twice in one archive.
        ArchivoZip zip;
        ASSERT_TRUE(zip.Crea(carpeta.filePath(QStringLiteral("doble.Zip"))));
        ASSERT_TRUE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
        EXPECT_FALSE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
        EXPECT_EQ(zip.Error().toStdString(), "el fichero ya existe");
    }
    {
        // Nothing added before the archive was started.
        ArchivoZip zip;
        EXPECT_FALSE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
        EXPECT_EQ(zip.Error().toStdString(), "el archivo no está abierto");
        EXPECT_FALSE(zip.Cierra());
        EXPECT_EQ(zip.Error().toStdString(), "el archivo no está abierto");
    }
}

// On a full disk the archive says it could not write, in Spanish, and the
// archive of the same name that was there keeps its bytes.
TEST(ArchivoZip, DiscoLlenoSeDiceEnEspañol)
{
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("Cultivos .Ges"));
    QByteArray datos(300000, '\0');
    quint32 x = 12345;
    for (char& c : datos)
        c = char((x = x * 1103515245u + 12345u) >> 24);   // nothing to compress
    EscribeFichero(fichero, datos);
    const QString archivo = carpeta.filePath(QStringLiteral("copia.Zip"));
    EscribeFichero(archivo, "antes");
    const QString error = EnDiscoLleno(1000, [&] {
        ArchivoZip zip;
        if (!zip.Crea(archivo) || !zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")))
            return QStringLiteral("no empezó: ") + zip.Error();
        return zip.Cierra() ? QStringLiteral("escrito") : zip.Error();
    });
    EXPECT_TRUE(error.startsWith(QStringLiteral("error de escritura"))) << error.toStdString();
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antes"));
}

// An archive that cannot be put in place (a folder holds its name) is not
// left beside it, and the reason is told.
TEST(ArchivoZip, LoQueNoSePuedePonerEnSuLugarNoQueda)
{
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("Cultivos .Ges"));
    EscribeFichero(fichero, "datos");
    const QString archivo = carpeta.filePath(QStringLiteral("copia.Zip"));
    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("copia.Zip/dentro")));
    ArchivoZip zip;
    ASSERT_TRUE(zip.Crea(archivo));
    ASSERT_TRUE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
    EXPECT_FALSE(zip.Cierra());
    EXPECT_TRUE(zip.Error().startsWith(QStringLiteral("no se pudo poner el archivo en su lugar: ")))
        << zip.Error().toStdString();
    EXPECT_TRUE(QFileInfo(archivo).isDir());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Cultivos .Ges"});
}

// An archive made again under the name of an older one keeps the older one's
// permissions, whatever the process's mask gives a new file; a first archive
// gets the mask's.
TEST(ArchivoZip, ElArchivoReemplazadoConservaSusPermisos)
{
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("Cultivos .Ges"));
    EscribeFichero(fichero, "datos");
    const auto modo = [](const QString& ruta) {
        struct stat datos {};
        EXPECT_EQ(::stat(QFile::encodeName(ruta).constData(), &datos), 0);
        return datos.st_mode & 07777;
    };
    const auto escribe = [&](const QString& archivo, bool vacio) {
        ArchivoZip zip;
        ASSERT_TRUE(zip.Crea(archivo));
        if (!vacio) {
            ASSERT_TRUE(zip.Agrega(fichero, QStringLiteral("Cultivos .Ges")));
        }
        ASSERT_TRUE(zip.Cierra()) << zip.Error().toStdString();
    };
    const mode_t mascara = ::umask(022);
    const QString primero = carpeta.filePath(QStringLiteral("primero.Zip"));
    escribe(primero, false);
    EXPECT_EQ(modo(primero), 0644u);
    const struct {
        mode_t permisos;
        bool vacio;
    } casos[] = {{0600, false}, {0640, false}, {0664, false}, {0600, true}, {0755, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.permisos) + (c.vacio ? " vacío" : ""));
        const QString archivo = carpeta.filePath(QStringLiteral("copia.Zip"));
        EscribeFichero(archivo, "antes");
        ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), c.permisos), 0);
        escribe(archivo, c.vacio);
        EXPECT_EQ(modo(archivo), c.permisos);
        EXPECT_EQ(ArchivoZip::Entradas(archivo).size(), c.vacio ? 0 : 1);
    }
    ::umask(mascara);
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 3) << "no temporary file left";
}

} // namespace prueba_archivo_zip_test
