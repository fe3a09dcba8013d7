// The printed lists of the holding hub and the per-record reports on the
// generator's large data set, whose tables stand at the row limit: every
// record printed (no row selected, the print dialog accepted with nothing
// picked), the pages kept in memory and measured with the installed fonts.

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "holding/impresiones_explotacion.h"
#include "notebook/informes_cuaderno.h"
#include "statutory/statutory.h"

#include <benchmark/benchmark.h>

namespace {

struct Impreso {
    const char* nombre;
    void (*imprime)(QWidget*, Modelo&);
    EstadoEdicion Modelo::*edicion;   // its kind flag set before the dialog; null for the lists
};

const Impreso kImpresos[] = {
    {"Explotaciones", ImprimeListaExplotaciones, nullptr},
    {"Fincas", ImprimeListaFincas, nullptr},
    {"Asesores", ImprimeListaAsesores, nullptr},
    {"Maquinaria", ImprimeListaMaquinaria, nullptr},
    {"Cultivos", ImprimeListaCultivos, nullptr},
    {"Personal", ImprimeListaPersonal, nullptr},
    {"Parcelas", ImprimeInformeParcelas, &Modelo::EdicionParcela},
    {"Riegos", ImprimeInformeRiegos, &Modelo::EdicionRiego},
    {"Tratamientos", ImprimeInformeTratamientos, &Modelo::EdicionTratamiento},
    {"Labores", ImprimeInformeLabores, &Modelo::EdicionLabor},
    {"Analisis", ImprimeInformeAnalisis, &Modelo::EdicionAnalisis},
    {"Abonados", ImprimeInformeAbonados, &Modelo::EdicionAbonado},
    {"Cosechas", ImprimeInformeCosechas, &Modelo::EdicionCosecha},
    {"Revisiones", ImprimeInformeRevisiones, &Modelo::EdicionRevision},
    {"Plantaciones", ImprimeInformePlantaciones, &Modelo::EdicionPlantacion},
    {"Mantenimientos", ImprimeInformeMantenimientos, &Modelo::EdicionMantenimiento},
    {"Desinfecciones", ImprimeInformeDesinfecciones, &Modelo::EdicionDesinfeccion},
    {"Estructurales", ImprimeInformeEstructurales, &Modelo::EdicionEstructural},
    {"Rastrojos", ImprimeInformeRastrojos, &Modelo::EdicionRastrojo},
    {"Residuos", ImprimeInformeResiduos, &Modelo::EdicionResiduo},
    {"Actuaciones", ImprimeInformeActuaciones, &Modelo::EdicionActuacion},
};

void ImprimeTodo(benchmark::State& estado)
{
    const Impreso& impreso = kImpresos[estado.range(0)];
    Modelo& m = *ModeloCompartido();
    estado.SetLabel(impreso.nombre);
    MideImpresion(estado, [&] {
        SinSelecciones(m);
        if (impreso.edicion)
            (m.*impreso.edicion).Imprimiendo = -1;
        impreso.imprime(nullptr, m);
    });
}
BENCHMARK(ImprimeTodo)
    ->DenseRange(0, int(std::size(kImpresos)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
