#include "shell/ventanas.h"

#include <QList>

namespace Ventanas {

namespace {
QList<QPointer<QWidget>>& Abiertas()
{
    static QList<QPointer<QWidget>> lista;
    return lista;
}
} // namespace

void Registra(QWidget* ventana)
{
    auto& l = Abiertas();
    l.removeAll(nullptr);
    if (!l.contains(ventana))
        l.append(ventana);
}

QWidget* Busca(const QString& nombre)
{
    for (const QPointer<QWidget>& v : Abiertas())
        if (v && v->objectName() == nombre)
            return v;
    return nullptr;
}

void ParaCadaHub(const std::function<void(Hub&)>& f)
{
    const auto copia = Abiertas();
    for (const QPointer<QWidget>& v : copia)
        if (auto* h = dynamic_cast<Hub*>(v.data()))
            f(*h);
}

} // namespace Ventanas

void LimpiaGridsExplotacion()
{
    Ventanas::ParaCadaHub([](Hub& h) { h.LimpiaGridsExplotacion(); });
}

void LimpiaGridsCampaña()
{
    Ventanas::ParaCadaHub([](Hub& h) { h.LimpiaGridsCampaña(); });
}
