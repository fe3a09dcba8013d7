#include "bench/datos_bench.h"

#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "tools/generador.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

const QString& Carpeta()
{
    static QTemporaryDir carpeta;
    static const bool hecho = [] {
        QElapsedTimer reloj;
        reloj.start();
        OpcionesGenerador o;
        o.AvisoError = [](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); };
        GeneraDatos(carpeta.path(), o);
        std::fprintf(stderr, "Datos generados en %.1f s\n", double(reloj.elapsed()) / 1000);
        return true;
    }();
    (void)hecho;
    static const QString ruta = carpeta.path();
    return ruta;
}

std::unique_ptr<Modelo> ModeloCargado()
{
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(Carpeta());
    m->AvisoErrorGrabacion = [](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); };
    CargaFicherosPrograma(*m);
    CalculaSufijoExplotacion(*m);
    EstableceRutaExplotacion(*m);
    CargaFicherosExplotacion(*m);
    CalculaSufijoCampaña(*m);
    CargaFicherosCampaña(*m);
    return m;
}
