// Writing the whole field notebook of the generator's large campaign as one
// rich-text document, as "Cuaderno en word" does.

#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/texto_rico.h"

#include <benchmark/benchmark.h>

#include <QTextDocument>

namespace {

void CuadernoCompleto(benchmark::State& estado)
{
    auto m = ModeloCargado();
    int parrafos = 0;
    for (auto _ : estado) {
        TextoRico texto;
        ListadoCuadernoBasico(*m, texto);
        parrafos = texto.document()->blockCount();
    }
    estado.counters["tratamientos"] = m->Tratamientos.Num();
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(CuadernoCompleto)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
