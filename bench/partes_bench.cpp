// The listing of the work reports grouped by group of operations, with the
// reports at the row limit (the large campaign's): the print dialog answered
// for a printer, the document made and handed to an output that counts its
// pages. (Rendered into a PDF file, its 2 700 pages outgrew the memory a
// shared machine gives a benchmark.)

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/frm_prt_dlg.h"
#include "work/impresion_partes.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

void RelacionPartes(benchmark::State& estado)
{
    auto m = ModeloCargado();
    m->ModoListado = 1;
    MideImpresion(estado, [&] { ImprimeRelacionPartes(nullptr, *m, RangoPartes{}); });
    estado.counters["partes"] = m->Partes.Num();
    estado.counters["grupos"] = m->GruposOperaciones.Num();
}
BENCHMARK(RelacionPartes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
