// Every main window on the large data set, each table at its row limit: the
// window's first show (made, shown and painted), each list of a hub shown
// for the first time in a hub just opened, each data file written as a save
// writes it, and each list of a hub rebuilt as after a save (figures to
// read against 100 ms for a list and a second for a save; not limits
// checked here).

#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "book/form_ges_gastos_ingresos.h"
#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_pi.h"
#include "core/catalogo_ficheros.h"
#include "core/modelo.h"
#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_inversiones.h"
#include "holding/form_ges_explotacion.h"
#include "invoices/form_facturas_gastos.h"
#include "invoices/form_ges_almacen.h"
#include "masters/form_ges_destinatarios.h"
#include "notebook/form_ges_campo.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "reports/form_historial.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"
#include "work/form_programacion_abonado.h"
#include "work/form_programacion_riegos.h"
#include "work/programa_semanal.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>
#include <memory>

namespace {

void PintaVentana(QWidget& v)
{
    QApplication::processEvents();
    v.repaint();
    // The window's repaint does not reach into the grids' viewports.
    for (Rejilla* g : v.findChildren<Rejilla*>())
        if (g->isVisible())
            g->viewport()->repaint();
}

int FilasVentana(const QWidget& v)
{
    int filas = 0;
    for (const Rejilla* g : v.findChildren<Rejilla*>())
        if (g->isVisible())
            filas += g->Filas() - 1;
    return filas;
}

template <class Hub>
std::unique_ptr<QWidget> AbreHub(Modelo& m)
{
    auto h = std::make_unique<Hub>(m, nullptr);
    h->resize(1200, 800);
    h->Carga();
    h->show();
    return h;
}

struct VentanaLimite {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>(Modelo&)> abre;
};

const std::vector<VentanaLimite>& Ventanas()
{
    static const std::vector<VentanaLimite> v = {
        {"explotacion", AbreHub<FormGesExplotacion>},
        {"cuaderno", AbreHub<FormGesCampo>},
        {"condicionalidad", AbreHub<FormGesCondicionalidad>},
        {"pi_ordenes", AbreHub<FormGesPI>},
        {"maestros", AbreHub<FormGesDestinatarios>},
        {"libro",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto r = std::make_unique<FormGesGastosIngresos>(m, nullptr);
             r->setAttribute(Qt::WA_DeleteOnClose, false);
             r->Carga();
             r->setWindowState(Qt::WindowNoState);
             r->resize(1200, 800);
             r->show();
             r->Activa();
             return r;
         }},
        {"facturas",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto f = std::make_unique<FormFacturasGastos>(m);
             f->show();
             f->Activa();
             return f;
         }},
        {"almacen",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.PestañaAlmacen = 1;
             auto a = std::make_unique<FormGesAlmacen>(m);
             a->show();
             return a;
         }},
        {"hoja_costes",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto c = std::make_unique<FormGesGastosCultivos>(m);
             c->show();
             return c;
         }},
        {"inversiones",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto i = std::make_unique<FormGesInversiones>(m);
             i->show();
             return i;
         }},
        {"programa_riegos",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto p = std::make_unique<FormProgramacionRiegos>(m, LugarPrograma{false, m.Parcelas.Num()});
             p->show();
             return p;
         }},
        {"programa_abonado",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto p = std::make_unique<FormProgramacionAbonado>(m, LugarPrograma{false, m.Parcelas.Num()});
             p->show();
             return p;
         }},
        {"historial",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto h = std::make_unique<FormHistorial>(m, nullptr);
             h->setAttribute(Qt::WA_DeleteOnClose, false);
             h->show();
             return h;
         }},
    };
    return v;
}

