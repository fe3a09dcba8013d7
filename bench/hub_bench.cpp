// The holding hub's plots list at the row limit (the large campaign's plots,
// one row per enclosure): switching to it, and an activation of the hub with
// the plots unchanged, each up to the grid painted; the notebook's
// treatments list at the row limit, shown.

#include "bench/datos_bench.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"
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

// The notebook's treatments list at the row limit (the large campaign's
// treatments): switching to it up to the grid painted, and for comparison
// the same texts written cell by cell into a grid, as every fill did before
// the grid asked for the texts of the rows shown.
struct CuadernoGrande {
    std::unique_ptr<Modelo> m = ModeloCargado();
    FormGesCampo hub{*m, nullptr};
    CuadernoGrande()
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
        if (SeccionCampo* s = hub.Seccion(hub.SeccionVisible()))
            s->Grid()->viewport()->repaint();
    }
};

std::unique_ptr<CuadernoGrande> cuadernoGrande;

CuadernoGrande& Cuaderno()
{
    if (!cuadernoGrande)
        cuadernoGrande = std::make_unique<CuadernoGrande>();
    return *cuadernoGrande;
}

constexpr int kRiego = 5;
constexpr int kTratamientos = 2;

void MuestraTratamientos(benchmark::State& estado)
{
    CuadernoGrande& c = Cuaderno();
    for (auto _ : estado) {
        c.hub.CambiaSeccion(kRiego);
        c.Pinta();
        QElapsedTimer reloj;
        reloj.start();
        c.hub.CambiaSeccion(kTratamientos);
        c.Pinta();
        estado.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    estado.counters["filas"] = c.hub.Seccion(kTratamientos)->Grid()->Filas() - 1;
}
BENCHMARK(MuestraTratamientos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Every cell of the treatments list made and written, as a fill of the whole
// list cost before; the texts are those the list shows.
void TratamientosCeldaACelda(benchmark::State& estado)
{
    CuadernoGrande& c = Cuaderno();
    c.hub.CambiaSeccion(kTratamientos);
    const Rejilla* lista = c.hub.Seccion(kTratamientos)->Grid();
    Rejilla escrita;
    for (auto _ : estado) {
        escrita.Limpia();
        escrita.EstableceColumnas(lista->Columnas());
        for (int f = 1; f < lista->Filas(); ++f)
            for (int k = 0; k < lista->Columnas(); ++k)
                escrita.EstableceTexto(f, k, lista->Texto(f, k));
    }
    estado.counters["celdas"] = double(lista->Filas() - 1) * lista->Columnas();
}
BENCHMARK(TratamientosCeldaACelda)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    cuadernoGrande.reset();
    return 0;
}
