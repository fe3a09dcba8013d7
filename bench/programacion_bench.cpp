// The weekly programmes on the large campaign (2000 sectors, 200 farms):
// reading "Programacion " as the programme windows do when they open,
// writing it, and the carry of a sector's 52 done weeks into the
// notebook's irrigations and fertilisations (figures to read, not limits
// checked here).

#include "bench/datos_bench.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "work/programa_semanal.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <memory>

namespace {

void SetBytes(benchmark::State& estado, const Modelo& m)
{
    const qint64 bytes = QFileInfo(RutaFicheroCampaña(m, QStringLiteral("Programacion "))).size();
    estado.counters["MB"] = double(bytes) / 1e6;
    estado.counters["sectores"] = m.Parcelas.Num();
    estado.counters["fincas"] = m.Fincas.Num();
}

void LeeProgramacion(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    LecturaProgramacion lectura = LecturaProgramacion::Falta;
    for (auto _ : estado)
        lectura = AbreProgramacion(m);
    if (lectura != LecturaProgramacion::Exacta)
        estado.SkipWithError("the programme file does not match the campaign");
    SetBytes(estado, m);
}
BENCHMARK(LeeProgramacion)->Unit(benchmark::kMillisecond);

// Rewrites the same bytes it read.
void GrabaProgramacion(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    AbreProgramacion(m);
    for (auto _ : estado)
        benchmark::DoNotOptimize(GrabaFicheroProgramacion(m));
    SetBytes(estado, m);
}
BENCHMARK(GrabaProgramacion)->Unit(benchmark::kMillisecond);

// Every week of the last sector done, carried into notebook tables at
// their row count of the large campaign; the rows added go again after
// each run.
void PasaAlCuaderno(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    AbreProgramacion(m);
    const LugarPrograma lugar{false, m.Parcelas.Num()};
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        RiegoSemana w = SemanaRiego(m, lugar, k);
        w.Volumen = 10;
        w.Terminado = -1;
        SemanaAbonado(m, lugar, k + 1).Terminado = -1;
    }
    // Room for the 52 weeks in tables at the row limit.
    m.Riegos.Redimensiona(qMin(m.Riegos.Num(), Tabla<Riego>::MaxFilas - 52));
    m.Abonados.Redimensiona(qMin(m.Abonados.Num(), Tabla<Abonado>::MaxFilas - 52));
    const int riegos = m.Riegos.Num();
    const int abonados = m.Abonados.Num();
    const double inicio = InicioPrograma(m, 0);
    int pasadas = 0;
    for (auto _ : estado) {
        pasadas = PasaRiegosAlCuaderno(m, lugar, inicio) + PasaAbonadosAlCuaderno(m, lugar, inicio);
        estado.PauseTiming();
        m.Riegos.Redimensiona(riegos);
        m.Abonados.Redimensiona(abonados);
        estado.ResumeTiming();
    }
    estado.counters["semanas"] = pasadas;
    estado.counters["riegos"] = riegos;
    estado.counters["abonados"] = abonados;
}
BENCHMARK(PasaAlCuaderno)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarks(argc, argv);
}
