#include "compliance/form_ges_desinfeccion.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoDesinfeccion = {
    "FormGesDesinfeccion",
    QStringLiteral("Limpieza, desinfección, desinsectación, desratización"),
    QStringLiteral("Limpieza, D.D.D"),
    QStringLiteral("Nº"),
    "TextFechaDesinfeccion",
    "AceptarDesinfeccion",
};

DestinatarioEntrada::Datos PersonaDesinfeccion()
{
    return {"ComboPersonaDesinfeccion", QStringLiteral("Selecciona la persona o empresa"), 13, 21,
            QStringLiteral("Filtrar empresa responsable por grupos"), QStringLiteral("Persona o empresa responsable"),
            QStringLiteral("Agregar nueva persona o empresa"), QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

} // namespace

FormGesDesinfeccion::FormGesDesinfeccion(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Desinfeccion>(m, m.EdicionDesinfeccion, m.Desinfecciones, padre,
                                          &Desinfeccion::FechaDesinfeccion, kMarcoDesinfeccion)
{
    Ventanas::Registra(this);
    QLineEdit* tipo = Texto("TextTipoDesinfeccion");
    QLineEdit* nombre = Texto("TextNombreDesinfeccion");
    QLineEdit* caracteristicas = Texto("TextCaracteristicas");
    QLineEdit* productos = Texto("TextProductos");
    QLineEdit* dosis = Texto("TextDosis");
    QLineEdit* observaciones = Texto("TextObservacionesDesinfeccion");

    auto* datos = new QGridLayout;
    FilaDe(datos, QStringLiteral("Tipo de actuación"), tipo);
    FilaDe(datos, QStringLiteral("Nombre del local o equipo a tratar"), nombre);
    FilaDe(datos, QStringLiteral("Características del local o equipo, utilidad del mismo"), caracteristicas);
    FilaDe(datos, QStringLiteral("Productos utilizados"), productos);
    FilaDe(datos, QStringLiteral("Dosis utilizadas respectivamente"), dosis);
    CreaPersona(datos, PersonaDesinfeccion(),
                {&Desinfeccion::PersonaDesinfeccion, &Desinfeccion::GrupoPersonaDesinfeccion, true, true});
    FilaDe(datos, QStringLiteral("Observaciones, otros datos"), observaciones);
    Dispone(datos);

    LigaCaja(tipo, &Desinfeccion::TipoDesinfeccion);
    LigaCaja(nombre, &Desinfeccion::NombreDesinfeccion);
    LigaCaja(caracteristicas, &Desinfeccion::CaracteristicasDesinfeccion);
    LigaCaja(productos, &Desinfeccion::ProductosDesinfeccion);
    LigaCaja(dosis, &Desinfeccion::DosisDesinfeccion);
    LigaCaja(observaciones, &Desinfeccion::ObservacionesDesinfeccion);
    CadenaConEnter({fecha_->Caja(), tipo, nombre, caracteristicas, productos, dosis, persona_->ComboGrupos(),
                    persona_->Combo(), observaciones, aceptar_},
                   Qt::TabFocusReason);
    Inicia();
}

// The group list shows the group of the person in the list from the start:
// "GRUPOS DE DESTINATARIO" on a new record while there are recipients.
void FormGesDesinfeccion::AlAbrir()
{
    persona_->Rellena(EsNueva());
    persona_->MuestraGrupo();
}

void FormGesDesinfeccion::MuestraFila()
{
    MuestraPersona();
}

void FormGesDesinfeccion::CopiaControles()
{
    Registro().PersonaDesinfeccion = persona_->Texto();
}

bool FormGesDesinfeccion::GrabaTabla()
{
    return GrabaFicheroDesinfecciones(m_);
}
