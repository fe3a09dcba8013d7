// The whole field notebook of the generator's large campaign printed as the
// statutory notebook into a PDF file through the system's output, with the
// installed fonts; and as one rich-text document, as
// "Cuaderno en word" does: written in place into a text box, written apart
// into a compact text (as the menu does, on a thread of its own) then shown
// in the notebook window up to its first paint, and, to compare, written
// whole into the window's box and shown. The yardstick,
// in the same run, is a document of the same text without formats, made
// at once from the plain text; "ratio" is the notebook's time over it.

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "notebook/form_ges_listado_campo.h"
#include "notebook/notebook.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/progreso.h"
#include "platform/redactor_texto.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "statutory/cuaderno.h"
#include "statutory/registros_cuaderno.h"
#include "statutory/statutory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>


namespace {

void CuadernoCompleto(benchmark::State& estado)
{
    auto m = ModeloCargado();
    int parrafos = 0;
    double cuaderno = 0, plano = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        TextoRico texto;
        ListadoCuadernoBasico(*m, texto);
        const double t = SegundosReloj(reloj);
        cuaderno += t;
        estado.SetIterationTime(t);
        parrafos = texto.document()->blockCount();
        plano += DocumentoPlano(texto.TextoPlano());
    }
    estado.counters["tratamientos"] = m->Tratamientos.Num();
    estado.counters["parrafos"] = parrafos;
    estado.counters["ratio"] = plano > 0 ? cuaderno / plano : 0;
}
BENCHMARK(CuadernoCompleto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// What the user waits for: the notebook written apart, into the compact
// text, and the window shown on a window of it, painted.
void CuadernoMostrado(benchmark::State& estado)
{
    auto m = ModeloCargado();
    double escrito = 0, mostrado = 0, plano = 0;
    qint64 parrafos = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        Progreso progreso;
        std::unique_ptr<TextoCompacto> cuaderno =
            DocumentoCuaderno(*m, FormGesListadoCampo::FormatoCuaderno(), progreso);
        const double t = SegundosReloj(reloj);
        escrito += t;
        parrafos = cuaderno->NumParrafos();
        // The yardstick's text, out of the time.
        const QString texto = cuaderno->TextoPlano();
        reloj.restart();
        FormGesListadoCampo ventana(*m, std::move(cuaderno));
        ventana.show();
        QApplication::processEvents();
        ventana.repaint();
        const double total = t + SegundosReloj(reloj);
        mostrado += total;
        estado.SetIterationTime(total);
        estado.PauseTiming();
        plano += DocumentoPlano(texto);
        estado.ResumeTiming();
    }
    const double n = double(estado.iterations());
    estado.counters["escrito_ms"] = escrito * 1000 / n;
    estado.counters["parrafos"] = double(parrafos);
    estado.counters["ratio"] = plano > 0 ? mostrado / plano : 0;
}
BENCHMARK(CuadernoMostrado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same notebook as one laid-out document, written apart and shown
// whole in the window's box, as it was before the box took windows of a
// compact text: the figure the windowed one is measured against, in the
// same run.
void CuadernoMostradoEntero(benchmark::State& estado)
{
    auto m = ModeloCargado();
    const QTextCharFormat base = FormGesListadoCampo::FormatoCuaderno();
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        auto* documento = new QTextDocument;
        documento->setUndoRedoEnabled(false);
        RedactorTexto::PreparaDocumento(*documento, base);
        QTextCursor bloque(documento);
        bloque.beginEditBlock();
        RedactorTexto redactor(*documento, base);
        EscribeCuaderno(*m, redactor);
        bloque.endEditBlock();
        estado.counters["escrito_ms"] = SegundosReloj(reloj) * 1000;
        m->ModoEditorTexto = 0;
        FormGesListadoCampo ventana(*m);
        documento->setParent(&ventana.Texto());
        ventana.Texto().setDocument(documento);
        documento->setDefaultFont(ventana.Texto().font());
        ventana.show();
        QApplication::processEvents();
        ventana.repaint();
        estado.SetIterationTime(SegundosReloj(reloj));
        estado.counters["parrafos"] = documento->blockCount();
    }
}
BENCHMARK(CuadernoMostradoEntero)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The statutory notebook of the large set printed as the user prints it
// (ImprimeEnPdf). Its page count.
int ImprimeCuadernoBench(Modelo& m, benchmark::State& estado, bool condicionalidad)
{
    return ImprimeEnPdf(estado, Carpeta() + QStringLiteral("/Cuaderno.pdf"), [&] {
        m.CuadernoConTituloDecreto = -1;
        if (condicionalidad)
            m.CuadernoConCondicionalidad = -1;
        ImprimeCuadernoCampo(nullptr, m);
    });
}

// The statutory notebook of the large set (32767 treatments, 2000 plots of
// 20 enclosures, 200 farms).
void CuadernoCampoImpreso(benchmark::State& estado)
{
    auto m = ModeloCargado();
    const int paginas = ImprimeCuadernoBench(*m, estado, false);
    estado.counters["parcelas"] = m->NumParcelas();
    estado.counters["fincas"] = m->NumFincas();
    estado.counters["tratamientos"] = m->Tratamientos.Num();
    estado.counters["paginas"] = paginas;
}
BENCHMARK(CuadernoCampoImpreso)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// One register of the large campaign on its own, as the notebook prints it:
// the printer in millimetres at 20 mm of a fresh page, the document ended
// and caught. The treatments register takes the product note list the
// notebook prepares when some name is long.
template <class Registro>
void RegistroImpreso(benchmark::State& estado, Registro registro, int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    PaginasContadas contadas;
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            Impresora p;
            p.EscalaMilimetros();
            p.FontName = QStringLiteral("Arial");
            p.CurrentY = 20;
            registro(*m, p);
            p.EndDoc();
        });
    }
    estado.counters["filas"] = filas(*m);
    estado.counters["paginas"] = contadas.paginas;
}

void RegistroTratamientosImpreso(benchmark::State& estado)
{
    RegistroImpreso(
        estado,
        [](Modelo& m, Impresora& p) {
            if (HayProductosLargos(m))
                PreparaNotasProductosTratamiento(m);
            ImprimeRegistroTratamientos(m, p);
        },
        [](const Modelo& m) { return m.Tratamientos.Num(); });
}
BENCHMARK(RegistroTratamientosImpreso)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void RegistroRiegosImpreso(benchmark::State& estado)
{
    RegistroImpreso(
        estado, [](Modelo& m, Impresora& p) { ImprimeRegistroRiegos(m, p); },
        [](const Modelo& m) { return m.Riegos.Num(); });
}
BENCHMARK(RegistroRiegosImpreso)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The cross-compliance notebook of the large campaign: every register and
// every annex table at 32767 rows, their note lists included.
void CuadernoCondicionalidadImpreso(benchmark::State& estado)
{
    auto m = ModeloCargado();
    const int paginas = ImprimeCuadernoBench(*m, estado, true);
    estado.counters["analisis"] = m->Analisis.Num();
    estado.counters["cosechas"] = m->Cosechas.Num();
    estado.counters["abonados"] = m->Abonados.Num();
    estado.counters["labores"] = m->Labores.Num();
    estado.counters["revisiones"] = m->Revisiones.Num();
    estado.counters["plantaciones"] = m->Plantaciones.Num();
    estado.counters["residuos"] = m->Residuos.Num();
    estado.counters["paginas"] = paginas;
}
BENCHMARK(CuadernoCondicionalidadImpreso)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace


int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
