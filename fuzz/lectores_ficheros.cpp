// Feeds arbitrary bytes to every data-file reader through real files: the
// first byte chooses the reader, the rest becomes the file it reads, and what
// was read is written back with the atomic save. Slow (a file system round
// trip per input); lectores.cpp runs the same readers in memory.

#include "core/catalogo_ficheros.h"
#include "core/modelo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño)
{
    static QTemporaryDir carpeta;
    const auto& ficheros = FicherosDatos();
    if (tamaño < 1 || ficheros.empty())
        return 0;
    const FicheroDatos& f = ficheros[datos[0] % ficheros.size()];

    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = carpeta.path() + QLatin1Char('/');
    m->RutaExplotacion = m->RutaPrograma;
    m->SufijoExplotacion = QStringLiteral("F.Exp");
    m->SufijoCampaña = QStringLiteral("F Ejercicio 1.Cam");
    m->AvisoErrorGrabacion = [](const QString&) {};
    // One holding with one campaign, so that the campaign list is read too.
    m->Explotaciones.Crece();
    m->Explotaciones[1].NombreExplotacion = QStringLiteral("F");
    m->ExplotacionActual = 1;
    m->CampañaActual = 1;

    QFile fichero(RutaFicheroDatos(*m, f));
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    fichero.write(reinterpret_cast<const char*>(datos + 1), qint64(tamaño - 1));
    fichero.close();

    f.lee(*m);
    // What was read must write back without trouble.
    f.graba(*m);
    return 0;
}
