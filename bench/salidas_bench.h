#pragma once
// What the benchmarks of a window's export and printout share: the outputs
// kept from the desktop and the printer, the print dialog offered one
// printer and answered, and the timing of each output.

#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "printing/frm_prt_dlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

// While it lives a printout is only counted: `paginas`, of the last one.
class PaginasContadas {
public:
    PaginasContadas()
    {
        SustituyeSalidaImpresion([this](const DocumentoImpreso& d) {
            paginas = int(d.paginas.size());
            return true;
        });
    }
    ~PaginasContadas() { SustituyeSalidaImpresion(nullptr); }
    PaginasContadas(const PaginasContadas&) = delete;
    PaginasContadas& operator=(const PaginasContadas&) = delete;

    int paginas = 0;
};

// While it lives the print dialog offers one printer, "Oficina": on a
// machine without printers it would offer only the PDF file, whose file
// dialog would wait for an answer nobody gives.
class UnaImpresoraBench {
public:
    UnaImpresoraBench()
    {
        frmPrtDlg::SustituyeImpresoras([] {
            return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
        });
    }
    ~UnaImpresoraBench() { frmPrtDlg::SustituyeImpresoras(nullptr); }
    UnaImpresoraBench(const UnaImpresoraBench&) = delete;
    UnaImpresoraBench& operator=(const UnaImpresoraBench&) = delete;
};

// While it lives, the program folder is a temporary one (an export is
// written there), the desktop opens no document, a printout is only counted
// and the print dialog offers one printer.
class SalidasRetenidas {
public:
    explicit SalidasRetenidas(Modelo& m) : m_(m), ruta_(m.RutaPrograma)
    {
        m_.RutaPrograma = carpeta_.path() + QLatin1Char('/');
        SustituyeAbreDocumento([](const QString&) { return true; });
    }
    ~SalidasRetenidas()
    {
        SustituyeAbreDocumento(nullptr);
        m_.RutaPrograma = ruta_;
    }
    SalidasRetenidas(const SalidasRetenidas&) = delete;
    SalidasRetenidas& operator=(const SalidasRetenidas&) = delete;

    const int& paginas = contadas_.paginas;

private:
    Modelo& m_;
    QTemporaryDir carpeta_;
    const QString ruta_;
    PaginasContadas contadas_;
    UnaImpresoraBench impresora_;
};

// The print dialog about to open is answered OK once it shows, without
// waiting a fixed time: a timer looks for it until it is there.
inline void AceptaDialogoImpresion()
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

// Each iteration times one output made by `paso`; for a printout
// (`imprime`) its dialog is answered, untimed setup.
template <class Paso>
void MideSalidas(benchmark::State& estado, bool imprime, Paso paso)
{
    for (auto _ : estado) {
        if (imprime)
            AceptaDialogoImpresion();
        CronometraVuelta(estado, paso);
    }
}

// A printout made by `imprime` each iteration, with one printer and its
// pages counted (counter "paginas").
template <class Imprime>
void MideImpresion(benchmark::State& estado, Imprime imprime)
{
    UnaImpresoraBench impresora;
    PaginasContadas contadas;
    MideSalidas(estado, true, imprime);
    estado.counters["paginas"] = contadas.paginas;
}

// Each iteration times how long `clic` keeps the window's thread from its
// events, what the user waits for before the first dialog shows: from the
// click until they are handled again, in the loop of the first dialog it
// opens (the print dialog, a window shown modally, the wait before the
// progress dialog) with that dialog drawn, or after the click returns.
// Every modal dialog that then opens is cancelled, untimed, so that
// nothing is printed.
template <class Clic>
void MideHastaDialogo(benchmark::State& estado, Clic clic)
{
    for (auto _ : estado) {
        QElapsedTimer reloj;
        double ocupado = -1;
        QTimer cancela;
        QObject::connect(&cancela, &QTimer::timeout, &cancela, [] {
            if (auto* progreso = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
                progreso->cancel();
            else if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        QTimer::singleShot(0, &cancela, [&] {
            // The dialog drawn first: the window shown whole.
            if (QWidget* d = QApplication::activeModalWidget())
                d->repaint();
            ocupado = SegundosReloj(reloj);
            cancela.start(5);
        });
        reloj.start();
        clic();
        if (ocupado < 0)
            ocupado = SegundosReloj(reloj);
        estado.SetIterationTime(ocupado);
        cancela.stop();
        QApplication::processEvents();
    }
}

// The pages of the PDF file `fichero`, counted from its page objects a
// piece at a time: the file of a notebook at its limits is too large to read
// whole without raising the peak it measures.
inline int PaginasPdf(const QString& fichero)
{
    static const QByteArray kPagina("/Type /Page\n");
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int paginas = 0;
    QByteArray resto;
    while (!f.atEnd()) {
        const QByteArray trozo = resto + f.read(1 << 20);
        for (qsizetype i = trozo.indexOf(kPagina); i >= 0; i = trozo.indexOf(kPagina, i + 1))
            ++paginas;
        resto = trozo.right(kPagina.size() - 1);
    }
    return paginas;
}

// A field of /proc/self/status in MB (0 when missing).
inline double EstadoProcesoMb(const char* campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::string prefijo = std::string(campo) + ":";
    while (std::getline(estado, linea))
        if (linea.rfind(prefijo, 0) == 0)
            return double(std::stoll(linea.substr(prefijo.size()))) / 1024.0;
    return 0;
}

// A printout made by `imprime` as the user prints it, into the PDF file
// `pdf`: the print dialog, offered no printer but the PDF file, answered as
// soon as it shows, the file asked for answered and the document written
// into it through the system's output a page at a time as it is laid out,
// the desktop opening nothing. Each iteration timed; counters "pico_mb",
// the resident peak during the printouts, "pico_impresion_mb", that peak
// above the resident size before them, and "pdf_mb". Its page count; the
// file is removed.
template <class Imprime>
int ImprimeEnPdf(benchmark::State& estado, const QString& pdf, Imprime imprime)
{
    frmPrtDlg::SustituyeImpresoras([] { return frmPrtDlg::ImpresorasSistema{}; });
    SustituyeAbreDocumento([](const QString&) { return true; });
    const double residente = EstadoProcesoMb("VmRSS");
    // VmHWM starts again from the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : estado) {
        QFile::remove(pdf);
        Dialogo::Guion guion([](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); });
        guion.EsperaGuardar(QStringLiteral("Guardar como PDF"), pdf, 1);
        AceptaDialogoImpresion();
        QElapsedTimer reloj;
        reloj.start();
        imprime();
        estado.SetIterationTime(SegundosReloj(reloj));
    }
    const double pico = EstadoProcesoMb("VmHWM");
    SustituyeAbreDocumento(nullptr);
    frmPrtDlg::SustituyeImpresoras(nullptr);
    estado.counters["pico_mb"] = pico;
    estado.counters["pico_impresion_mb"] = pico - residente;
    estado.counters["pdf_mb"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    const int paginas = PaginasPdf(pdf);
    QFile::remove(pdf);
    return paginas;
}
