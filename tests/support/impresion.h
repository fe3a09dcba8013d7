#pragma once
// Printouts in tests: every document that ends is caught instead of printed,
// measured with fixed metrics (by default a character 0.2 mm wide and a line
// 0.4 mm high per point: 10 pt gives 2 mm columns and 4 mm lines).

#include "platform/impresora.h"
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QStandardPaths>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

class GuionTest;
class QDialog;

class CapturaImpresion {
public:
    explicit CapturaImpresion(double anchoPorPunto = 0.2, double altoPorPunto = 0.4);
    ~CapturaImpresion();
    CapturaImpresion(const CapturaImpresion&) = delete;
    CapturaImpresion& operator=(const CapturaImpresion&) = delete;

    std::vector<DocumentoImpreso> documentos;

    // Runs `imprime`, the print dialog it opens answered with OK; passes when
    // exactly one document came out of it, then the last of `documentos`.
    testing::AssertionResult ImprimeUnDocumento(const std::function<void()>& imprime);

    // The texts of every page of the last document, in drawing order.
    QStringList Textos() const;
};

// While it lives, a printout laid out on a work's own thread (the long
// printouts' TrabajoConProgreso) is held (TrabajoRetenido) at a measure of a
// text, the first unless `libres` measures are to go on before it: a test
// that cancels the work on its progress dialog lets it go once the cancel is
// given (CancelaProgresoAlAbrirse, CancelaProgresoTrasAvanzar). It measures
// as the capture's fixed metrics of the same sizes: made after the
// CapturaImpresion, whose end puts the system's metrics back.
class MaquetacionRetenida : public TrabajoRetenido {
public:
    explicit MaquetacionRetenida(long long libres = 0, double anchoPorPunto = 0.2, double altoPorPunto = 0.4);
};

// The measures a list of records at the row limit (32767) makes before it
// is held when the cancel is to come in its middle (CancelaProgresoTrasAvanzar):
// some hundreds of records, past the first step of the progress bar (a
// thousandth of them) and far from the end.
constexpr long long kMedidasAntesDeCancelar = 20000;

// While it lives, the pages of a printout sent to the system's output page
// by page are held (TrabajoRetenido) before page `pagina` is drawn, as a
// slow printer would hold them, and the work that waits for them with it.
class DibujoRetenido : public TrabajoRetenido {
public:
    explicit DibujoRetenido(long long pagina);
    ~DibujoRetenido();
};

// While it lives every document sent to the printer fails, as on a printer
// that does not answer; `entregas` counts the documents sent.
class ImpresoraQueFalla {
public:
    ImpresoraQueFalla();
    ~ImpresoraQueFalla();
    ImpresoraQueFalla(const ImpresoraQueFalla&) = delete;
    ImpresoraQueFalla& operator=(const ImpresoraQueFalla&) = delete;

    int entregas = 0;
};

// The text operations of a page, for asserting positions and fonts.
std::vector<OperacionImpresa> TextosDePagina(const PaginaImpresa& pagina);
// The texts of a page by line (a tenth of a unit apart counts as another
// line), each line's texts trimmed, from left to right.
std::vector<QStringList> LineasImpresas(const PaginaImpresa& pagina);

// The `vez`-th text operation (from 0) that draws exactly `texto`, or none.
const OperacionImpresa* Busca(const DocumentoImpreso& doc, const QString& texto, int vez = 0);

// Texts as "[a|b|c]", for failure messages.
std::string T(const QStringList& textos);

// While it lives the print dialog lists one printer, "Oficina", the system's
// default, and the printer settings start from scratch.
class UnaImpresora {
public:
    UnaImpresora();
    ~UnaImpresora();
    UnaImpresora(const UnaImpresora&) = delete;
    UnaImpresora& operator=(const UnaImpresora&) = delete;
};

// Answers the print dialog about to open: `antes` looks at it, then its
// button `boton` closes it. Whatever goes wrong, the dialog is closed, so
// that a failing test never hangs.
void RespondeImpresion(const char* boton, std::function<void(QDialog*)> antes = {});

// A printout into the PDF file `fichero` as the user makes one, on the real
// output (the system's printer and fonts, nothing caught): the printer set to
// a PDF into `fichero`, the save dialog answered with it and the print dialog
// with OK. `imprime` prints, and may script on `guion` the prompts that come
// after the save dialog; meanwhile `abre` stands for the desktop that opens
// the file.
void ImprimeEnPdf(const QString& fichero, const std::function<void(GuionTest& guion)>& imprime,
                  std::function<bool(const QString&)> abre = [](const QString&) { return true; });

// Skips the running test when pdftotext (poppler-utils) is not installed.
#define SALTA_SIN_PDFTOTEXT()                                                      \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())     \
    GTEST_SKIP() << "pdftotext no está instalado"

// The text pdftotext reads from the PDF file `pdf`, with `opciones` before
// its name; the running test fails when it has not finished in `esperaMs`.
QString TextoDePdf(const QString& pdf, const QStringList& opciones = {}, int esperaMs = 20000);

// A word of a PDF file as pdftotext reads it (-bbox): its text, its page
// (from 1) and the box it takes, in millimetres from the page's top left
// corner.
struct PalabraPdf {
    QString texto;
    int pagina = 0;
    QRectF caja;
};
// Every word of the PDF file `pdf`, page by page in reading order.
std::vector<PalabraPdf> PalabrasDePdf(const QString& pdf);

// The words among `palabras` that are in `buscadas`, on page `pagina` (0:
// any page): each is expected inside `dentro` (a failure names the word
// and both boxes, in millimetres); `lineas` holds the top of each line they
// stand in, to the tenth of a millimetre, with where its first word begins.
struct PalabrasEnCaja {
    int vistas = 0;
    std::map<double, double> lineas;
};
PalabrasEnCaja CompruebaPalabrasEnCaja(const std::vector<PalabraPdf>& palabras, int pagina,
                                       const QStringList& buscadas, const QRectF& dentro);

// The bytes of the PDF file `pdf` with its date of creation blanked: two
// files of the same document written at different times then compare
// equal.
QByteArray PdfSinFecha(const QString& pdf);

// The pages of the PDF file `pdf`, counted from its page objects.
int PaginasDePdf(const QString& pdf);

// `entero`, a document caught whole, drawn into its own PDF file (its
// FicheroPdf) at once, and that file compared with `pdf`, the same printout
// sent page by page as it was laid out: the same pages, and byte for byte
// the same file but for its date of creation.
::testing::AssertionResult MismoPdfQueEntero(const QString& pdf, const DocumentoImpreso& entero);

// What a document draws outside the printable area of its paper, measured
// with the installed fonts: a text stands in the box of its advance (its
// trailing blanks leave no ink) and its line height; rules, boxes and
// pictures by their corners. One description per operation, in drawing
// order; empty when everything lies on the paper.
QStringList FueraDelArea(const DocumentoImpreso& doc);
