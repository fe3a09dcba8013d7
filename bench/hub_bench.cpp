// The holding hub's plots list at the row limit (the large campaign's plots,
// one row per enclosure): switching to it, and an activation of the hub with
// the plots unchanged, each up to the grid painted.

#include "bench/datos_bench.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotacion.h"
#include "ventanas/seccion_hub.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

constexpr int kParcelas = 2;
constexpr int kExplotaciones = 1;

// The hub shown on the large holding, the plots section built once.
struct HubGrande {
    std::unique_ptr<Modelo> m = ModeloCargado();
    FormGesExplotacion hub{*m, nullptr};
    HubGrande()
    {
        hub.resize(1200, 800);
        hub.Carga();
        hub.show();
        Pinta();
    }
    void Pinta()
    {
        QApplication::processEvents();
        hub.repaint();
        // The window's repaint does not reach into the grid's viewport.
        if (SeccionHub* s = hub.Seccion(hub.SeccionMostrada()))
            s->Grid()->viewport()->repaint();
    }
    int Filas() const { return hub.Seccion(kParcelas)->Grid()->Filas() - 1; }
};

// Made on first use and gone before the application object.
std::unique_ptr<HubGrande> hubGrande;

HubGrande& Hub()
{
    if (!hubGrande)
        hubGrande = std::make_unique<HubGrande>();
    return *hubGrande;
}

void MuestraParcelas(benchmark::State& estado)
{
    HubGrande& h = Hub();
    for (auto _ : estado) {
        h.hub.CambiaSeccion(kExplotaciones);
        h.Pinta();
        QElapsedTimer reloj;
        reloj.start();
        h.hub.CambiaSeccion(kParcelas);
        h.Pinta();
        estado.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    estado.counters["filas"] = h.Filas();
}
BENCHMARK(MuestraParcelas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaSinCambios(benchmark::State& estado)
{
    HubGrande& h = Hub();
    h.hub.CambiaSeccion(kParcelas);
    h.Pinta();
    const int antes = h.hub.Seccion(kParcelas)->Reconstrucciones();
    // What the activation changed is painted when its events are handled.
    for (auto _ : estado) {
        h.hub.Activa();
        QApplication::processEvents();
    }
    estado.counters["filas"] = h.Filas();
    estado.counters["reconstrucciones"] = h.hub.Seccion(kParcelas)->Reconstrucciones() - antes;
}
BENCHMARK(ActivaSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TomaCarpetaDatos(argc, argv);
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hubGrande.reset();
    return 0;
}
