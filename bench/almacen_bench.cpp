// The stores window on the large holding, both stores at the row limit
// (32767 movements each) and the sales invoices too: the movement list and
// the two stock lists of each store, the invoice lists (all, paid, unpaid),
// each up to the grid painted, an activation with nothing changed, the
// window's opening, the export and the printout of the whole list, and one
// harvest invoice of 51 lines printed (figures to read, not limits checked
// here).

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/invoices.h"
#include "platform/escritorio.h"
#include "platform/impresion_sistema.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "printing/frm_prt_dlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPagedPaintDevice>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<FormGesAlmacen> VentanaAbierta(int pestaña)
{
    Modelo& m = *ModeloCompartido();
    m.PestañaAlmacen = qint16(pestaña);
    auto v = std::make_unique<FormGesAlmacen>(m);
    v->show();
    QApplication::processEvents();
    return v;
}

void PulsaAlmacen(FormGesAlmacen& v, const char* boton)
{
    Control<QAbstractButton>(v, QString::fromUtf8(boton)).click();
}

void AbreAlmacenBench(benchmark::State& estado)
{
    const int pestaña = int(estado.range(0));
    ModeloCompartido();   // loaded before the clock starts
    for (auto _ : estado) {
        std::unique_ptr<FormGesAlmacen> v;
        CronometraVuelta(estado, [&] {
            v = VentanaAbierta(pestaña);
            v->repaint();
        });
    }
    const Modelo& m = *ModeloCompartido();
    estado.counters["filas"] = pestaña == 1   ? m.MovimientosAlmacen.Num()
                               : pestaña == 2 ? m.MovimientosCosecha.Num()
                                              : m.FacturasCosecha.Num();
}
BENCHMARK(AbreAlmacenBench)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Range 0: store (1 raw materials, 2 harvest); range 1: the list (0 the
// movements, 1 stock by product, 2 stock by category), each reached from
// another list so that it is built anew.
void MuestraListaAlmacen(benchmark::State& estado)
{
    const int pestaña = int(estado.range(0));
    const char* botones[] = {"BotonListado", "ResumenProductos", "ResumenCategorias"};
    const char* boton = botones[estado.range(1)];
    const char* otro = estado.range(1) == 0 ? "ResumenProductos" : "BotonListado";
    auto v = VentanaAbierta(pestaña);
    for (auto _ : estado) {
        PulsaAlmacen(*v, otro);
        v->repaint();
        CronometraVuelta(estado, [&] {
            PulsaAlmacen(*v, boton);
            v->repaint();
        });
    }
}
BENCHMARK(MuestraListaAlmacen)
    ->ArgsProduct({{1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// Range 0: the invoice list (0 all, 1 paid, 2 unpaid), each reached from
// the full list, the unpaid one through the paid one (the toggle's order).
void MuestraListaFacturas(benchmark::State& estado)
{
    const int lista = int(estado.range(0));
    auto v = VentanaAbierta(3);
    for (auto _ : estado) {
        PulsaAlmacen(*v, lista == 0 ? "ResumenProductos" : "BotonListado");
        if (lista == 2)
            PulsaAlmacen(*v, "ResumenProductos");
        v->repaint();
        CronometraVuelta(estado, [&] {
            PulsaAlmacen(*v, lista == 0 ? "BotonListado" : "ResumenProductos");
            v->repaint();
        });
    }
    estado.counters["facturas"] = ModeloCompartido()->FacturasCosecha.Num();
}
BENCHMARK(MuestraListaFacturas)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaAlmacenSinCambios(benchmark::State& estado)
{
    auto v = VentanaAbierta(int(estado.range(0)));
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            v->Activa();
            v->repaint();
        });
    }
}
BENCHMARK(ActivaAlmacenSinCambios)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// Range 0: the export (the workbook written into a temporary program
// folder, nothing opened); range 1: the printout of the whole grid (the
// document caught, not sent).
void SalidaAlmacen(benchmark::State& estado)
{
    SalidasRetenidas salidas(*ModeloCompartido());
    auto v = VentanaAbierta(1);
    const char* boton = estado.range(0) == 1 ? "ImprimirAlmacenCosecha" : "Exportar";
    MideSalidas(estado, false, [&] { PulsaAlmacen(*v, boton); });
    estado.counters["paginas"] = salidas.paginas;
}
BENCHMARK(SalidaAlmacen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// A harvest invoice of 51 lines printed, the print dialog answered as soon
// as it shows. Range 0: the document drawn and kept in memory; range 1: also
// rendered into a PDF file, as a user's printout to a file is.
void ImprimeFacturaCosechaBench(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    if (m.FacturasCosecha.Num() == 0)
        m.FacturasCosecha.Crece();
    const FacturaCosecha guardada = m.FacturasCosecha[1];
    FacturaCosecha& f = m.FacturasCosecha[1];
    f.PerceptorFacturaCosecha = m.Destinatarios.Num() > 0 ? m.Destinatarios[1].NombreDestinatario : QString();
    f.NumLineasFacturaCosecha = FacturaCosecha::MaxLineas;
    for (int i = 1; i <= FacturaCosecha::MaxLineas; ++i) {
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[i];
        l.ProductoLineaFacturaCosecha = QStringLiteral("Naranja navelina lote %1").arg(i);
        l.CalidadLineaFacturaCosecha = QStringLiteral("Extra");
        l.CantidadLineaFacturaCosecha = 1250.5f + float(i);
        l.UnidadLineaFacturaCosecha = QStringLiteral("Kilos");
        l.PrecioLineaFacturaCosecha = 0.45f;
        l.IvaLineaFacturaCosecha = 10;
    }
    QTemporaryDir carpeta;
    const bool pdf = estado.range(0) == 1;
    int paginas = 0;
    SustituyeSalidaImpresion([&](const DocumentoImpreso& d) {
        paginas = int(d.paginas.size());
        if (!pdf)
            return true;
        const std::unique_ptr<QPagedPaintDevice> impresora = CreaImpresoraSistema();
        if (!impresora)
            return false;
        SalidaPdf(*impresora, carpeta.filePath(QStringLiteral("Factura.pdf")));
        return RenderizaDocumento(d, *impresora);
    });
    QWidget padre;
    {
        UnaImpresoraBench impresora;
        MideSalidas(estado, true, [&] { ImprimeFacturaCosecha(m, &padre, 1); });
    }
    SustituyeSalidaImpresion(nullptr);
    m.FacturasCosecha[1] = guardada;
    estado.counters["lineas"] = FacturaCosecha::MaxLineas;
    estado.counters["paginas"] = paginas;
}
BENCHMARK(ImprimeFacturaCosechaBench)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCompartido().reset(); });
}
