#include "compliance/form_ges_mantenimiento.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoMantenimiento = {
    "FormGesMantenimiento",
    QStringLiteral("Revisión y mantenimiento de maquinarias y equipos"),
    QStringLiteral("Mantenimiento/revisión de equipos e instalaciones"),
    QStringLiteral("Nº"),
    "TextFechaMantenimiento",
    "AceptarMantenimiento",
};

DestinatarioEntrada::Datos PersonaMantenimiento()
{
    return {"ComboPersonaMantenimiento", QStringLiteral("Selecciona la persona o empresa"), 14, 22,
            QStringLiteral("Filtrar por grupos"), QStringLiteral("Persona responsable"),
            QStringLiteral("Agregar nueva persona o empresa"), QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

} // namespace

FormGesMantenimiento::FormGesMantenimiento(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Mantenimiento>(m, m.EdicionMantenimiento, m.Mantenimientos, padre,
                                           &Mantenimiento::FechaMantenimiento, kMarcoMantenimiento)
{
    Ventanas::Registra(this);
    textInstalacion_ = Texto("TextInstalacionMantenimiento");
    textTipo_ = Texto("TextTipoMantenimiento");
    textProductos_ = Texto("TextProductosMantenimiento");
    textObservaciones_ = Texto("TextObservacionesMantenimiento");

    auto* datos = new QGridLayout;
    FilaDe(datos, QStringLiteral("Nombre de máquina o instalación"), textInstalacion_);
    FilaDe(datos, QStringLiteral("Tipo de mantenimiento o revisión u obra efectuada"), textTipo_);
    FilaDe(datos, QStringLiteral("Productos utilizados o cambiados"), textProductos_);
    CreaPersona(datos, PersonaMantenimiento(),
                {&Mantenimiento::PersonaMantenimiento, &Mantenimiento::GrupoPersonaMantenimiento, true, false});
    FilaDe(datos, QStringLiteral("Observaciones, otros datos"), textObservaciones_);
    Dispone(datos);

    LigaCaja(textInstalacion_, &Mantenimiento::InstalacionMantenimiento);
    LigaCaja(textTipo_, &Mantenimiento::TipoMantenimiento);
    LigaCaja(textProductos_, &Mantenimiento::ProductosMantenimiento);
    LigaCaja(textObservaciones_, &Mantenimiento::ObservacionesMantenimiento);
    CadenaConEnter({fecha_->Caja(), textInstalacion_, textTipo_, persona_->ComboGrupos(), persona_->Combo(),
                    textObservaciones_, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(textProductos_, persona_->Combo(), Qt::TabFocusReason);
    Inicia();
}

void FormGesMantenimiento::AlAbrir()
{
    persona_->Rellena(EsNueva());
}

void FormGesMantenimiento::MuestraFila()
{
    MuestraPersona();
}

void FormGesMantenimiento::CopiaControles()
{
    Registro().PersonaMantenimiento = persona_->Texto();
}

bool FormGesMantenimiento::GrabaTabla()
{
    return GrabaFicheroMantenimientos(m_);
}
