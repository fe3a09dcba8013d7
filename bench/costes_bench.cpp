// The cost and income reports on the large campaign, every source table at
// the row limit: each window opened with its entry lists painted, a farm-sum
// click, an activation, and the export and the printout of the largest
// list (figures to read, not limits checked here).

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "costs/form_ges_coste.h"
#include "platform/rejilla.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

#include <memory>

namespace {

int FilasDe(const FormGesCoste& v)
{
    int filas = 0;
    for (Rejilla* g : v.findChildren<Rejilla*>())
        filas = qMax(filas, g->Filas() - 1);
    return filas;
}

void AbreInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    const auto informe = InformeCostes(estado.range(0));
    int filas = 0;
    for (auto _ : estado) {
        std::unique_ptr<FormGesCoste> v;
        CronometraVuelta(estado, [&] {
            v = std::make_unique<FormGesCoste>(m, DefinicionDe(informe));
            v->show();
            QApplication::processEvents();
            v->repaint();
        });
        filas = FilasDe(*v);
    }
    estado.counters["filas"] = filas;
}
BENCHMARK(AbreInforme)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Sums by farm and back to the entry list, each up to the grid painted.
void SumaPorFincas(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    auto* caja = &Control<QCheckBox>(v, QStringLiteral("CheckSumarTratamientos"));
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            caja->setChecked(!caja->isChecked());
            v.repaint();
        });
    }
}
BENCHMARK(SumaPorFincas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    for (auto _ : estado) {
        v.activateWindow();
        QApplication::processEvents();
    }
}
BENCHMARK(ActivaInforme)->Unit(benchmark::kMillisecond)->Iterations(100);

// The treatments entry list at the limit exported (the workbook written into
// a temporary program folder, nothing opened), and (range 1) printed with
// the print dialog answered as soon as it shows.
void SalidaInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    SalidasRetenidas salidas(m);
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    const bool imprime = estado.range(0) == 1;
    auto* boton = &Control<QAbstractButton>(v, imprime ? QStringLiteral("ImprimirTratamientos")
                                                        : QStringLiteral("ExportarTratamientos"));
    MideSalidas(estado, imprime, [boton] { boton->click(); });
    estado.counters["paginas"] = salidas.paginas;
}
BENCHMARK(SalidaInforme)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
