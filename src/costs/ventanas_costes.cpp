// The modeless windows of the costs that the menus open.

#include "costs/costs.h"

#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_inversiones.h"
#include "ventanas/ventanas.h"

#include <QWidget>

namespace {

template <class W>
QWidget* AbreVentanaCostes(Modelo& m, QWidget* padre, const char* nombre)
{
    QWidget* ventana = Ventanas::Busca(QString::fromUtf8(nombre));
    if (!ventana) {
        auto* nueva = new W(m, padre);
        nueva->setAttribute(Qt::WA_DeleteOnClose);
        Ventanas::Registra(nueva);
        ventana = nueva;
    }
    Ventanas::TraeAlFrente(ventana);
    return ventana;
}

} // namespace

QWidget* AbreInversiones(Modelo& m, QWidget* padre)
{
    return AbreVentanaCostes<FormGesInversiones>(m, padre, "FormGesInversiones");
}

QWidget* AbreGastosCultivos(Modelo& m, QWidget* padre)
{
    return AbreVentanaCostes<FormGesGastosCultivos>(m, padre, "FormGesGastosCultivos");
}
