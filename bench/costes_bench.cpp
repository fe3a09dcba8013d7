// The cost and income reports on the large campaign, every source table at
// the row limit: each window opened with its entry lists painted, a farm-sum
// click, an activation, and the export and the printout of the largest
// list (figures to read, not limits checked here).

#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "costs/form_ges_coste.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"

#include "printing/frm_prt_dlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<Modelo>& ModeloCostes()
{
    static std::unique_ptr<Modelo> m;
    if (!m)
        m = ModeloCargado();
    return m;
}

double Segundos(const QElapsedTimer& reloj) { return double(reloj.nsecsElapsed()) / 1e9; }

int FilasDe(const FormGesCoste& v)
{
    int filas = 0;
    for (Rejilla* g : v.findChildren<Rejilla*>())
        filas = qMax(filas, g->Filas() - 1);
    return filas;
}

void AbreInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCostes();
    const auto informe = InformeCostes(estado.range(0));
    int filas = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        FormGesCoste v(m, DefinicionDe(informe));
        v.show();
        QApplication::processEvents();
        v.repaint();
        estado.SetIterationTime(Segundos(reloj));
        filas = FilasDe(v);
    }
    estado.counters["filas"] = filas;
}
BENCHMARK(AbreInforme)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Sums by farm and back to the entry list, each up to the grid painted.
void SumaPorFincas(benchmark::State& estado)
{
    Modelo& m = *ModeloCostes();
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    auto* caja = v.findChild<QCheckBox*>(QStringLiteral("CheckSumarTratamientos"));
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        caja->setChecked(!caja->isChecked());
        v.repaint();
        estado.SetIterationTime(Segundos(reloj));
    }
}
BENCHMARK(SumaPorFincas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void ActivaInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCostes();
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    for (auto _ : estado) {
        v.activateWindow();
        QApplication::processEvents();
    }
}
BENCHMARK(ActivaInforme)->Unit(benchmark::kMillisecond)->Iterations(100);

// The treatments entry list at the limit exported (the workbook written into
// a temporary program folder, nothing opened), and (range 1) printed with
// the print dialog answered as soon as it shows. The dialog is given one
// printer: on a machine without printers it offers only the PDF file,
// whose file dialog would wait for an answer nobody gives.
void SalidaInforme(benchmark::State& estado)
{
    Modelo& m = *ModeloCostes();
    QTemporaryDir carpeta;
    const QString ruta = m.RutaPrograma;
    m.RutaPrograma = carpeta.path() + QLatin1Char('/');
    SustituyeAbreDocumento([](const QString&) { return true; });
    int paginas = 0;
    SustituyeSalidaImpresion([&paginas](const DocumentoImpreso& d) {
        paginas = int(d.paginas.size());
        return true;
    });
    FormGesCoste v(m, DefinicionDe(InformeCostes::Tratamientos));
    v.show();
    QApplication::processEvents();
    const bool imprime = estado.range(0) == 1;
    auto* boton = v.findChild<QAbstractButton*>(imprime ? QStringLiteral("ImprimirTratamientos")
                                                        : QStringLiteral("ExportarTratamientos"));
    frmPrtDlg::SustituyeImpresoras([] {
        return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
    });
    for (auto _ : estado) {
        if (imprime)
            QTimer::singleShot(0, [] {
                if (QWidget* d = QApplication::activeModalWidget())
                    if (auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("CmdOk")))
                        ok->click();
            });
        QElapsedTimer reloj;
        reloj.start();
        boton->click();
        estado.SetIterationTime(Segundos(reloj));
    }
    estado.counters["paginas"] = paginas;
    frmPrtDlg::SustituyeImpresoras(nullptr);
    SustituyeAbreDocumento(nullptr);
    SustituyeSalidaImpresion(nullptr);
    m.RutaPrograma = ruta;
}
BENCHMARK(SalidaInforme)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloCostes().reset(); });
}
