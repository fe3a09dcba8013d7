#include "bench/ventanas_bench.h"

#include "bench/datos_bench.h"

#include <QApplication>

int CorreBenchmarksDeVentanas(int argc, char** argv, void (*alCerrar)())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder is taken out before Qt reads the arguments; the second
    // take, in CorreBenchmarks, then finds nothing.
    TomaCarpetaDatos(argc, argv);
    QApplication aplicacion(argc, argv);
    const int estado = CorreBenchmarks(argc, argv);
    alCerrar();
    return estado;
}
