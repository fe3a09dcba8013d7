// The rich text box over a long text: a window of its paragraphs in the box,
// a scroll bar over the whole, the window moved as the user scrolls.

#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

int parrafosVentana = 3000;

// A place of the whole text: paragraph and character in it.
struct LugarTexto {
    qint64 parrafo;
    int columna;
};

} // namespace

int TextoRico::ParrafosVentana() { return parrafosVentana; }

void TextoRico::EstableceParrafosVentana(int parrafos) { parrafosVentana = std::max(8, parrafos); }

qint64 TextoRico::NumParrafos() const
{
    if (!completo_)
        return document()->blockCount();
    return completo_->NumParrafos() - enVentana_ + document()->blockCount();
}

void TextoRico::TomaTexto(std::unique_ptr<TextoCompacto> texto)
{
    DejaVentanas();
    modificada_ = false;
    texto->EstableceFuente(font());
    actual_ = texto->FormatoActual();
    alineacion_ = Qt::AlignLeft;
    if (texto->NumParrafos() > parrafosVentana) {
        completo_ = std::move(texto);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setViewportMargins(0, 0, barra_->sizeHint().width(), 0);
        barra_->show();
        ColocaBarra();
        CargaVentana(0);
        ActualizaBarra();
        return;
    }
    // Written as the box writes its own text: nothing to undo.
    QTextDocument* documento = document();
    const bool deshacer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    documento->clear();
    texto->Vuelca(0, texto->NumParrafos(), *documento);
    documento->setUndoRedoEnabled(deshacer);
}

