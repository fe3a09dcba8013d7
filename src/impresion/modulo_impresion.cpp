// The module of the system's printers (platform/impresion_sistema.h): the
// only code of the program that links Qt's print support library, loaded by
// the first printer, print dialog or printer list asked for.

#include "platform/impresion_sistema.h"

#include <QMarginsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Every device handed here is a printer of Qt's; anything else is left alone.
QPrinter* ComoImpresora(QPagedPaintDevice& impresora) { return dynamic_cast<QPrinter*>(&impresora); }
const QPrinter* ComoImpresora(const QPagedPaintDevice& impresora) { return dynamic_cast<const QPrinter*>(&impresora); }

QPagedPaintDevice* Crea() { return new QPrinter(QPrinter::HighResolution); }

void Prepara(QPagedPaintDevice& dispositivo, const AjustesImpresora& a)
{
    QPrinter* p = ComoImpresora(dispositivo);
    if (!p)
        return;
    QPrinter& impresora = *p;
    if (a.Pdf) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(a.FicheroPdf);
    } else if (!a.Impresora.isEmpty()) {
        impresora.setPrinterName(a.Impresora);
    }
    impresora.setPageSize(QPageSize(a.Papel));
    impresora.setPageOrientation(a.Orientacion);
    impresora.setPageMargins(QMarginsF(kMargenImpresionMm, kMargenImpresionMm, kMargenImpresionMm,
                                       kMargenImpresionMm),
                             QPageLayout::Millimeter);
    impresora.setCopyCount(qBound(1, a.Copias, 99));
}

void Pdf(QPagedPaintDevice& dispositivo, const QString& fichero)
{
    if (QPrinter* impresora = ComoImpresora(dispositivo)) {
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(fichero);
    }
}

QString FicheroSalida(const QPagedPaintDevice& dispositivo)
{
    const QPrinter* impresora = ComoImpresora(dispositivo);
    return impresora && impresora->outputFormat() == QPrinter::PdfFormat ? impresora->outputFileName() : QString();
}

bool Valida(const QPagedPaintDevice& dispositivo)
{
    const QPrinter* impresora = ComoImpresora(dispositivo);
    return impresora && impresora->isValid();
}

void Aborta(QPagedPaintDevice& dispositivo)
{
    if (QPrinter* impresora = ComoImpresora(dispositivo))
        impresora->abort();
}

bool Dialogo(QWidget* padre, QPagedPaintDevice& dispositivo, const QString& titulo, bool haySeleccion,
             bool* soloSeleccion)
{
    QPrinter* impresora = ComoImpresora(dispositivo);
    if (!impresora)
        return false;
    QPrintDialog dialogo(impresora, padre);
    dialogo.setWindowTitle(titulo);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, haySeleccion);
    dialogo.setPrintRange(haySeleccion ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    if (soloSeleccion)
        *soloSeleccion = haySeleccion && dialogo.printRange() == QAbstractPrintDialog::Selection;
    return true;
}

// Qt's page set-up dialog on a printer made from the settings given.
ResultadoPropiedades Propiedades(QWidget* padre, AjustesImpresora& ajustes)
{
    QPrinter impresora(QPrinter::HighResolution);
    if (ajustes.Pdf)
        impresora.setOutputFormat(QPrinter::PdfFormat);
    else if (!ajustes.Impresora.isEmpty())
        impresora.setPrinterName(ajustes.Impresora);
    if (!impresora.isValid())
        return ResultadoPropiedades::Fallo;
    impresora.setPageSize(QPageSize(ajustes.Papel));
    impresora.setPageOrientation(ajustes.Orientacion);

    QPageSetupDialog dialogo(&impresora, padre);
    if (dialogo.exec() != QDialog::Accepted)
        return ResultadoPropiedades::Canceladas;
    const QPageLayout pagina = impresora.pageLayout();
    // A size of the user's own has no id to keep; the paper stays as it was.
    if (pagina.pageSize().id() != QPageSize::Custom)
        ajustes.Papel = pagina.pageSize().id();
    ajustes.Orientacion = pagina.orientation();
    return ResultadoPropiedades::Aceptadas;
}

ImpresorasSistema Lista()
{
    ImpresorasSistema s;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        s.Equipos.append({p.printerName(), p.location()});
    s.Predeterminada = QPrinterInfo::defaultPrinterName();
    return s;
}

const ModuloImpresion kModuloImpresion{Crea, Prepara, Pdf, FicheroSalida, Valida, Aborta, Dialogo, Propiedades,
                                       Lista};

} // namespace

extern "C" Q_DECL_EXPORT const void* LabrantisModuloImpresion() { return &kModuloImpresion; }
