#include "notebook/form_ges_laboreo.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/medidas.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoMaquinariaLabor = QStringLiteral("Selección de maquinaria");

const ColumnasEntradaCampo<Labor> kCamposLabor = {&Labor::FechaLabor,       &Labor::FincaLabor,
                                                   &Labor::CultivoLabor,     &Labor::PorParcelaLabor,
                                                   &Labor::ObservacionesLabor, &Labor::CosteLabor};
const DatosEntradaCampo kDatosLabor = {"Label17", "TextFechaLabor", "TextObservacionesLaboreo", "AceptarLaboreo",
                                       1, 3, 5};

} // namespace

FormGesLaboreo::FormGesLaboreo(Modelo& m, QWidget* padre)
    : EditorCampo<Labor>(m, m.EdicionLabor, m.Labores, padre, kCamposLabor, kDatosLabor)
{
    setObjectName(QStringLiteral("FormGesLaboreo"));
    setWindowTitle(QStringLiteral("Laboreo"));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    Inicia();
}

void FormGesLaboreo::CreaControles()
{
    lugar_->EstableceEtiqueta("Label12", QStringLiteral("Finca o grupo de sectores afectado"),
                              QStringLiteral("Sector afectado"));
    textNombre_ = new QLineEdit(this);
    textNombre_->setObjectName(QStringLiteral("TextNombreLabor"));
    comboMaquinaria_ = CreaComboElegir(this, "ComboMaquinaria");
    botonMaquinaria_ = BotonCampo("BotonMaquinaria", QStringLiteral("+"));
    textDuracion_ = new CajaDecimal(this);
    textDuracion_->setObjectName(QStringLiteral("TextDuracionLabor"));
    textDuracion_->setMaximumWidth(PixelesDeTwips(1100));
    coste_->setMaximumWidth(PixelesDeTwips(1100));

    auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Linea(lugar_->CapaOpciones(false), 3);
    filas.Fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    filas.Fila(etiqueta("Cultivo"), comboCultivo_, botonCultivo_);
    filas.Fila(etiqueta("Denominación labor"), textNombre_);
    filas.Fila(etiqueta("Maquinaria utilizada"), comboMaquinaria_, botonMaquinaria_);
    auto* horas = new QHBoxLayout;
    horas->addWidget(textDuracion_);
    horas->addSpacing(12);
    horas->addWidget(etiqueta("Coste total"));
    horas->addWidget(coste_);
    horas->addWidget(etiqueta("Euros"));
    horas->addStretch(1);
    filas.Fila(etiqueta("Duración (horas):"), horas, 2);
    filas.Fila(etiqueta("Observaciones"), observaciones_);

    ApilaEntrada(this, {CabeceraCampo(QStringLiteral("Laboreo")), datos, FilaPartida({}, {aceptar_, cancelar_})});
}

void FormGesLaboreo::Conecta()
{
    LigaTexto(textNombre_, &Labor::NombreLabor);
    connect(comboMaquinaria_, &ComboElegir::Elegido, this, [this](int indice, const QString& t) {
        if (!Abierto())
            return;
        Registro().MaquinariaLabor = t;
        m_.MaquinaElegida = qint16(indice + 1);
        Modifica();
        CambiaMaquina();
    });
    // A machine stored by the machinery editor is picked in the list as the
    // user picks one, which prices the work with it; an editor left without
    // storing changes no machine, so nothing is priced again.
    connect(botonMaquinaria_, &QPushButton::clicked, this, [this] { AbreMaquinaNueva(m_, 2, this); });
    // A cost typed by hand is the user's, not a machine's price.
    connect(coste_, &CajaDecimal::Modificada, this, [this] { costeDeMaquina_ = false; });
    connect(textDuracion_, &CajaDecimal::Modificada, this, [this] {
        if (!Abierto() || Rellenando())
            return;
        Modifica();
        // Read as the box keeps it once left: a comma typed is the decimal
        // point from the first key, so the cost shown follows what is typed.
        Registro().DuracionLabor = float(textDuracion_->Valor());
        CalculaCoste();
    });
    connect(textDuracion_, &CajaDecimal::Dejada, this, [this](double horas) {
        if (!Abierto() || Rellenando())
            return;
        Registro().DuracionLabor = float(horas);
        CalculaCoste();
    });
    MarcaAlPulsar(textDuracion_);
    SeleccionaAlEntrar(textDuracion_);
    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, comboMaquinaria_, textNombre_,
                    textDuracion_, coste_, observaciones_, aceptar_},
                   Qt::TabFocusReason);
}

