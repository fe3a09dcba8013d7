#include "platform/principio_cajas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// The room a box gives its text, kept on the short side: a text that just
// fits may be taken for one that does not, which only shows it from its
// start.
int AnchoParaTexto(const QLineEdit& caja)
{
    const QMargins margenes = caja.textMargins();
    const int marco = caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &caja);
    return caja.contentsRect().width() - margenes.left() - margenes.right() - 2 * marco - 4;
}

class ReglaPrincipio : public QObject {
public:
    using QObject::QObject;

protected:
    // Before the box draws itself: the cursor at its start makes it draw
    // the text from there.
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        if (!caja || caja->cursorPosition() == 0 || caja->hasSelectedText())
            return false;
        const QWidget* padre = caja->parentWidget();
        if (qobject_cast<const QComboBox*>(padre) || qobject_cast<const QAbstractSpinBox*>(padre))
            return false;
        if (caja->window()->focusWidget() == caja)
            return false;
        if (caja->fontMetrics().horizontalAdvance(caja->displayText()) > AnchoParaTexto(*caja))
            caja->setCursorPosition(0);
        return false;
    }
};

} // namespace

void CajasMuestranPrincipio()
{
    static ReglaPrincipio* regla = nullptr;
    if (regla)
        return;
    regla = new ReglaPrincipio(qApp);
    qApp->installEventFilter(regla);
}
