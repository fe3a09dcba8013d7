// Loaded into the program as it starts (LD_PRELOAD), by principio_al_arrancar:
// as the main window is closed at the end of the measured start, it tells
// on the standard output that window's holding box as the program draws it,
// in three lines:
//   caja TEXT
//   larga 1|0        (the text is wider than the box)
//   principio 1|0    (the text is drawn from its first letter)
// It changes nothing in the program: the box is drawn through whatever rules
// the program's own start installed.

#include "support/principio_caja.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>

namespace {

void CuentaLaCaja(QWidget& ventana)
{
    auto* caja = ventana.findChild<QLineEdit*>(QStringLiteral("Text1"));
    if (!caja)
        return;
    const bool larga = caja->fontMetrics().horizontalAdvance(caja->displayText()) > caja->contentsRect().width();
    std::printf("caja %s\nlarga %d\nprincipio %d\n", caja->text().toUtf8().constData(), int(larga),
                int(MuestraSuPrincipio(caja)));
    std::fflush(stdout);
}

// The program's end closes its windows: the main window is still shown
// when its close arrives.
class AlCerrar : public QObject {
protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        auto* ventana = qobject_cast<QWidget*>(objeto);
        if (e->type() == QEvent::Close && ventana && ventana->isVisible()
            && ventana->objectName() == QLatin1String("FormGesGeneral"))
            CuentaLaCaja(*ventana);
        return false;
    }
};

void Instala()
{
    qApp->installEventFilter(new AlCerrar);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instala)