void FormGesLaboreo::AlAbrir()
{
    AbreComun();
    comboMaquinaria_->clear();
    comboMaquinaria_->addItems(TextosColumna(m_.Maquinas, &Maquina::NombreMaquina));
    if (EsNueva())
        comboMaquinaria_->EstableceTexto(kAvisoMaquinariaLabor);
    // The work is priced with its own machine, not with one picked in
    // another window: the first machine of the row's name, none for a new
    // entry or a name the table no longer has. A look prices nothing and
    // leaves the machine picked to the notebook.
    if (EsSoloVista())
        return;
    m_.MaquinaElegida = 0;
    costeDeMaquina_ = false;
    if (!Fila())
        return;
    const Labor& l = Registro();
    for (int i = 1; i <= m_.Maquinas.Num(); ++i)
        if (m_.Maquinas[i].NombreMaquina == l.MaquinariaLabor && !l.MaquinariaLabor.isEmpty()) {
            m_.MaquinaElegida = qint16(i);
            break;
        }
    // A stored cost that is its hours at its machine's price was priced by
    // that machine, and goes with it.
    const double porHora = PrecioHora();
    costeDeMaquina_ = porHora != 0 && l.CosteLabor == CosteDeHoras(l.DuracionLabor, porHora);
}

void FormGesLaboreo::MuestraEntrada()
{
    MuestraComun();
    const Labor& l = Registro();
    textNombre_->setText(l.NombreLabor);
    comboMaquinaria_->EstableceTexto(l.MaquinariaLabor);
    textDuracion_->EstableceTexto(TextoCaja(l.DuracionLabor));
}

double FormGesLaboreo::PrecioHora() const
{
    const int k = m_.MaquinaElegida;
    return k >= 1 && k <= m_.Maquinas.Num() ? double(m_.Maquinas[k].CosteMaquina) : 0.0;
}

float FormGesLaboreo::CosteDeHoras(float horas, double porHora)
{
    return float(RedondeaPar(double(horas) * porHora, 2));
}

void FormGesLaboreo::PonCoste(float coste)
{
    Labor& l = Registro();
    l.CosteLabor = coste;
    SinMarcar([this, &l] { coste_->EstableceTexto(TextoCaja(l.CosteLabor)); });
}

void FormGesLaboreo::CalculaCoste()
{
    if (!Abierto())
        return;
    // Only a machine with an hourly cost prices the hours: with none chosen
    // (or a number left from another holding's machine table, or a machine
    // without a cost) the cost is the one typed, kept as it is.
    const double porHora = PrecioHora();
    if (porHora == 0)
        return;
    PonCoste(CosteDeHoras(Registro().DuracionLabor, porHora));
    costeDeMaquina_ = true;
}

void FormGesLaboreo::CambiaMaquina()
{
    if (!Abierto())
        return;
    if (PrecioHora() != 0) {
        CalculaCoste();
    } else if (costeDeMaquina_) {
        // The cost was the former machine's price for these hours; the
        // machine now chosen has none, so nothing prices them.
        PonCoste(0);
        costeDeMaquina_ = false;
    }
}

QString FormGesLaboreo::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca o de parcela");
}

void FormGesLaboreo::CopiaControles()
{
    CopiaComun();
    Registro().MaquinariaLabor = TextoSinAviso(comboMaquinaria_, {kAvisoMaquinariaLabor});
}

bool FormGesLaboreo::GrabaTabla()
{
    return GrabaFicheroLabores(m_);
}

QDialog* AbreLaboreoSoloVista(Modelo& m, int fila, QWidget* padre)
{
    return AbreSoloVista<FormGesLaboreo>(m, m.EdicionLabor, fila, m.Labores.Num(), padre, {"Cancelar"});
}
