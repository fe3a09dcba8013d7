// The text reports of the holding hub, the masters, the notebook, the crop
// plan, the personnel and the work reports on the generator's large data
// set, whose tables stand at the row limit: every record of a section, as
// the report window writes and shows it. (The cross-compliance, integrated
// production and treatment-order reports have benches of their own.)
// Argument: the section times 10 plus the list layout (sections 8 and 9).

#include "bench/datos_bench.h"
#include "bench/informes_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"

#include <benchmark/benchmark.h>

namespace {

void TextoSeccion(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    int parrafos = 0;
    for (auto _ : estado) {
        SinSelecciones(m);
        m.Seccion = int(estado.range(0) / 10);
        m.ModoListado = int(estado.range(0) % 10);
        parrafos = CronometraInforme(estado, m, -1);
    }
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoSeccion)
    ->DenseRange(10, 70, 10)
    ->DenseRange(81, 83)
    ->DenseRange(91, 93)
    ->DenseRange(100, 180, 10)
    ->DenseRange(310, 330, 10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
