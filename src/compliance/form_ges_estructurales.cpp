#include "compliance/form_ges_estructurales.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoEstructurales = {
    "FormGesEstructurales",
    QStringLiteral("Mantenimiento de elementos estructurales"),
    QStringLiteral("Mantenimiento de elementos estructurales"),
    QStringLiteral("Nº"),
    "TextFechaEstructurales",
    "AceptarEstructurales",
};

const LugarCondicionalidad<Estructural> kLugarEstructurales = {
    &Estructural::FincaEstructural,
    &Estructural::CultivoEstructural,
    &Estructural::PorParcelaEstructural,
    8,
    11,
    9,
    "Label11",
    QStringLiteral("Finca o grupos de parcelas afectado"),
    QStringLiteral("Sector"),
    true,
};

const QString kAvisoActuacionEstructurales = QStringLiteral("Selecciona la actuación");

} // namespace

FormGesEstructurales::FormGesEstructurales(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Estructural>(m, m.EdicionEstructural, m.Estructurales, padre,
                                         &Estructural::FechaEstructural, kMarcoEstructurales)
{
    Ventanas::Registra(this);
    comboActuacion_ = CreaComboElegir(this, "ComboActuacionEstructurales");
    QLineEdit* nombre = Texto("TextNombreEstructurales");
    QLineEdit* motivo = Texto("TextMotivoEstructurales");
    QLineEdit* metodo = Texto("TextMetodoEstructurales");
    QLineEdit* observaciones = Texto("TextObservacionesEstructurales");

    auto* datos = new QGridLayout;
    FilaDe(datos, QStringLiteral("Tipo de actuación"), comboActuacion_);
    CreaLugar(datos, kLugarEstructurales);
    FilaDe(datos, QStringLiteral("Nombre del elemento estructural"), nombre);
    FilaDe(datos, QStringLiteral("Motivo por el cual se actúa sobre el elemento estructural"), motivo);
    FilaDe(datos, QStringLiteral("Método para llevarlo ca cabo"), metodo);
    FilaDe(datos, QStringLiteral("Coste total"), CreaCoste(&Estructural::CosteEstructural));
    CreaDocumento("TextFichaEstructurales", &Estructural::FichaEstructural, DestinoFichero::FichaEstructural);
    FilaDe(datos, QStringLiteral("Referencia de la autorización"), documento_, agregarArchivo_, verFicha_);
    FilaDe(datos, QStringLiteral("Observaciones, otros datos"), observaciones);
    Dispone(datos);

    LigaEleccion(comboActuacion_, &ComboElegir::Elegido, &Estructural::ActuacionEstructural);
    LigaCaja(nombre, &Estructural::NombreEstructural);
    LigaCaja(motivo, &Estructural::MotivoEstructural);
    LigaCaja(metodo, &Estructural::MetodoEstructural);
    LigaCaja(observaciones, &Estructural::ObservacionesEstructural);
    CadenaConEnter({fecha_->Caja(), comboActuacion_, lugar_->ComboFinca(), nombre, motivo, metodo, coste_,
                    documento_, observaciones, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(comboCultivo_, nombre, Qt::TabFocusReason);
    SiguienteConEnter(lugar_->BotonFinca(), nombre, Qt::TabFocusReason);
    Inicia();
}

void FormGesEstructurales::AlAbrir()
{
    comboActuacion_->clear();
    comboActuacion_->addItems({QStringLiteral("Creación"), QStringLiteral("Mantenimiento"),
                               QStringLiteral("Modificación"), QStringLiteral("Eliminación")});
    comboActuacion_->EstableceTexto(kAvisoActuacionEstructurales);
    AbreLugar();
}

void FormGesEstructurales::MuestraFila()
{
    MuestraLugar();
    comboActuacion_->EstableceTexto(Registro().ActuacionEstructural);
    coste_->EstableceTexto(TextoCaja(Registro().CosteEstructural));
}

void FormGesEstructurales::CopiaControles()
{
    CopiaLugar();
}

bool FormGesEstructurales::GrabaTabla()
{
    return GrabaFicheroEstructurales(m_);
}
