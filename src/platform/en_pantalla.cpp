#include "platform/en_pantalla.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

class GuardaEnPantalla : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        const QEvent::Type tipo = e->type();
        // Not on a move: a window the user drags partly off the screen stays
        // where it was put.
        if (tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::LayoutRequest)
            return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        // Only windows and dialogs: menus, lists and tips place themselves.
        if (!w || !w->isWindow() || !w->isVisible()
            || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            return false;
        if (tipo == QEvent::LayoutRequest) {
            // A window grown while its layout wanted more room may fit again
            // once the layout has settled.
            QPointer<QWidget> ventana(w);
            QMetaObject::invokeMethod(
                w, [ventana] {
                    if (ventana && ventana->isVisible())
                        MantenEnPantalla(ventana);
                },
                Qt::QueuedConnection);
            return false;
        }
        MantenEnPantalla(w);
        return false;
    }
};

} // namespace

void MantenEnPantalla(QWidget* ventana)
{
    const QScreen* pantalla = ventana->screen();
    if (!pantalla || ventana->isMaximized() || ventana->isFullScreen())
        return;
    const QRect area = pantalla->availableGeometry();
    const QRect marco = ventana->frameGeometry();
    const QSize bordes = marco.size() - ventana->size();
    const QSize cabe = (area.size() - bordes).expandedTo(ventana->minimumSize());
    if (ventana->width() > cabe.width() || ventana->height() > cabe.height())
        ventana->resize(ventana->size().boundedTo(cabe));
    const QSize tamaño = ventana->frameGeometry().size();
    const int x = qBound(area.left(), marco.left(), qMax(area.left(), area.right() + 1 - tamaño.width()));
    const int y = qBound(area.top(), marco.top(), qMax(area.top(), area.bottom() + 1 - tamaño.height()));
    if (x != marco.left() || y != marco.top())
        ventana->move(x, y);
}

void MantieneVentanasEnPantalla()
{
    static GuardaEnPantalla* guarda = nullptr;
    if (!guarda) {
        guarda = new GuardaEnPantalla(qApp);
        qApp->installEventFilter(guarda);
    }
}
