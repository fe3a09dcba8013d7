// Feeds arbitrary bytes to every data-file reader through real files: the
// first byte chooses the reader, the rest becomes the file it reads, and what
// was read is written back with the atomic save. lectores.cpp runs the same
// readers in memory.

#include "core/catalogo_ficheros.h"
#include "core/modelo.h"
#include "modelo_prueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The files go in a folder of the memory file system when there is one:
// each save synchronises its file and folder to the disk, which took most of
// an input's time on a disk and costs nothing there, while the reads, the
// temporary file and the rename stay the same calls.
QString CarpetaDePrueba()
{
    static QTemporaryDir carpeta(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/labrantis-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/labrantis-fuzz-XXXXXX"));
    return carpeta.path() + QLatin1Char('/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño)
{
    const auto& ficheros = FicherosDatos();
    if (tamaño < 1 || ficheros.empty())
        return 0;
    const FicheroDatos& f = ficheros[datos[0] % ficheros.size()];
    Modelo& m = ModeloDePrueba(CarpetaDePrueba());

    QFile fichero(RutaFicheroDatos(m, f));
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    fichero.write(reinterpret_cast<const char*>(datos + 1), qint64(tamaño - 1));
    fichero.close();

    f.lee(m);
    // What was read must write back without trouble.
    f.graba(m);
    // A damaged input left a copy of its bytes beside the file: each input
    // starts from an empty folder, as the copies of earlier inputs would make
    // every later damaged read look through thousands of them.
    QDir carpeta(CarpetaDePrueba());
    for (const QString& nombre : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        carpeta.remove(nombre);
    return 0;
}
