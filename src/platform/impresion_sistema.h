#pragma once
// The system's printers: the printer a document is drawn on, its print and
// page set-up dialogs and the list of printers. Qt's print support library
// (and the printing system's libraries it brings) is loaded with the module
// that holds them, "liblabrantis_impresion.so" beside the program, the first
// time one of them is asked for, not at every start. The rest of the program
// draws on a printer as on any paged device.

#include "platform/impresora.h"

#include <QList>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

// A printer of the system at high resolution, on the system's default
// printer; null when the module is missing.
std::unique_ptr<QPagedPaintDevice> CreaImpresoraSistema();

// Whether the module is there; when it is not, what a command that prints
// says ("falta la biblioteca …").
bool HayImpresionSistema();
QString TextoFaltaImpresion();

// The printer set up as `ajustes` say: their printer or PDF file, paper,
// orientation, copies, and the program's margin all round.
void PreparaImpresoraSistema(QPagedPaintDevice& impresora, const AjustesImpresora& ajustes);

// The printer writes a PDF file at `fichero` instead of printing.
void SalidaPdf(QPagedPaintDevice& impresora, const QString& fichero);

// Whether the PDF file at `fichero` was written to its end: the printer
// says nothing of a write that failed (a full disk), and a file cut short
// lacks the end-of-file mark its last lines carry.
bool PdfCompleto(const QString& fichero);

// The PDF file the printer writes; "" when it prints on paper (or is a
// device of another kind).
QString FicheroPdf(const QPagedPaintDevice& impresora);

// Whether the printer can be printed on (a printer the system knows).
bool ImpresoraValida(const QPagedPaintDevice& impresora);

// Drops the job being drawn: nothing of it is printed.
void AbortaImpresion(QPagedPaintDevice& impresora);

// The system's print dialog on `impresora`: titled `titulo`, without page
// range; when `haySeleccion` it offers printing the selection and opens with
// it chosen. True when accepted; `soloSeleccion` then tells whether the
// selection was chosen. False without the module.
bool DialogoImpresoraSistema(QWidget* padre, QPagedPaintDevice& impresora, const QString& titulo,
                             bool haySeleccion, bool* soloSeleccion);

// The page set-up dialog of the printer `ajustes` name: on Aceptadas the
// paper and orientation chosen are written back into `ajustes`. Fallo: the
// printer could not be opened (or the module is missing).
enum class ResultadoPropiedades { Aceptadas, Canceladas, Fallo };
ResultadoPropiedades PropiedadesImpresoraSistema(QWidget* padre, AjustesImpresora& ajustes);

// A printer of the system as a printer list shows it.
struct EquipoImpresion {
    QString Nombre;
    QString Ubicacion;
};
struct ImpresorasSistema {
    QList<EquipoImpresion> Equipos;
    QString Predeterminada;   // device name of the system's default printer
};
// The system's printers; none without the module.
ImpresorasSistema ListaImpresorasSistema();

// What the module offers, through the one function it exports
// (kEntradaModuloImpresion, answering a const ModuloImpresion*). Every
// device it is handed is one it made, or a printer of Qt's made otherwise.
struct ModuloImpresion {
    QPagedPaintDevice* (*Crea)();
    void (*Prepara)(QPagedPaintDevice& impresora, const AjustesImpresora& ajustes);
    void (*SalidaPdf)(QPagedPaintDevice& impresora, const QString& fichero);
    QString (*FicheroPdf)(const QPagedPaintDevice& impresora);
    bool (*Valida)(const QPagedPaintDevice& impresora);
    void (*Aborta)(QPagedPaintDevice& impresora);
    bool (*Dialogo)(QWidget* padre, QPagedPaintDevice& impresora, const QString& titulo, bool haySeleccion,
                    bool* soloSeleccion);
    ResultadoPropiedades (*Propiedades)(QWidget* padre, AjustesImpresora& ajustes);
    ImpresorasSistema (*Lista)();
};
inline constexpr const char* kEntradaModuloImpresion = "LabrantisModuloImpresion";
