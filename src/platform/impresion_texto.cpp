#include "platform/impresion_texto.h"

#include "platform/impresion_sistema.h"
#include "platform/progreso.h"
#include "platform/texto_compacto.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The paragraphs laid out at a time.
constexpr qint64 kParrafosParte = 2000;

// The resolution a document is laid out in before printing scales it.
QPointF ResolucionPantalla()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return {96, 96};
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        return {double(qRound(pantalla->logicalDotsPerInchX())), double(qRound(pantalla->logicalDotsPerInchY()))};
    return {100, 100};
}

// The measures every part is printed with, as a document printing itself
// takes them.
struct Pagina {
    QRectF cuerpo;
    int margenH = 0;
    int margenV = 0;
    QPointF numero;
};

// Part [desde, desde + n) laid out on the printer's pages.
std::unique_ptr<QTextDocument> Parte(const TextoCompacto& texto, qint64 desde, qint64 n, const QTextOption& opcion,
                                     QPagedPaintDevice& impresora, const Pagina& pagina)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(texto.Fuente());
    doc->setDefaultTextOption(opcion);
    texto.Vuelca(desde, n, *doc);
    doc->documentLayout()->setPaintDevice(&impresora);
    QTextFrameFormat marco = doc->rootFrame()->frameFormat();
    marco.setLeftMargin(pagina.margenH);
    marco.setRightMargin(pagina.margenH);
    marco.setTopMargin(pagina.margenV);
    marco.setBottomMargin(pagina.margenV);
    doc->rootFrame()->setFrameFormat(marco);
    doc->setPageSize(pagina.cuerpo.size());
    return doc;
}

// The page (from 0) a line of a paragraph falls on.
int PaginaDeLinea(const QTextBlock& b, int linea, qreal alto)
{
    const QTextLayout* l = b.layout();
    const qreal y = l->position().y() + (l->lineCount() > 0 ? l->lineAt(linea).y() : 0);
    return int(std::floor(y / alto));
}

// In a part that is not the last: the last of its pages that opens with a
// paragraph's first line, and that paragraph. Pages before it are final;
// from it on, the next part lays them out again with what follows.
std::pair<int, int> CorteParte(const QTextDocument& doc, qreal alto)
{
    for (QTextBlock b = doc.lastBlock(); b.isValid() && b.previous().isValid(); b = b.previous()) {
        const QTextBlock antes = b.previous();
        const int pagina = PaginaDeLinea(b, 0, alto);
        const int lineasAntes = antes.layout()->lineCount();
        if (pagina > 0 && pagina > PaginaDeLinea(antes, std::max(0, lineasAntes - 1), alto))
            return {pagina, b.blockNumber()};
    }
    return {0, 0};
}

void ImprimePagina(QPainter& p, const QTextDocument& doc, int indice, int numero, const Pagina& pagina)
{
    const QRectF& cuerpo = pagina.cuerpo;
    p.save();
    p.translate(cuerpo.left(), cuerpo.top() - indice * cuerpo.height());
    const QRectF vista(0, indice * cuerpo.height(), cuerpo.width(), cuerpo.height());
    QAbstractTextDocumentLayout::PaintContext contexto;
    p.setClipRect(vista);
    contexto.clip = vista;
    // Black on paper, whatever the desktop's text colour.
    contexto.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&p, contexto);
    p.setClipping(false);
    p.setFont(QFont(doc.defaultFont()));
    const QString texto = QString::number(numero);
    p.drawText(qRound(pagina.numero.x() - p.fontMetrics().horizontalAdvance(texto)),
               qRound(pagina.numero.y() + vista.top()), texto);
    p.restore();
}

// A PDF file is written beside its name and takes it only once complete:
// a cancel or a failure leaves the file that was there, if any, as it was.
QString PdfAparte(const QString& fichero)
{
    return fichero + QStringLiteral(".parcial");
}

