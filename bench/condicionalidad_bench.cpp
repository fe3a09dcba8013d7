// The cross-compliance text reports of the generator's large campaign, whose
// tables stand at the row limit: every record of a section.
// Argument: the section, 1 (planting) to 7 (other actions).

#include "bench/ventanas_bench.h"
#include "bench/datos_bench.h"
#include "core/modelo.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

namespace {

struct SeccionBench {
    EstadoEdicion Modelo::*edicion;
    int (*filas)(const Modelo&);
};

const SeccionBench kSeccionesBench[] = {
    {&Modelo::EdicionPlantacion, [](const Modelo& m) { return m.Plantaciones.Num(); }},
    {&Modelo::EdicionMantenimiento,
     [](const Modelo& m) { return m.Mantenimientos.Num(); }},
    {&Modelo::EdicionDesinfeccion,
     [](const Modelo& m) { return m.Desinfecciones.Num(); }},
    {&Modelo::EdicionEstructural, [](const Modelo& m) { return m.Estructurales.Num(); }},
    {&Modelo::EdicionRastrojo, [](const Modelo& m) { return m.Rastrojos.Num(); }},
    {&Modelo::EdicionResiduo, [](const Modelo& m) { return m.Residuos.Num(); }},
    {&Modelo::EdicionActuacion, [](const Modelo& m) { return m.Actuaciones.Num(); }},
};

Modelo& Cargado()
{
    static std::unique_ptr<Modelo> m = ModeloCargado();
    return *m;
}

double Segundos(const QElapsedTimer& reloj) { return double(reloj.nsecsElapsed()) / 1e9; }

void TextoCondicionalidad(benchmark::State& estado)
{
    Modelo& m = Cargado();
    const SeccionBench& s = kSeccionesBench[estado.range(0) - 1];
    int parrafos = 0;
    for (auto _ : estado) {
        (m.*s.edicion).Seleccion = 0;
        m.Seccion = 18 + int(estado.range(0));
        QElapsedTimer reloj;
        reloj.start();
        TextoRico texto;
        ContextoInforme c{m, texto, -1, 0, {}};
        EscribeInformeSeccion(c);
        estado.SetIterationTime(Segundos(reloj));
        parrafos = texto.document()->blockCount();
    }
    estado.counters["filas"] = s.filas(m);
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoCondicionalidad)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
