#pragma once
// What the benchmarks of a window's export and printout share: the outputs
// kept from the desktop and the printer, and the print dialog answered.

#include "core/modelo.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "printing/frm_prt_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

// While it lives, the program folder is a temporary one (an export is
// written there), the desktop opens no document, a printout is only counted
// (`paginas`, of the last one), and the print dialog offers one printer: on
// a machine without printers it would offer only the PDF file, whose file
// dialog would wait for an answer nobody gives.
class SalidasRetenidas {
public:
    explicit SalidasRetenidas(Modelo& m) : m_(m), ruta_(m.RutaPrograma)
    {
        m_.RutaPrograma = carpeta_.path() + QLatin1Char('/');
        SustituyeAbreDocumento([](const QString&) { return true; });
        SustituyeSalidaImpresion([this](const DocumentoImpreso& d) {
            paginas = int(d.paginas.size());
            return true;
        });
        frmPrtDlg::SustituyeImpresoras([] {
            return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
        });
    }
    ~SalidasRetenidas()
    {
        frmPrtDlg::SustituyeImpresoras(nullptr);
        SustituyeAbreDocumento(nullptr);
        SustituyeSalidaImpresion(nullptr);
        m_.RutaPrograma = ruta_;
    }
    SalidasRetenidas(const SalidasRetenidas&) = delete;
    SalidasRetenidas& operator=(const SalidasRetenidas&) = delete;

    int paginas = 0;

private:
    Modelo& m_;
    QTemporaryDir carpeta_;
    const QString ruta_;
};

// The print dialog about to show is answered OK as soon as it shows.
inline void AceptaDialogoImpresion()
{
    QTimer::singleShot(0, [] {
        if (QWidget* dialogo = QApplication::activeModalWidget())
            if (auto* ok = dialogo->findChild<QAbstractButton*>(QStringLiteral("CmdOk")))
                ok->click();
    });
}