void TextoRico::DejaVentanas()
{
    if (!completo_)
        return;
    completo_.reset();
    inicio_ = 0;
    enVentana_ = 0;
    modificada_ = false;
    barra_->hide();
    setViewportMargins(0, 0, 0, 0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

const TextoCompacto* TextoRico::Completo()
{
    EscribeVentana();
    return completo_.get();
}

void TextoRico::EscribeVentana()
{
    if (!completo_ || !modificada_)
        return;
    enVentana_ = completo_->Sustituye(inicio_, enVentana_, *document());
    modificada_ = false;
}

// The window of paragraphs around `centro`, in place of the one shown, whose
// edits are written back first.
void TextoRico::CargaVentana(qint64 centro)
{
    EscribeVentana();
    const qint64 total = completo_->NumParrafos();
    inicio_ = std::clamp(centro - parrafosVentana / 2, qint64(0), std::max(qint64(0), total - parrafosVentana));
    enVentana_ = std::min(qint64(parrafosVentana), total - inicio_);
    QTextDocument* documento = document();
    const bool deshacer = documento->isUndoRedoEnabled();
    cargando_ = true;
    documento->setUndoRedoEnabled(false);
    documento->clear();
    completo_->Vuelca(inicio_, enVentana_, *documento);
    // Laid out now, so that the places asked of it next are final.
    documento->documentLayout()->documentSize();
    documento->setUndoRedoEnabled(deshacer);
    cargando_ = false;
    modificada_ = false;
}

qint64 TextoRico::PrimerParrafoVisible() const { return cursorForPosition(QPoint(0, 0)).blockNumber(); }

void TextoRico::MuestraParrafo(qint64 k)
{
    k = std::clamp(k, qint64(0), NumParrafos() - 1);
    if (completo_) {
        // The caret, as a place of the whole, kept where the new window has
        // it; else it goes to the paragraph shown.
        const QTextCursor c = textCursor();
        const auto lugar = [this](int posicion) {
            const QTextBlock b = document()->findBlock(posicion);
            return LugarTexto{inicio_ + b.blockNumber(), posicion - b.position()};
        };
        const LugarTexto ancla = lugar(c.anchor());
        const LugarTexto cursor = lugar(c.position());
        const qint64 margen = enVentana_ / 4;
        const qint64 total = completo_->NumParrafos() - enVentana_ + document()->blockCount();
        const bool cabe = k >= inicio_ && k < inicio_ + document()->blockCount()
            && (inicio_ == 0 || k - inicio_ >= margen)
            && (inicio_ + document()->blockCount() >= total || inicio_ + document()->blockCount() - k > 2 * margen);
        if (!cabe) {
            CargaVentana(k);
            const auto posicion = [this](const LugarTexto& l) {
                if (l.parrafo < inicio_ || l.parrafo >= inicio_ + enVentana_)
                    return -1;
                const QTextBlock b = document()->findBlockByNumber(int(l.parrafo - inicio_));
                return b.position() + std::min(l.columna, b.length() - 1);
            };
            QTextCursor nuevo(document());
            const int enCursor = posicion(cursor);
            const int enAncla = posicion(ancla);
            if (enCursor < 0) {
                nuevo.setPosition(document()->findBlockByNumber(int(k - inicio_)).position());
            } else {
                nuevo.setPosition(enAncla < 0 ? enCursor : enAncla);
                nuevo.setPosition(enCursor, QTextCursor::KeepAnchor);
            }
            setTextCursor(nuevo);
        }
    }
    const QTextBlock bloque = document()->findBlockByNumber(int(k - inicio_));
    cargando_ = true;
    verticalScrollBar()->setValue(int(document()->documentLayout()->blockBoundingRect(bloque).top()));
    cargando_ = false;
    ActualizaBarra();
}

void TextoRico::AlDesplazar()
{
    if (cargando_ || !completo_)
        return;
    ActualizaBarra();
    // After the scroll has run its course, not inside it.
    if (revisionPendiente_)
        return;
    revisionPendiente_ = true;
    QMetaObject::invokeMethod(this, [this] { RevisaVentana(); }, Qt::QueuedConnection);
}

// Near an edge of the window that is not the text's, the window moves so
// that what is on screen stays where it is.
void TextoRico::RevisaVentana()
{
    revisionPendiente_ = false;
    if (!completo_)
        return;
    const qint64 primero = PrimerParrafoVisible();
    const qint64 ultimo = cursorForPosition(QPoint(0, viewport()->height() - 1)).blockNumber();
    const qint64 enCaja = document()->blockCount();
    const qint64 margen = enCaja / 4;
    const bool arriba = inicio_ > 0 && primero < margen;
    const bool abajo = inicio_ + enCaja < NumParrafos() && ultimo >= enCaja - margen;
    if (!arriba && !abajo)
        return;
    const QTextBlock bloque = document()->findBlockByNumber(int(primero));
    const int desfase =
        verticalScrollBar()->value() - int(document()->documentLayout()->blockBoundingRect(bloque).top());
    MuestraParrafo(inicio_ + primero);
    cargando_ = true;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + desfase);
    cargando_ = false;
}

void TextoRico::ColocaBarra()
{
    if (!completo_)
        return;
    const QRect r = contentsRect();
    const int ancho = barra_->sizeHint().width();
    barra_->setGeometry(r.right() - ancho + 1, r.top(), ancho, r.height());
}

void TextoRico::ActualizaBarra()
{
    if (!completo_)
        return;
    const qint64 primero = PrimerParrafoVisible();
    const qint64 ultimo = cursorForPosition(QPoint(0, viewport()->height() - 1)).blockNumber();
    const QSignalBlocker bloqueo(barra_);
    barra_->setRange(0, int(std::min<qint64>(NumParrafos() - 1, std::numeric_limits<int>::max())));
    barra_->setPageStep(int(std::max<qint64>(1, ultimo - primero)));
    barra_->setValue(int(inicio_ + primero));
}

void TextoRico::resizeEvent(QResizeEvent* e)
{
    QTextEdit::resizeEvent(e);
    ColocaBarra();
}

void TextoRico::keyPressEvent(QKeyEvent* e)
{
    // The start and the end are the whole text's, not the window's.
    if (completo_ && (e == QKeySequence::MoveToStartOfDocument || e == QKeySequence::MoveToEndOfDocument)) {
        const bool alFinal = e == QKeySequence::MoveToEndOfDocument;
        MuestraParrafo(alFinal ? NumParrafos() - 1 : 0);
        moveCursor(alFinal ? QTextCursor::End : QTextCursor::Start);
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}
