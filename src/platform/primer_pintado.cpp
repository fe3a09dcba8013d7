#include "platform/primer_pintado.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <unistd.h>

namespace {

// Watches the window's paint events. The action is queued, so it runs once
// the whole paint (children and the flush to the screen) is done; the late
// timer stands in for a paint that does not come.
class VigiaPrimerPintado : public QObject {
public:
    VigiaPrimerPintado(QWidget& ventana, std::function<void()> accion, int esperaMs)
        : QObject(&ventana), accion_(std::move(accion))
    {
        ventana.installEventFilter(this);
        QTimer::singleShot(esperaMs, this, [this] { Dispara(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [this] { Dispara(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Dispara()
    {
        if (!accion_)
            return;
        parent()->removeEventFilter(this);
        // Taken out first: the action may run an event loop of its own.
        const std::function<void()> accion = std::move(accion_);
        accion_ = nullptr;
        deleteLater();
        accion();
    }

    std::function<void()> accion_;
};

// Watches the application's events for the user's first input.
class VigiaPrimeraEntrada : public QObject {
public:
    VigiaPrimeraEntrada(QObject& dueño, std::function<void()> accion)
        : QObject(&dueño), accion_(std::move(accion))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (accion_ && e->spontaneous() && EsEntrada(e->type())) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Taken out first: the action may run an event loop of its own,
            // and delete this wait.
            const std::function<void()> accion = std::move(accion_);
            accion_ = nullptr;
            deleteLater();
            accion();
        }
        return false;
    }

private:
    static bool EsEntrada(QEvent::Type t)
    {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        default:
            return false;
        }
    }

    std::function<void()> accion_;
};

} // namespace

QObject* AntesDeLaPrimeraEntrada(QObject& dueño, std::function<void()> accion)
{
    return new VigiaPrimeraEntrada(dueño, std::move(accion));
}

void TrasPrimerPintado(QWidget& ventana, std::function<void()> accion, int esperaMs)
{
    new VigiaPrimerPintado(ventana, std::move(accion), esperaMs);
}

bool PideSalirTrasPintar(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kSalirTrasPintar) == 0)
            return true;
    return false;
}

void AnunciaPintado()
{
    static const char linea[] = "pintado\n";
    [[maybe_unused]] const auto escritos = ::write(STDOUT_FILENO, linea, sizeof linea - 1);
}

void AnunciaPicoMemoria()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    long long kb = 0;
    if (estado.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linea : estado.readAll().split('\n'))
            if (linea.startsWith("VmHWM:"))
                kb = linea.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    const QByteArray texto = "pico " + QByteArray::number(kb) + '\n';
    [[maybe_unused]] const auto escritos = ::write(STDOUT_FILENO, texto.constData(), size_t(texto.size()));
}

void SaleTrasPrimerPintado(QWidget& ventana)
{
    TrasPrimerPintado(ventana, [] {
        AnunciaPintado();
        QCoreApplication::quit();
    });
}
