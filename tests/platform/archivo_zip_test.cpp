#include "platform/archivo_zip.h"
#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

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
// says it: in Spanish, with what the system said after it.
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
        EXPECT_EQ(zip.Error().toStdString(),
                  (QStringLiteral("no se pudo crear el fichero temporal: ") + qt_error_string(ENOENT)).toStdString());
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

} // namespace prueba_archivo_zip_test
