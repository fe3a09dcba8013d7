// The integrated-production hub at the row limits: the stages and agents
// grown to 32 767 rows (the generator's masters repeated), the large
// campaign's 32 767 pest counts (the first 50 with their 50 insect lines)
// and the whole product tree (50 crops × 50 agents × 50 products, 125 000
// rows). Each list shown up to the grid painted, an activation with its
// tables unchanged, its printed list (the print dialog accepted, the pages
// kept in memory) and its text report as the report window shows it
// (written apart, shown in a text box up to its paint, with its ratio to a
// document of the same plain text).
// Argument: the list, 1 (stages) to 4 (pest counts).

#include "bench/datos_bench.h"
#include "bench/hub_grande.h"
#include "bench/informes_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "compliance/form_ges_pi.h"
#include "compliance/impresion_pi.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"
#include "ventanas/seccion_hub.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// A master table grown to the row limit by repeating its rows.
template <class T>
void LlenaHastaElLimite(Tabla<T>& t)
{
    const int n = t.Num();
    if (n == 0)
        return;
    t.Redimensiona(Tabla<T>::MaxFilas);
    for (int k = n + 1; k <= t.Num(); ++k)
        t[k] = t[(k - 1) % n + 1];
}

std::unique_ptr<Modelo> ModeloPI()
{
    auto m = ModeloCargado();
    LlenaHastaElLimite(m->Fenologias);
    LlenaHastaElLimite(m->Plagas);
    return m;
}

using HubPIGrande = HubGrande<FormGesPI, ModeloPI>;

void MuestraPI(benchmark::State& estado)
{
    const int seccion = int(estado.range(0));
    HubPIGrande::Uno().MideCambio(estado, seccion == 1 ? 2 : 1, seccion);
}
BENCHMARK(MuestraPI)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaPISinCambios(benchmark::State& estado)
{
    HubPIGrande::Uno().MideActivacion(estado, int(estado.range(0)));
}
BENCHMARK(ActivaPISinCambios)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(200);

// The printed list, every record: the print dialog answered as soon as it
// shows, the document kept in memory and measured with the installed fonts.
void ImprimePI(benchmark::State& estado)
{
    auto& h = HubPIGrande::Uno();
    static void (*const kImprime[])(QWidget*, Modelo&) = {ImprimeFenologiasPI, ImprimePlagasPI, ImprimeProductosPI,
                                                          ImprimeJustificacionesPI};
    PaginasContadas contadas;
    for (auto _ : estado) {
        h.m->EdicionFenologia.Seleccion = h.m->EdicionPlaga.Seleccion = h.m->EdicionJustificacion.Seleccion = 0;
        // A machine without printers offers the PDF file alone: its name
        // is answered, and the document stays in memory all the same.
        Dialogo::Guion guion([](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); });
        guion.EsperaGuardar(QStringLiteral("Guardar como PDF"), Carpeta() + QStringLiteral("/PI.pdf"), 1);
        AceptaDialogoImpresion();
        CronometraVuelta(estado, [&] { kImprime[estado.range(0) - 1](&h.hub, *h.m); });
    }
    estado.counters["paginas"] = contadas.paginas;
}
BENCHMARK(ImprimePI)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The text report of every record (section 28: the products of the crop
// and agent chosen last).
void TextoPI(benchmark::State& estado)
{
    auto& h = HubPIGrande::Uno();
    int parrafos = 0;
    for (auto _ : estado) {
        h.m->EdicionFenologia.Seleccion = h.m->EdicionPlaga.Seleccion = h.m->EdicionJustificacion.Seleccion = 0;
        h.m->Seccion = 25 + int(estado.range(0));
        parrafos = CronometraInforme(estado, *h.m, 0);
    }
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoPI)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { HubPIGrande::uno.reset(); });
}
