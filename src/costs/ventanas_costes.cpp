// The modeless windows of the costs that the menus open.

#include "costs/costs.h"

#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_inversiones.h"
#include "core/modelo.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QWidget>

QWidget* AbreInversiones(Modelo& m, QWidget* padre)
{
    // The investments are a holding's: with none open there is nowhere to
    // store them.
    if (!Sesion::ExigeExplotacion(m, padre))
        return nullptr;
    return Ventanas::AbreUnaVez<QWidget>(QStringLiteral("FormGesInversiones"),
                                         [&] { return new FormGesInversiones(m, padre); });
}

QWidget* AbreGastosCultivos(Modelo& m, QWidget* padre)
{
    return Ventanas::AbreUnaVez<QWidget>(QStringLiteral("FormGesGastosCultivos"),
                                         [&] { return new FormGesGastosCultivos(m, padre); });
}