// The printer pointed at `fichero` again and the file written beside it
// given that name when `completo` and written to its end (the printer says
// nothing of a file it could not open or a full disk); else removed.
bool TerminaPdfAparte(QPagedPaintDevice& impresora, const QString& fichero, bool completo)
{
    const QString aparte = PdfAparte(fichero);
    SalidaPdf(impresora, fichero);
    if (completo && PdfCompleto(aparte)
        && std::rename(QFile::encodeName(aparte).constData(), QFile::encodeName(fichero).constData()) == 0)
        return true;
    QFile::remove(aparte);
    return false;
}

} // namespace

bool ImprimeTextoCompacto(const TextoCompacto& texto, const QTextOption& opcion, QPagedPaintDevice& impresora,
                          Progreso* progreso)
{
    const qint64 total = texto.NumParrafos();
    if (progreso)
        progreso->Total(total / kParrafosParte + 1);
    QMarginsF margenes = impresora.pageLayout().margins(QPageLayout::Millimeter);
    if (margenes.isNull())
        impresora.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);

    const QString fichero = FicheroPdf(impresora);
    if (!fichero.isEmpty())
        SalidaPdf(impresora, PdfAparte(fichero));

    QPainter p(&impresora);
    if (!p.isActive()) {
        if (!fichero.isEmpty())
            TerminaPdfAparte(impresora, fichero, false);
        return false;
    }
    const QPointF dpi = ResolucionPantalla();
    Pagina pagina;
    pagina.margenH = int((2 / 2.54) * dpi.x());
    pagina.margenV = int((2 / 2.54) * dpi.y());
    pagina.cuerpo = QRectF(0, 0, impresora.width(), impresora.height());
    const qreal escalaX = impresora.logicalDpiX() / dpi.x();
    const qreal escalaY = impresora.logicalDpiY() / dpi.y();
    pagina.numero = QPointF(pagina.cuerpo.width() - pagina.margenH * escalaX,
                            pagina.cuerpo.height() - pagina.margenV * escalaY
                                + QFontMetrics(texto.Fuente(), &impresora).ascent()
                                + 5 * impresora.logicalDpiY() / 72.0);

    bool cancelado = false;
    int numero = 0;
    for (qint64 desde = 0; desde < total;) {
        if (progreso && progreso->Cancelado()) {
            cancelado = true;
            break;
        }
        const qint64 n = std::min(kParrafosParte, total - desde);
        const auto doc = Parte(texto, desde, n, opcion, impresora, pagina);
        int paginas = doc->pageCount();
        qint64 siguiente = desde + n;
        if (siguiente < total) {
            const auto [corte, parrafo] = CorteParte(*doc, pagina.cuerpo.height());
            // A part that is one paragraph over all its pages prints whole.
            if (corte > 0) {
                paginas = corte;
                siguiente = desde + parrafo;
            }
        }
        for (int i = 0; i < paginas; ++i) {
            if (numero > 0 && !impresora.newPage()) {
                cancelado = true;
                break;
            }
            ImprimePagina(p, *doc, i, ++numero, pagina);
        }
        if (progreso)
            progreso->Avanza();
        desde = siguiente;
        if (cancelado)
            break;
    }
    if (cancelado)
        AbortaImpresion(impresora);
    p.end();
    if (!fichero.isEmpty() && !TerminaPdfAparte(impresora, fichero, !cancelado))
        return false;
    return !cancelado;
}

bool ImprimeDocumentoTexto(const QTextDocument& doc, QPagedPaintDevice& impresora)
{
    const QString fichero = FicheroPdf(impresora);
    if (fichero.isEmpty()) {
        // The document prints nothing, and says nothing, on a printer that
        // cannot be opened.
        if (!ImpresoraValida(impresora))
            return false;
        doc.print(&impresora);
        return true;
    }
    SalidaPdf(impresora, PdfAparte(fichero));
    doc.print(&impresora);
    return TerminaPdfAparte(impresora, fichero, true);
}
