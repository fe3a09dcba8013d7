// The listing of the work reports grouped by group of operations, with the
// reports at the row limit (the large campaign's): the print dialog answered
// for a printer, the document made and handed to an output that counts its
// pages. (Rendered into a PDF file, its 2 700 pages outgrew the memory a
// shared machine gives a benchmark.)

#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/frm_prt_dlg.h"
#include "work/impresion_partes.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

// The print dialog accepted as soon as it shows, without waiting a fixed
// time: a timer looks for it until it is there.
void AceptaDialogoImpresion()
{
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj] {
        QWidget* d = QApplication::activeModalWidget();
        auto* ok = d ? d->findChild<QAbstractButton*>(QStringLiteral("CmdOk")) : nullptr;
        if (!ok)
            return;
        reloj->stop();
        reloj->deleteLater();
        ok->click();
    });
    reloj->start(1);
}

void RelacionPartes(benchmark::State& estado)
{
    auto m = ModeloCargado();
    m->ModoListado = 1;
    // One printer, so that the dialog asks no PDF file of its own.
    frmPrtDlg::SustituyeImpresoras([] {
        return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
    });
    int paginas = 0;
    SustituyeSalidaImpresion([&paginas](const DocumentoImpreso& d) {
        paginas = int(d.paginas.size());
        return true;
    });
    for (auto _ : estado) {
        AceptaDialogoImpresion();
        QElapsedTimer reloj;
        reloj.start();
        ImprimeRelacionPartes(nullptr, *m, RangoPartes{});
        estado.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    estado.counters["partes"] = m->Partes.Num();
    estado.counters["grupos"] = m->GruposOperaciones.Num();
    estado.counters["paginas"] = paginas;
    SustituyeSalidaImpresion(nullptr);
    frmPrtDlg::SustituyeImpresoras(nullptr);
}
BENCHMARK(RelacionPartes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {});
}
