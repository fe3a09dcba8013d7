// The integrated-production hub at the row limits: the stages and agents
// grown to 32 767 rows (the generator's masters repeated), the large
// campaign's 32 767 pest counts (the first 50 with their 50 insect lines)
// and the whole product tree (50 crops × 50 agents × 50 products, 125 000
// rows). Each list shown up to the grid painted, an activation with its
// tables unchanged, its printed list (the print dialog accepted, the pages
// kept in memory) and its text report.
// Argument: the list, 1 (stages) to 4 (pest counts).

#include "bench/datos_bench.h"
#include "bench/hub_grande.h"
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
#include <QElapsedTimer>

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
    auto& h = HubPIGrande::Uno();
    const int seccion = int(estado.range(0));
    for (auto _ : estado) {
        h.hub.CambiaSeccion(seccion == 1 ? 2 : 1);
        h.Pinta();
        QElapsedTimer reloj;
        reloj.start();
        h.hub.CambiaSeccion(seccion);
        h.Pinta();
        estado.SetIterationTime(SegundosReloj(reloj));
    }
    estado.counters["filas"] = h.Filas(seccion);
}
BENCHMARK(MuestraPI)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaPISinCambios(benchmark::State& estado)
{
    auto& h = HubPIGrande::Uno();
    const int seccion = int(estado.range(0));
    h.hub.CambiaSeccion(seccion);
    h.Pinta();
    const int antes = h.hub.Seccion(seccion)->Reconstrucciones();
    for (auto _ : estado) {
        h.hub.Activa();
        QApplication::processEvents();
    }
    estado.counters["filas"] = h.Filas(seccion);
    estado.counters["reconstrucciones"] = h.hub.Seccion(seccion)->Reconstrucciones() - antes;
}
BENCHMARK(ActivaPISinCambios)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(200);

// The printed list, every record: the print dialog answered as soon as it
// shows, the document kept in memory and measured with the installed fonts.
void ImprimePI(benchmark::State& estado)
{
    auto& h = HubPIGrande::Uno();
    static void (*const kImprime[])(QWidget*, Modelo&) = {ImprimeFenologiasPI, ImprimePlagasPI, ImprimeProductosPI,
                                                          ImprimeJustificacionesPI};
    int paginas = 0;
    SustituyeSalidaImpresion([&paginas](const DocumentoImpreso& d) {
        paginas = int(d.paginas.size());
        return true;
    });
    for (auto _ : estado) {
        h.m->EdicionFenologia.Seleccion = h.m->EdicionPlaga.Seleccion = h.m->EdicionJustificacion.Seleccion = 0;
        // A machine without printers offers the PDF file alone: its name
        // is answered, and the document stays in memory all the same.
        Dialogo::Guion guion([](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); });
        guion.EsperaGuardar(QStringLiteral("Guardar como PDF"), Carpeta() + QStringLiteral("/PI.pdf"), 1);
        AceptaDialogoImpresion();
        QElapsedTimer reloj;
        reloj.start();
        kImprime[estado.range(0) - 1](&h.hub, *h.m);
        estado.SetIterationTime(SegundosReloj(reloj));
    }
    SustituyeSalidaImpresion(nullptr);
    estado.counters["paginas"] = paginas;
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
        QElapsedTimer reloj;
        reloj.start();
        TextoRico texto;
        ContextoInforme c{*h.m, texto, 0, 0, {}};
        EscribeInformeSeccion(c);
        estado.SetIterationTime(SegundosReloj(reloj));
        parrafos = texto.document()->blockCount();
    }
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoPI)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { HubPIGrande::uno.reset(); });
}
