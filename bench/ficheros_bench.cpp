// Reading and writing the largest data files, and loading the program,
// holding and campaign groups, on the large data set of the generator.

#include "bench/datos_bench.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>


namespace {

enum class Ambito { Programa, Campaña };

QString Ruta(const Modelo& m, Ambito ambito, const QString& nombre)
{
    return ambito == Ambito::Programa ? RutaFicheroPrograma(m, nombre) : RutaFicheroCampaña(m, nombre);
}

void Lee(benchmark::State& estado, void (*lee)(Modelo&), Ambito ambito, const char* nombre, int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    const qint64 bytes = QFileInfo(Ruta(*m, ambito, QString::fromUtf8(nombre))).size();
    for (auto _ : estado)
        lee(*m);
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["filas"] = filas(*m);
}

void Graba(benchmark::State& estado, bool (*graba)(Modelo&), Ambito ambito, const char* nombre,
           int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    const QString ruta = Ruta(*m, ambito, QString::fromUtf8(nombre));
    for (auto _ : estado) {
        if (!graba(*m))
            estado.SkipWithError("write failed");
    }
    estado.SetBytesProcessed(estado.iterations() * QFileInfo(ruta).size());
    estado.counters["filas"] = filas(*m);
}

int Tratamientos(const Modelo& m) { return m.Tratamientos.Num(); }
int Parcelas(const Modelo& m) { return m.Parcelas.Num(); }
int Explotaciones(const Modelo& m) { return m.Explotaciones.Num(); }
int Cultivos(const Modelo& m) { return m.Cultivos.Num(); }

BENCHMARK_CAPTURE(Lee, Tratamientos, LeeFicheroTratamientos, Ambito::Campaña, "Tratamientos ", Tratamientos)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graba, Tratamientos, GrabaFicheroTratamientos, Ambito::Campaña, "Tratamientos ", Tratamientos)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lee, Parcelas, LeeFicheroParcelas, Ambito::Campaña, "Parcelas ", Parcelas)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graba, Parcelas, GrabaFicheroParcelas, Ambito::Campaña, "Parcelas ", Parcelas)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lee, Explotaciones, LeeFicheroExplotaciones, Ambito::Programa, "Explotaciones .Ges", Explotaciones)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graba, Explotaciones, GrabaFicheroExplotaciones, Ambito::Programa, "Explotaciones .Ges",
                  Explotaciones)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lee, Cultivos, LeeFicheroCultivos, Ambito::Programa, "Cultivos .Ges", Cultivos)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graba, Cultivos, GrabaFicheroCultivos, Ambito::Programa, "Cultivos .Ges", Cultivos)
    ->Unit(benchmark::kMillisecond);

void CargaPrograma(benchmark::State& estado)
{
    auto m = ModeloCargado();
    for (auto _ : estado)
        CargaFicherosPrograma(*m);
}
BENCHMARK(CargaPrograma)->Unit(benchmark::kMillisecond);

// Opening the holding again: its tables are cleared first, as when another
// holding is opened.
void CargaExplotacion(benchmark::State& estado)
{
    auto m = ModeloCargado();
    const int campaña = m->CampañaActual;
    for (auto _ : estado) {
        BorraTablasExplotacion(*m);
        CalculaSufijoExplotacion(*m);
        EstableceRutaExplotacion(*m);
        CargaFicherosExplotacion(*m);
    }
    m->CampañaActual = campaña;
}
BENCHMARK(CargaExplotacion)->Unit(benchmark::kMillisecond);

void CargaCampaña(benchmark::State& estado)
{
    auto m = ModeloCargado();
    for (auto _ : estado) {
        BorraTablasCampaña(*m);
        CalculaSufijoCampaña(*m);
        CargaFicherosCampaña(*m);
    }
    estado.counters["tratamientos"] = m->Tratamientos.Num();
}
BENCHMARK(CargaCampaña)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
