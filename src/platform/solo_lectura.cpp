#include "platform/solo_lectura.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {

// What an editable box had before it was made read-only.
constexpr char kFocoEditable[] = "labrantisFocoEditable";

bool CajaSuelta(const QObject* objeto)
{
    auto* caja = qobject_cast<const QLineEdit*>(objeto);
    if (!caja)
        return false;
    const QWidget* padre = caja->parentWidget();
    return !qobject_cast<const QComboBox*>(padre) && !qobject_cast<const QAbstractSpinBox*>(padre);
}

void AplicaSoloLectura(QLineEdit* caja)
{
    if (caja->isReadOnly()) {
        if (!caja->property(kFocoEditable).isValid())
            caja->setProperty(kFocoEditable, int(caja->focusPolicy()));
        caja->setFocusPolicy(Qt::NoFocus);
        if (caja->hasFocus())
            caja->clearFocus();
        // Only the base set: the rest goes on following the window's.
        const QPalette heredada = caja->palette();
        QPalette base;
        for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            base.setColor(grupo, QPalette::Base, heredada.color(grupo, QPalette::Window));
        caja->setPalette(base);
        return;
    }
    const QVariant foco = caja->property(kFocoEditable);
    if (!foco.isValid())
        return;
    caja->setFocusPolicy(Qt::FocusPolicy(foco.toInt()));
    caja->setProperty(kFocoEditable, QVariant());
    caja->setPalette(QPalette());
}

class ReglaSoloLectura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        const QEvent::Type tipo = e->type();
        if (tipo != QEvent::ReadOnlyChange && tipo != QEvent::MouseButtonPress
            && tipo != QEvent::MouseButtonRelease)
            return false;
        if (!CajaSuelta(objeto))
            return false;
        auto* caja = static_cast<QLineEdit*>(objeto);
        if (tipo == QEvent::ReadOnlyChange) {
            AplicaSoloLectura(caja);
        } else if (!caja->isReadOnly()) {
            return false;
        } else if (tipo == QEvent::MouseButtonPress) {
            if (QWidget* foco = QApplication::focusWidget(); foco && foco->window() == caja->window())
                foco->clearFocus();
        } else {
            // A click or a drag moved the cursor the box does not show, and
            // with it the text: it shows its start again.
            caja->setCursorPosition(0);
        }
        return false;
    }
};

// A click on a read-only box works its button.
class PulsaBoton : public QObject {
public:
    PulsaBoton(QLineEdit* caja, QAbstractButton* boton) : QObject(caja), boton_(boton) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        auto* caja = static_cast<QLineEdit*>(objeto);
        if (e->type() != QEvent::MouseButtonPress || !caja->isReadOnly() || !caja->isEnabled()
            || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            return false;
        if (boton_ && boton_->isEnabled())
            boton_->click();
        return false;
    }

private:
    QPointer<QAbstractButton> boton_;
};

} // namespace

void CajasSoloLectura()
{
    static ReglaSoloLectura* regla = nullptr;
    if (regla)
        return;
    regla = new ReglaSoloLectura(qApp);
    qApp->installEventFilter(regla);
    // Boxes made read-only before the rule.
    for (QWidget* w : QApplication::allWidgets())
        if (CajaSuelta(w) && static_cast<QLineEdit*>(w)->isReadOnly())
            AplicaSoloLectura(static_cast<QLineEdit*>(w));
}

void PulsaConCaja(QLineEdit* caja, QAbstractButton* boton)
{
    caja->installEventFilter(new PulsaBoton(caja, boton));
}
