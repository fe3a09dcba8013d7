// The modeless windows of the costs that the menus open.

#include "costs/costs.h"

#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_inversiones.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "ventanas/ventanas.h"

#include <QWidget>

namespace {

const QString kSinExplotacionInversiones =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");

} // namespace

QWidget* AbreInversiones(Modelo& m, QWidget* padre)
{
    // The investments are a holding's: with none open there is nowhere to
    // store them.
    if (m.ExplotacionActual < 1 || m.ExplotacionActual > m.NumExplotaciones()) {
        Dialogo::Aviso(padre, kSinExplotacionInversiones);
        return nullptr;
    }
    return Ventanas::AbreUnaVez<QWidget>(QStringLiteral("FormGesInversiones"),
                                         [&] { return new FormGesInversiones(m, padre); });
}

QWidget* AbreGastosCultivos(Modelo& m, QWidget* padre)
{
    return Ventanas::AbreUnaVez<QWidget>(QStringLiteral("FormGesGastosCultivos"),
                                         [&] { return new FormGesGastosCultivos(m, padre); });
}
