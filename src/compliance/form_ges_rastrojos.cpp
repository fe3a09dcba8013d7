#include "compliance/form_ges_rastrojos.h"

#include "core/modelo.h"

namespace {

const MarcoCondicionalidad kMarcoRastrojos = {
    "FormGesRastrojos",
    QStringLiteral("Gestión de rastrojos y restos de poda"),
    QStringLiteral("Gestión de malezas y restos de cosecha"),
    QStringLiteral("Nº"),
    "TextFechaRastrojos",
    "AceptarRastrojos",
};

const LugarCondicionalidad<Rastrojo> kLugarRastrojos = {
    &Rastrojo::FincaRastrojo,
    &Rastrojo::CultivoRastrojo,
    &Rastrojo::PorParcelaRastrojo,
    9,
    12,
    10,
    "Label11",
    QStringLiteral("Finca o grupos de parcelas afectado"),
    QStringLiteral("Parcela"),
    false,
};

const QString kAvisoElementoRastrojos = QStringLiteral("Selecciona el tipo");

} // namespace

FormGesRastrojos::FormGesRastrojos(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Rastrojo>(m, m.EdicionRastrojo, m.Rastrojos, padre, &Rastrojo::FechaRastrojo,
                                      kMarcoRastrojos)
{
    Ventanas::Registra(this);
    comboElemento_ = CreaComboElegir(this, "ComboElementoRastrojos");
    QLineEdit* tratamiento = Texto("TextTratamientoRastrojos");
    QLineEdit* observaciones = Texto("TextObservacionesRastrojos");

    auto* datos = new QGridLayout;
    FilaDe(datos, QStringLiteral("Elemento"), comboElemento_);
    CreaLugar(datos, kLugarRastrojos);
    FilaDe(datos, QStringLiteral("Tratamiento realizado"), tratamiento);
    FilaDe(datos, QStringLiteral("Coste total"), CreaCoste(&Rastrojo::CosteRastrojo));
    CreaDocumento("TextFichaRastrojos", &Rastrojo::FichaRastrojo, DestinoFichero::FichaRastrojo);
    FilaDe(datos, QStringLiteral("Referencia de la autorización o permiso"), documento_, agregarArchivo_, verFicha_);
    FilaDe(datos, QStringLiteral("Observaciones, otros datos"), observaciones);
    Dispone(datos);

    LigaEleccion(comboElemento_, &ComboElegir::Elegido, &Rastrojo::ElementoRastrojo);
    LigaCaja(tratamiento, &Rastrojo::TratamientoRastrojo);
    LigaCaja(observaciones, &Rastrojo::ObservacionesRastrojo);
    MarcaAlTocar(documento_);
    CadenaConEnter({fecha_->Caja(), comboElemento_, lugar_->ComboFinca(), comboCultivo_, tratamiento, coste_,
                    documento_, observaciones, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(lugar_->BotonFinca(), tratamiento, Qt::TabFocusReason);
    Inicia();
}

void FormGesRastrojos::AlAbrir()
{
    comboElemento_->clear();
    comboElemento_->addItems({QStringLiteral("Restos de poda"), QStringLiteral("Malezas y malas hierbas"),
                              QStringLiteral("Restos de cosecha")});
    comboElemento_->EstableceTexto(kAvisoElementoRastrojos);
    AbreLugar();
}

void FormGesRastrojos::MuestraFila()
{
    MuestraLugar();
    comboElemento_->EstableceTexto(Registro().ElementoRastrojo);
    coste_->EstableceTexto(TextoCaja(Registro().CosteRastrojo));
}

void FormGesRastrojos::CopiaControles()
{
    CopiaLugar();
}

bool FormGesRastrojos::GrabaTabla()
{
    return GrabaFicheroRastrojos(m_);
}
