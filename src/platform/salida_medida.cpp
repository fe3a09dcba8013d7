#include "platform/salida_medida.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstring>

namespace {

// Watches the window's paint events; the quit is queued, so it runs when the
// whole paint (children and the flush to the screen) is done.
class SalidaTrasPintado : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

bool PideSalirTrasPintar(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kSalirTrasPintar) == 0)
            return true;
    return false;
}

void SaleTrasPrimerPintado(QWidget& ventana)
{
    ventana.installEventFilter(new SalidaTrasPintado(&ventana));
}
