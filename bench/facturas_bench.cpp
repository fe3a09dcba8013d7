// The account-book invoice list on the large holding, its purchase invoices
// grown from the generated ones to the row limit (32767): the list made
// anew (reached from the other kind), an activation with nothing changed,
// and the printout of the whole grid as it is drawn (figures to read, not
// limits checked here; the tests check the list's limits).

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "invoices/form_facturas_gastos.h"
#include "platform/impresora.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

#include <memory>

namespace {

std::unique_ptr<Modelo>& ModeloFacturas()
{
    static std::unique_ptr<Modelo> m;
    if (!m) {
        m = ModeloCargado();
        Tabla<FacturaCompra>& t = m->FacturasCompra;
        const int generadas = t.Num();
        if (generadas == 0)
            t.Crece();
        for (int k = 1; t.Crece(); ++k)
            t.Ultima() = t[(k - 1) % qMax(generadas, 1) + 1];
        if (m->FacturasVenta.Num() == 0)
            m->FacturasVenta.Crece();
    }
    return m;
}

std::unique_ptr<FormFacturasGastos> ListaAbierta()
{
    auto v = std::make_unique<FormFacturasGastos>(*ModeloFacturas());
    v->show();
    QApplication::processEvents();
    return v;
}

void PulsaFacturas(FormFacturasGastos& v, const char* boton)
{
    Control<QAbstractButton>(v, QString::fromUtf8(boton)).click();
}

void MuestraFacturasGastos(benchmark::State& estado)
{
    auto v = ListaAbierta();
    for (auto _ : estado) {
        PulsaFacturas(*v, "OptionFacturasVenta");
        v->repaint();
        CronometraVuelta(estado, [&] {
            PulsaFacturas(*v, "OptionFacturasCompra");
            v->repaint();
        });
    }
    estado.counters["facturas"] = ModeloFacturas()->FacturasCompra.Num();
}
BENCHMARK(MuestraFacturasGastos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaFacturasSinCambios(benchmark::State& estado)
{
    auto v = ListaAbierta();
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            v->Activa();
            v->repaint();
        });
    }
}
BENCHMARK(ActivaFacturasSinCambios)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// The whole grid printed in twips, the document caught, not sent.
void ImprimeFacturasGastos(benchmark::State& estado)
{
    PaginasContadas contadas;
    auto v = ListaAbierta();
    MideSalidas(estado, false, [&] { PulsaFacturas(*v, "ImprimirAlmacenCosecha"); });
    estado.counters["paginas"] = contadas.paginas;
}
BENCHMARK(ImprimeFacturasGastos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloFacturas().reset(); });
}