// Range 0: the window (its index in Ventanas()), opened and painted.
void PrimeraVista(benchmark::State& estado)
{
    const VentanaLimite& v = Ventanas()[size_t(estado.range(0))];
    Modelo& m = *ModeloCompartido();
    int filas = 0;
    for (auto _ : estado) {
        std::unique_ptr<QWidget> w;
        CronometraVuelta(estado, [&] {
            w = v.abre(m);
            PintaVentana(*w);
        });
        filas = FilasVentana(*w);
    }
    estado.SetLabel(v.nombre);
    estado.counters["filas"] = filas;
}
BENCHMARK(PrimeraVista)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Range 0: the hub (its index in Ventanas()); range 1: its list, shown for
// the first time in the hub just opened (from another list).
void PrimeraVistaSeccion(benchmark::State& estado)
{
    const VentanaLimite& v = Ventanas()[size_t(estado.range(0))];
    const int seccion = int(estado.range(1));
    Modelo& m = *ModeloCompartido();
    int filas = 0;
    for (auto _ : estado) {
        auto w = v.abre(m);
        auto* hub = static_cast<VentanaHub*>(w.get());
        if (seccion > hub->NumSecciones()) {
            estado.SkipWithError("sin esa lista");
            return;
        }
        hub->CambiaSeccion(seccion == 1 ? 2 : 1);
        PintaVentana(*hub);
        CronometraVuelta(estado, [&] {
            hub->CambiaSeccion(seccion);
            PintaVentana(*hub);
        });
        filas = hub->Seccion(seccion)->Grid()->Filas() - 1;
    }
    estado.SetLabel(v.nombre);
    estado.counters["filas"] = filas;
}
void SeccionesHubs(benchmark::internal::Benchmark* b)
{
    // Lists past a hub's last are skipped.
    for (int hub = 0; hub < 5; ++hub)
        for (int s = 1; s <= 12; ++s)
            b->Args({hub, s});
}
BENCHMARK(PrimeraVistaSeccion)->Apply(SeccionesHubs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Range 0: the hub; range 1: its list, rebuilt and painted as after a save
// of its table (the save's file write is timed by GrabaFichero).
void ReconstruyeSeccion(benchmark::State& estado)
{
    const VentanaLimite& v = Ventanas()[size_t(estado.range(0))];
    const int seccion = int(estado.range(1));
    Modelo& m = *ModeloCompartido();
    auto w = v.abre(m);
    auto* hub = static_cast<VentanaHub*>(w.get());
    if (seccion > hub->NumSecciones()) {
        estado.SkipWithError("sin esa lista");
        return;
    }
    hub->CambiaSeccion(seccion);
    PintaVentana(*hub);
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            hub->Seccion(seccion)->Reconstruye();
            PintaVentana(*hub);
        });
    }
    estado.SetLabel(v.nombre);
}
BENCHMARK(ReconstruyeSeccion)->Apply(SeccionesHubs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Range 0: an item of the history's kind combo (0: the full listing), listed
// again and painted in the history open on the large set.
void ListadoHistorial(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    auto w = Ventanas().back().abre(m);
    auto* combo = &Control<ComboElegir>(*w, QStringLiteral("ComboOperacion"));
    PintaVentana(*w);
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            emit combo->Elegido(int(estado.range(0)), QString());
            PintaVentana(*w);
        });
    }
    estado.SetLabel("historial");
    estado.counters["filas"] = FilasVentana(*w);
}
BENCHMARK(ListadoHistorial)->DenseRange(0, 15)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Range 0: a data file of the catalogue, written from the large model.
void GrabaFichero(benchmark::State& estado)
{
    const auto& ficheros = FicherosDatos();
    const size_t k = size_t(estado.range(0));
    if (k >= ficheros.size()) {
        estado.SkipWithError("sin ese fichero");
        return;
    }
    Modelo& m = *ModeloCompartido();
    for (auto _ : estado)
        CronometraVuelta(estado, [&] { ficheros[k].graba(m); });
    estado.SetLabel(qPrintable(ficheros[k].nombre));
}
BENCHMARK(GrabaFichero)->DenseRange(0, 79)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
