// Feeds arbitrary bytes to every data-file reader, in memory: the first byte
// chooses the reader, the rest is the file it reads. What was read is written
// back, and what was written must read and write again to the same bytes,
// and read through a small window must write the same bytes as read whole.
// The same item declarations as the program's, without a file system, so a
// core runs thousands of inputs a second.

#include "core/catalogo_ficheros.h"
#include "core/disco.h"
#include "core/items.h"
#include "core/modelo.h"
#include "modelo_prueba.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads the bytes as file `f` and gives back what its writer writes.
QByteArray LeeYGraba(const FicheroDatos& f, const QByteArray& bytes)
{
    QHash<QString, QByteArray> ficheros;
    UsaFicherosEnMemoria(&ficheros);
    Modelo* m = &ModeloDePrueba(QStringLiteral("/memoria/"));
    const QString ruta = RutaFicheroDatos(*m, f);
    ficheros.insert(ruta, bytes);
    f.lee(*m);
    ficheros.remove(ruta);
    f.graba(*m);
    UsaFicherosEnMemoria(nullptr);
    return ficheros.value(ruta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño)
{
    const auto& lista = FicherosDatos();
    if (tamaño < 1 || lista.empty())
        return 0;
    const FicheroDatos& f = lista[datos[0] % lista.size()];
    const QByteArray entrada(reinterpret_cast<const char*>(datos + 1), qsizetype(tamaño - 1));
    const QByteArray escrito = LeeYGraba(f, entrada);
    // Decoded through a window of a few bytes (its size from the input), the
    // same bytes give the same tables.
    LectorBinario::VentanaDePrueba(16 + qsizetype(tamaño % 48));
    const QByteArray porVentana = LeeYGraba(f, entrada);
    LectorBinario::VentanaDePrueba(0);
    if (porVentana != escrito) {
        std::fprintf(stderr, "\"%s\": read through a small window it writes other bytes\n",
                     f.nombre.toUtf8().constData());
        std::abort();
    }
    // A file the program wrote reads back to the same tables: writing them
    // again gives the same bytes.
    const QByteArray otraVez = LeeYGraba(f, escrito);
    if (otraVez != escrito) {
        std::fprintf(stderr, "\"%s\": what was written does not read back the same (%lld and %lld bytes)\n",
                     f.nombre.toUtf8().constData(), static_cast<long long>(escrito.size()),
                     static_cast<long long>(otraVez.size()));
        std::abort();
    }
    return 0;
}
