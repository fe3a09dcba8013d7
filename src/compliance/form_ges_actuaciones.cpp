#include "compliance/form_ges_actuaciones.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoActuaciones = {
    "FormGesActuaciones",
    QStringLiteral("Otras actuaciones medioambientales"),
    QStringLiteral("Otras actuaciones medioambientales"),
    QStringLiteral("Nº orden:"),
    "TextFechaActuaciones",
    "AceptarActuaciones",
};

const LugarCondicionalidad<Actuacion> kLugarActuaciones = {
    &Actuacion::FincaActuacion,
    &Actuacion::CultivoActuacion,
    &Actuacion::PorParcelaActuacion,
    10,
    13,
    11,
    "Label1",
    QStringLiteral("Finca o grupos de parcelas afectado"),
    QStringLiteral("Parcela"),
    false,
};

} // namespace

FormGesActuaciones::FormGesActuaciones(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Actuacion>(m, m.EdicionActuacion, m.Actuaciones, padre, &Actuacion::FechaActuacion,
                                       kMarcoActuaciones)
{
    Ventanas::Registra(this);
    QLineEdit* actuacion = Texto("TextActuaciones");

    auto* datos = new QGridLayout;
    CreaLugar(datos, kLugarActuaciones);
    FilaDe(datos, QStringLiteral("Otras actuaciones medioambientales realizadas"), actuacion);
    Dispone(datos);

    LigaCaja(actuacion, &Actuacion::TipoActuacion);
    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, actuacion, aceptar_}, Qt::TabFocusReason);
    Inicia();
}

void FormGesActuaciones::AlAbrir()
{
    AbreLugar();
}

void FormGesActuaciones::MuestraFila()
{
    MuestraLugar();
}

void FormGesActuaciones::CopiaControles()
{
    CopiaLugar();
}

bool FormGesActuaciones::GrabaTabla()
{
    return GrabaFicheroActuaciones(m_);
}
