// The cross-compliance text reports and printed record reports of the
// generator's large campaign, whose tables stand at the row limit: every
// record of a section.
// Argument: the section, 1 (planting) to 7 (other actions).

#include "bench/datos_bench.h"
#include "bench/informes_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "platform/texto_rico.h"
#include "printing/frm_prt_dlg.h"
#include "reports/informes_texto.h"
#include "statutory/statutory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace {

struct SeccionBench {
    EstadoEdicion Modelo::*edicion;
    int (*filas)(const Modelo&);
    void (*imprime)(QWidget*, Modelo&);
};

const SeccionBench kSeccionesBench[] = {
    {&Modelo::EdicionPlantacion, [](const Modelo& m) { return m.Plantaciones.Num(); }, ImprimeInformePlantaciones},
    {&Modelo::EdicionMantenimiento,
     [](const Modelo& m) { return m.Mantenimientos.Num(); }, ImprimeInformeMantenimientos},
    {&Modelo::EdicionDesinfeccion,
     [](const Modelo& m) { return m.Desinfecciones.Num(); }, ImprimeInformeDesinfecciones},
    {&Modelo::EdicionEstructural, [](const Modelo& m) { return m.Estructurales.Num(); }, ImprimeInformeEstructurales},
    {&Modelo::EdicionRastrojo, [](const Modelo& m) { return m.Rastrojos.Num(); }, ImprimeInformeRastrojos},
    {&Modelo::EdicionResiduo, [](const Modelo& m) { return m.Residuos.Num(); }, ImprimeInformeResiduos},
    {&Modelo::EdicionActuacion, [](const Modelo& m) { return m.Actuaciones.Num(); }, ImprimeInformeActuaciones},
};

Modelo& Cargado()
{
    static std::unique_ptr<Modelo> m = ModeloCargado();
    return *m;
}

void TextoCondicionalidad(benchmark::State& estado)
{
    Modelo& m = Cargado();
    const SeccionBench& s = kSeccionesBench[estado.range(0) - 1];
    int parrafos = 0;
    for (auto _ : estado) {
        (m.*s.edicion).Seleccion = 0;
        m.Seccion = 18 + int(estado.range(0));
        parrafos = CronometraInforme(estado, m, -1);
    }
    estado.counters["filas"] = s.filas(m);
    estado.counters["parrafos"] = parrafos;
}
BENCHMARK(TextoCondicionalidad)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The printed report of every record, the print dialog answered as soon as
// it shows and the document kept in memory, measured with the installed
// fonts. The dialog is given one printer: on a machine without printers it
// offers only the PDF file, whose file dialog would wait for an answer
// nobody gives.
void ImprimeCondicionalidad(benchmark::State& estado)
{
    Modelo& m = Cargado();
    const SeccionBench& s = kSeccionesBench[estado.range(0) - 1];
    PaginasContadas contadas;
    UnaImpresoraBench impresora;
    QWidget padre;
    for (auto _ : estado) {
        (m.*s.edicion).Seleccion = 0;
        (m.*s.edicion).Imprimiendo = -1;
        AceptaDialogoImpresion();
        CronometraVuelta(estado, [&] { s.imprime(&padre, m); });
    }
    estado.counters["filas"] = s.filas(m);
    estado.counters["paginas"] = contadas.paginas;
}
BENCHMARK(ImprimeCondicionalidad)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
