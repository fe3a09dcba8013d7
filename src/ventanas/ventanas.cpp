#include "ventanas/ventanas.h"

#include "platform/cajas.h"
#include "ventanas/ventana_hub.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <atomic>

#include <utility>

namespace Ventanas {

namespace {
QList<QPointer<QWidget>>& Abiertas()
{
    static QList<QPointer<QWidget>> lista;
    return lista;
}
struct Soltador {
    QPointer<QWidget> ventana;
    std::function<void(bool)> suelta;
    TurnoSoltar turno;
};

QList<Soltador>& Soltadores()
{
    static QList<Soltador> lista;
    return lista;
}

QList<Soltador> PorTurnos(QList<Soltador> lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Soltador& a, const Soltador& b) { return a.turno < b.turno; });
    return lista;
}

void Suelta(bool explotacion)
{
    // Each is told once: a window that stays open asks again.
    const QList<Soltador> copia = PorTurnos(std::exchange(Soltadores(), {}));
    for (const Soltador& s : copia)
        if (s.ventana)
            s.suelta(explotacion);
}

} // namespace

void AvisaAlSoltar(QWidget* ventana, std::function<void(bool explotacion)> suelta, TurnoSoltar turno)
{
    Soltadores().append({ventana, std::move(suelta), turno});
}

bool CierraPorTurnos()
{
    Soltadores().removeIf([](const Soltador& s) { return s.ventana.isNull(); });
    const QList<Soltador> copia = PorTurnos(Soltadores());
    for (const Soltador& s : copia) {
        if (!s.ventana || !s.ventana->isVisible())
            continue;
        s.ventana->close();
        if (s.ventana && s.ventana->isVisible())
            return false;
    }
    return true;
}

void Registra(QWidget* ventana)
{
    auto& l = Abiertas();
    l.removeAll(nullptr);
    if (!l.contains(ventana))
        l.append(ventana);
}

void Retira(QWidget* ventana)
{
    Abiertas().removeAll(ventana);
}

QWidget* Busca(const QString& nombre)
{
    for (const QPointer<QWidget>& v : Abiertas())
        if (v && v->objectName() == nombre)
            return v;
    return nullptr;
}

void TraeAlFrente(QWidget* ventana)
{
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void ParaCadaHub(const std::function<void(VentanaHub&)>& f)
{
    const auto copia = Abiertas();
    for (const QPointer<QWidget>& v : copia)
        if (auto* h = qobject_cast<VentanaHub*>(v.data()))
            f(*h);
}

} // namespace Ventanas

void LimpiaGridsExplotacion()
{
    Ventanas::Suelta(true);
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.LimpiaGridsExplotacion(); });
}

void LimpiaGridsCampaña()
{
    Ventanas::Suelta(false);
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.LimpiaGridsCampaña(); });
}

void RefrescaHubs()
{
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.SigueSesion(); });
}

namespace {
// A follow is waiting for the event loop, or is running.
std::atomic<bool> seguimientoPendiente{false};
std::atomic<bool> siguiendo{false};

struct Siguiendo {
    Siguiendo() { siguiendo = true; }
    ~Siguiendo() { siguiendo = false; }
};
} // namespace

// Queued, so that it runs on the hubs' thread whichever thread stored, and
// after the command that stored: its other files, its editor's closing.
void SigueLoGrabado()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || siguiendo || seguimientoPendiente.exchange(true))
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            seguimientoPendiente = false;
            const Siguiendo ahora;
            Ventanas::ParaCadaHub([](VentanaHub& h) { h.SigueCambios(); });
        },
        Qt::QueuedConnection);
}
