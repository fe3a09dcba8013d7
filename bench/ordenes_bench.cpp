// The treatment orders at the row limit: the generator's large campaign
// holds 32 767 orders. The orders list of the integrated-production hub
// shown up to the grid painted and an activation with the table unchanged;
// the printed list and the form of one order (the print dialog accepted,
// the pages kept in memory); the text report of every order.

#include "bench/datos_bench.h"
#include "bench/hub_grande.h"
#include "bench/informes_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "compliance/form_ges_pi.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"
#include "statutory/statutory.h"
#include "ventanas/seccion_hub.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

using HubOrdenesGrande = HubGrande<FormGesPI>;

// The orders' list, the last of the hub's sections.
int ListaOrdenes(const HubOrdenesGrande& h)
{
    return h.hub.NumSecciones();
}

void MuestraOrdenes(benchmark::State& estado)
{
    auto& h = HubOrdenesGrande::Uno();
    h.MideCambio(estado, 1, ListaOrdenes(h));
}
BENCHMARK(MuestraOrdenes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaOrdenesSinCambios(benchmark::State& estado)
{
    auto& h = HubOrdenesGrande::Uno();
    h.MideActivacion(estado, ListaOrdenes(h));
}
BENCHMARK(ActivaOrdenesSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

// A printout of the hub with the print dialog answered as soon as it shows;
// the document stays in memory, measured with the installed fonts.
void ImprimeOrdenesBench(benchmark::State& estado, void (*imprime)(QWidget*, Modelo&), int seleccion)
{
    auto& h = HubOrdenesGrande::Uno();
    PaginasContadas contadas;
    for (auto _ : estado) {
        h.m->EdicionOrden.Seleccion = seleccion;
        // A machine without printers offers the PDF file alone: its name
        // is answered, and the document stays in memory all the same.
        Dialogo::Guion guion([](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); });
        guion.EsperaGuardar(QStringLiteral("Guardar como PDF"), Carpeta() + QStringLiteral("/Ordenes.pdf"), 1);
        AceptaDialogoImpresion();
        CronometraVuelta(estado, [&] { imprime(&h.hub, *h.m); });
    }
    estado.counters["ordenes"] = h.m->Ordenes.Num();
    estado.counters["paginas"] = contadas.paginas;
}

// The list of every order, printed as the user prints it, page by page
// into a PDF file (ImprimeEnPdf): its time, pages and memory peak.
void ImprimeListaOrdenesBench(benchmark::State& estado)
{
    auto& h = HubOrdenesGrande::Uno();
    h.m->EdicionOrden.Seleccion = 0;
    estado.counters["paginas"] =
        ImprimeEnPdf(estado, Carpeta() + QStringLiteral("/Ordenes.pdf"), [&] { ImprimeListaOrdenes(&h.hub, *h.m); });
    estado.counters["ordenes"] = h.m->Ordenes.Num();
}
BENCHMARK(ImprimeListaOrdenesBench)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void ImprimeOrdenTratamientoBench(benchmark::State& estado)
{
    ImprimeOrdenesBench(estado, ImprimeOrdenTratamiento, HubOrdenesGrande::Uno().m->Ordenes.Num());
}
BENCHMARK(ImprimeOrdenTratamientoBench)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The text report of every order, address blocks included.
void TextoOrdenes(benchmark::State& estado)
{
    auto& h = HubOrdenesGrande::Uno();
    int parrafos = 0;
    for (auto _ : estado) {
        h.m->EdicionOrden.Seleccion = 0;
        h.m->Seccion = 30;
        parrafos = CronometraInforme(estado, *h.m, -1);
    }
    estado.counters["ordenes"] = h.m->Ordenes.Num();
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoOrdenes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { HubOrdenesGrande::uno.reset(); });
}
