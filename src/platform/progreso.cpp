#include "platform/progreso.h"

#include "platform/dialogos.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

int esperaDialogo = 1000;

// The works waited for, one inside another's wait too.
int trabajosEnCurso = 0;

// What waits for the last of them to end (TrasTrabajo).
struct PasoTrasTrabajo {
    QPointer<QObject> contexto;
    std::function<void()> paso;
};
std::vector<PasoTrasTrabajo> trasTrabajo;

constexpr int kPasosBarra = 1000;

std::function<void()>& AntesDelTrabajo()
{
    static std::function<void()> paso;
    return paso;
}

int ValorBarra(const Progreso& p)
{
    const qint64 total = p.TotalPasos();
    return total > 0 ? int(qBound(qint64(0), p.Hechos() * kPasosBarra / total, qint64(kPasosBarra))) : 0;
}

} // namespace

int EsperaDialogoProgreso() { return esperaDialogo; }

void EstableceEsperaDialogoProgreso(int ms) { esperaDialogo = qMax(0, ms); }

void SustituyeAntesDelTrabajo(std::function<void()> paso) { AntesDelTrabajo() = std::move(paso); }

bool TrabajoEnCurso() { return trabajosEnCurso > 0; }

void TrasTrabajo(QObject* contexto, std::function<void()> paso)
{
    if (TrabajoEnCurso())
        trasTrabajo.push_back({contexto, std::move(paso)});
    else
        QMetaObject::invokeMethod(contexto, std::move(paso), Qt::QueuedConnection);
}

bool TrabajoConProgreso(QWidget* padre, const QString& texto, const std::function<void(Progreso&)>& trabajo)
{
    Progreso progreso;
    std::atomic<bool> terminado{false};
    QEventLoop bucle;
    // A thread of Qt's own, with its event dispatcher: the work may lay out
    // text, whose layout starts timers, which a thread Qt did not start
    // cannot have.
    const std::unique_ptr<QThread> hilo(QThread::create([&, antes = AntesDelTrabajo()] {
        if (antes)
            antes();
        trabajo(progreso);
        terminado.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(&bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    }));
    ++trabajosEnCurso;
    hilo->start();

    QProgressDialog dialogo(texto, QStringLiteral("Cancelar"), 0, kPasosBarra, padre);
    dialogo.setObjectName(QStringLiteral("DialogoProgreso"));
    dialogo.setWindowTitle(Dialogo::kTituloPrograma);
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.setAutoReset(false);
    dialogo.setAutoClose(false);
    // Shown when this function says, not by the dialog's own guess.
    dialogo.setMinimumDuration(std::numeric_limits<int>::max());
    dialogo.reset();
    QObject::connect(&dialogo, &QProgressDialog::canceled, &dialogo, [&] { progreso.Cancela(); });

    QElapsedTimer reloj;
    reloj.start();
    QTimer pulso;
    pulso.setInterval(50);
    QObject::connect(&pulso, &QTimer::timeout, &dialogo, [&] {
        if (terminado.load(std::memory_order_acquire))
            return;
        if (!dialogo.isVisible() && !progreso.Cancelado() && reloj.elapsed() >= esperaDialogo) {
            dialogo.show();
            // The wait goes on taking the user's input, now that the modal
            // dialog is what receives it.
            bucle.quit();
        }
        if (dialogo.isVisible())
            dialogo.setValue(ValorBarra(progreso));
    });
    pulso.start();
    if (esperaDialogo == 0)
        dialogo.show();
    // Until the dialog shows, the windows repaint but the user's clicks and
    // keys wait: the window that started the work could otherwise be closed
    // or changed under it. They are handled once the work is done.
    while (!terminado.load(std::memory_order_acquire))
        bucle.exec(dialogo.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    hilo->wait();
    if (--trabajosEnCurso == 0)
        for (PasoTrasTrabajo& p : std::exchange(trasTrabajo, {}))
            if (p.contexto)
                QMetaObject::invokeMethod(p.contexto, std::move(p.paso), Qt::QueuedConnection);
    pulso.stop();
    dialogo.hide();
    return !progreso.Cancelado();
}
