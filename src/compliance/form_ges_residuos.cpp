#include "compliance/form_ges_residuos.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoResiduos = {
    "FormGesResiduos",
    QStringLiteral("Gestión de residuos"),
    QStringLiteral("Gestión de residuos generados"),
    QStringLiteral("Nº"),
    "TextFechaResiduos",
    "AceptarResiduos",
};

DestinatarioEntrada::Datos EmpresaResiduos()
{
    return {"ComboEmpresaResiduos", QStringLiteral("Selecciona la empresa gestionadora"), 11, 19,
            QStringLiteral("Filtrar por grupos"), QStringLiteral("Empresa gestionadora"),
            QStringLiteral("Agregar nueva empresa gestionadora"),
            QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

} // namespace

FormGesResiduos::FormGesResiduos(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Residuo>(m, m.EdicionResiduo, m.Residuos, padre, &Residuo::FechaResiduo, kMarcoResiduos)
{
    Ventanas::Registra(this);
    QLineEdit* tipo = Texto("TextTipoResiduos");
    QLineEdit* observaciones = Texto("TextObservacionesResiduos");

    auto* datos = new QGridLayout;
    FilaDe(datos, QStringLiteral("Tipo de residuo"), tipo);
    CreaPersona(datos, EmpresaResiduos(), {&Residuo::EmpresaResiduo, &Residuo::GrupoEmpresaResiduo, true, true});
    CreaDocumento("TextFichaResiduos", &Residuo::FichaResiduo, DestinoFichero::FichaResiduo);
    FilaDe(datos, QStringLiteral("Factura o albarán"), documento_, agregarArchivo_, verFicha_);
    FilaDe(datos, QStringLiteral("Observaciones, otros datos"), observaciones);
    Dispone(datos);

    LigaCaja(tipo, &Residuo::TipoResiduo);
    LigaCaja(observaciones, &Residuo::ObservacionesResiduo);
    MarcaAlTocar(documento_);
    CadenaConEnter({fecha_->Caja(), tipo, persona_->ComboGrupos(), persona_->Combo(), documento_, observaciones,
                    aceptar_},
                   Qt::TabFocusReason);
    Inicia();
}

void FormGesResiduos::AlAbrir()
{
    persona_->Rellena(EsNueva());
}

void FormGesResiduos::MuestraFila()
{
    MuestraPersona();
}

// The recipient register or the file picker may have changed what the
// company's group and the document are.
void FormGesResiduos::AlActivar()
{
    persona_->MuestraGrupo();
    EditorCondicionalidad<Residuo>::AlActivar();
}

void FormGesResiduos::CopiaControles()
{
    Registro().EmpresaResiduo = persona_->Texto();
}

bool FormGesResiduos::GrabaTabla()
{
    return GrabaFicheroResiduos(m_);
}
