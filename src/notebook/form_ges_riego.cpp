#include "notebook/form_ges_riego.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/medidas.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const ColumnasEntradaCampo<Riego> kCamposRiego = {&Riego::FechaRiego,         &Riego::FincaRiego,
                                                   &Riego::CultivoRiego,       &Riego::PorParcelaRiego,
                                                   &Riego::ObservacionesRiego, &Riego::CosteRiego};
const DatosEntradaCampo kDatosRiego = {"Label7", "TextFechaRiego", "TextObservacionesRiego", "AceptarRiego", 5, 8, 3};

} // namespace

FormGesRiego::FormGesRiego(Modelo& m, QWidget* padre)
    : EditorCampo<Riego>(m, m.EdicionRiego, m.Riegos, padre, kCamposRiego, kDatosRiego)
{
    setObjectName(QStringLiteral("FormGesRiego"));
    setWindowTitle(QStringLiteral("Riego o labores"));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    Inicia();
}

void FormGesRiego::CreaControles()
{
    lugar_->EstableceEtiqueta("Label12", QStringLiteral("Finca o grupos de sectores afectado"),
                              QStringLiteral("Sector afectado"));
    lugar_->BotonFinca()->setObjectName(QStringLiteral("AgregarFinca"));
    textModalidad_ = new QLineEdit(this);
    textModalidad_->setObjectName(QStringLiteral("TextModalidadRiego"));
    textDosis_ = new CajaDecimal(this);
    textDosis_->setObjectName(QStringLiteral("TextDosisRiego"));
    textDosis_->setMaximumWidth(PixelesDeTwips(1100));
    coste_->setMaximumWidth(PixelesDeTwips(1100));
    botonCosto_ = BotonCampo("BotonCosto", QStringLiteral("Cálculo del coste"));
    botonCosto_->setEnabled(bool(VentanasPendientes().costoRiego));

    auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Linea(lugar_->CapaOpciones(false), 3);
    filas.Fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    filas.Fila(etiqueta("Cultivo"), comboCultivo_, botonCultivo_);
    filas.Fila(etiqueta("Modalidad riego"), textModalidad_);
    auto* cifras = new QHBoxLayout;
    cifras->addWidget(textDosis_);
    cifras->addSpacing(12);
    cifras->addWidget(etiqueta("Coste"));
    cifras->addWidget(coste_);
    cifras->addWidget(etiqueta("Euros"));
    cifras->addWidget(botonCosto_);
    cifras->addStretch(1);
    filas.Fila(etiqueta("Dosis riego (m3)"), cifras, 2);
    filas.Fila(etiqueta("Observaciones"), observaciones_);

    ApilaEntrada(this, {CabeceraCampo(QStringLiteral("Riegos")), datos, FilaPartida({}, {aceptar_, cancelar_})});
}

void FormGesRiego::Conecta()
{
    LigaTexto(textModalidad_, &Riego::ModalidadRiego);
    connect(textDosis_, &CajaDecimal::Modificada, this, [this] { Modifica(); });
    connect(textDosis_, &CajaDecimal::Dejada, this, [this](double dosis) {
        if (Abierto() && !Rellenando())
            Registro().DosisRiego = float(dosis);
    });
    MarcaAlPulsar(textDosis_);
    SeleccionaAlEntrar(textDosis_);
    connect(botonCosto_, &QPushButton::clicked, this, &FormGesRiego::CalculaCosto);
    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, textModalidad_, textDosis_, coste_,
                    observaciones_, aceptar_},
                   Qt::TabFocusReason);
}

void FormGesRiego::AlAbrir()
{
    AbreComun();
}

void FormGesRiego::MuestraEntrada()
{
    MuestraComun();
    const Riego& r = Registro();
    textModalidad_->setText(r.ModalidadRiego);
    textDosis_->EstableceTexto(TextoCaja(r.DosisRiego));
}

void FormGesRiego::CopiaSeleccion()
{
    // A copy is an irrigation entered by hand: no programme made it.
    EditorCampo<Riego>::CopiaSeleccion();
    Registro().SemanaParcelaRiego = 0;
    Registro().SemanaFincaRiego = 0;
}

void FormGesRiego::CalculaCosto()
{
    const auto& calculadora = VentanasPendientes().costoRiego;
    if (!Abierto() || !calculadora)
        return;
    const float dosis = Registro().DosisRiego;
    const float coste = Registro().CosteRiego;
    calculadora(m_, this);
    if (!Abierto())
        return;
    // What the calculator wrote must reach the file with Accept, and a new
    // irrigation filled by it alone must not be dropped; Cancel still puts
    // both back.
    if (Registro().DosisRiego != dosis || Registro().CosteRiego != coste)
        Modifica();
    MuestraDosisYCoste();
}

void FormGesRiego::MuestraDosisYCoste()
{
    const Riego& r = Registro();
    SinMarcar([this, &r] {
        textDosis_->EstableceTexto(TextoCaja(float(RedondeaPar(double(r.DosisRiego), 2))));
        coste_->EstableceTexto(TextoCaja(float(RedondeaPar(double(r.CosteRiego), 2))));
    });
}

QString FormGesRiego::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca");
}

void FormGesRiego::CopiaControles()
{
    CopiaComun();
}

bool FormGesRiego::GrabaTabla()
{
    return GrabaFicheroRiegos(m_);
}
