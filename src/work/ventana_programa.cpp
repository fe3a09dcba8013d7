#include "work/ventana_programa.h"

#include "base/textos.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/progreso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

VentanaPrograma::VentanaPrograma(Modelo& m, LugarPrograma lugar, const QString& inicioParcela,
                                 const QString& inicioFinca, QWidget* padre)
    : QDialog(padre), m_(m), lugar_(lugar), inicioParcela_(inicioParcela), inicioFinca_(inicioFinca)
{
    setModal(true);
    labelTitulo_ = new QLabel(this);
    labelTitulo_->setObjectName(QStringLiteral("LabelTitulo"));
    labelTitulo_->setWordWrap(true);
    QFont negrita = labelTitulo_->font();
    negrita.setBold(true);
    labelTitulo_->setFont(negrita);
    optionParcela_ = new QRadioButton(QStringLiteral("Parcela"), this);
    optionParcela_->setObjectName(QStringLiteral("OptionParcela"));
    optionFinca_ = new QRadioButton(QStringLiteral("Finca"), this);
    optionFinca_->setObjectName(QStringLiteral("OptionFinca"));
    comboFinca_ = CreaComboElegir(this, "ComboFinca", 30);
    connect(optionParcela_, &QRadioButton::clicked, this, [this] { RellenaLugares(false); });
    connect(optionFinca_, &QRadioButton::clicked, this, [this] { RellenaLugares(true); });
    connect(comboFinca_, &ComboElegir::Elegido, this, [this](int indice, const QString&) { EligeLugar(indice); });
    LeeProgramas();
}

// Both programmes go with the window: the next opening reads its own
// campaign's file.
VentanaPrograma::~VentanaPrograma()
{
    BorraProgramacion(m_);
}

namespace {

// The progress of a read or write of the programmes, stopped by a cancel
// (noted in `detenida` when given).
AvanceProgramacion AvanceDe(Progreso& progreso, bool* detenida = nullptr)
{
    return [&progreso, detenida](int n) {
        progreso.Avanza(n);
        if (!progreso.Cancelado())
            return true;
        if (detenida)
            *detenida = true;
        return false;
    };
}

} // namespace

// The read runs before the window has its week grids: while the progress
// dialog waits, the grids' own timers would ask for weeks of the tables the
// read is filling.
void VentanaPrograma::LeeProgramas()
{
    TrabajoConProgreso(parentWidget(), QStringLiteral("Leyendo la programación..."), [this](Progreso& progreso) {
        progreso.Total(PasosProgramacion(m_.Parcelas.Num(), m_.Fincas.Num()));
        lectura_ = AbreProgramacion(m_, AvanceDe(progreso));
    });
}

bool VentanaPrograma::Abre()
{
    // A cancel as the read ended finds it whole: the window opens.
    if (lectura_ == LecturaProgramacion::Detenida) {
        abierta_ = false;
        return false;
    }
    if (lectura_ == LecturaProgramacion::Desigual) {
        ajeno_ = true;
        Dialogo::Aviso(this, QStringLiteral("La programación guardada de esta campaña no corresponde a las parcelas "
                                            "y fincas actuales. Se abre vacía y no se sustituirá sin su confirmación."));
    }
    m_.ModoParcela = lugar_.finca ? 0 : -1;
    RefrescaCultivoFinca(m_, lugar_);
    EscribeTitulo();
    RellenaLugares(lugar_.finca);
    if (lugar_.fila >= 1 && lugar_.fila <= comboFinca_->count())
        comboFinca_->EstableceTexto(comboFinca_->itemText(lugar_.fila - 1));
    return true;
}

void VentanaPrograma::Dispone(const SemanasPrograma& semanas, QLayout* abajo)
{
    auto* grids = new QHBoxLayout;
    grids->addWidget(semanas.Grid1());
    grids->addWidget(semanas.Grid2());
    grids->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(labelTitulo_);
    todo->addLayout(CapaLugar());
    todo->addLayout(grids);
    todo->addLayout(abajo);
    // Every week in sight: not the two thirds of the screen a window opens
    // at by default. A screen shorter than that narrows it, and the weeks
    // scroll.
    resize(sizeHint());
}

QHBoxLayout* VentanaPrograma::CapaLugar()
{
    auto* capa = new QHBoxLayout;
    capa->addWidget(new QLabel(QStringLiteral("Seleccionar por:"), this));
    capa->addWidget(optionParcela_);
    capa->addWidget(optionFinca_);
    capa->addWidget(comboFinca_, 1);
    return capa;
}

bool VentanaPrograma::PuedeGrabarPrograma()
{
    if (!ajeno_)
        return true;
    if (!Dialogo::Confirma(this, QStringLiteral("La programación guardada no corresponde a las parcelas y fincas "
                                                "actuales. Sustituirla por la que se muestra ")))
        return false;
    ajeno_ = false;
    return true;
}

bool VentanaPrograma::SaleSinGuardar()
{
    return Dialogo::SaleSinGuardar(this, QStringLiteral("la programación"));
}

double VentanaPrograma::Inicio() const
{
    return InicioPrograma(m_, HoyOle());
}

void VentanaPrograma::AnotaPasadas(int n)
{
    pasadasSinGrabar_ += n;
    if (n > 0)
        cuadernoPorGrabar_ = true;
}

bool VentanaPrograma::Graba(bool (*graba)(Modelo&, bool, bool, bool*, const GrabaPrograma&))
{
    cancelada_ = false;
    bool cuaderno = false;
    const bool grabado = graba(m_, PuedeGrabarPrograma(), cuadernoPorGrabar_, &cuaderno,
                               [this](Modelo&) { return GrabaProgramaConProgreso(); });
    if (cuaderno)
        pasadasSinGrabar_ = 0;
    if (grabado)
        cuadernoPorGrabar_ = false;
    return grabado;
}

bool VentanaPrograma::GrabaProgramaConProgreso()
{
    bool escrito = false;
    bool detenida = false;
    QString error;
    TrabajoConProgreso(this, QStringLiteral("Guardando la programación..."), [&](Progreso& progreso) {
        progreso.Total(PasosProgramacion(m_.Parcelas.Num(), m_.Fincas.Num()));
        escrito = EscribeFicheroProgramacion(m_, AvanceDe(progreso, &detenida), &error);
    });
    // A cancel as the write ended finds it done.
    if (escrito)
        return true;
    if (detenida) {
        cancelada_ = true;
        return false;
    }
    return RechazaGrabacion(m_, RutaFicheroCampaña(m_, QStringLiteral("Programacion ")), error);
}

void VentanaPrograma::EscribeTitulo()
{
    if (!LugarValido(m_, lugar_)) {
        labelTitulo_->clear();
        return;
    }
    labelTitulo_->setText((lugar_.finca ? inicioFinca_ : inicioParcela_) + NombreLugar(m_, lugar_)
                          + QStringLiteral(" con cultivo de ") + CultivoLugar(m_, lugar_) + QStringLiteral(". Campaña: ")
                          + m_.Campañas.Nombre(m_.ExplotacionActual, m_.CampañaActual));
}

// An option lists the places of its kind and becomes the program's place
// kind; the programme shown stays until a place is picked.
void VentanaPrograma::RellenaLugares(bool fincas)
{
    m_.ModoParcela = fincas ? 0 : -1;
    QStringList nombres;
    if (fincas)
        for (const Finca& f : m_.Fincas)
            nombres << f.NombreFinca;
    else
        for (const Parcela& p : m_.Parcelas)
            nombres << p.NombreParcela;
    comboFinca_->clear();
    comboFinca_->addItems(nombres);
    comboFinca_->EstableceTexto(fincas ? QStringLiteral("Selección de finca") : QStringLiteral("Selección de sector"));
    (fincas ? optionFinca_ : optionParcela_)->setChecked(true);
}

void VentanaPrograma::EligeLugar(int indice)
{
    lugar_ = {m_.ModoParcela == 0, indice + 1};
    RefrescaCultivoFinca(m_, lugar_);
    EscribeTitulo();
    LugarCambiado();
}
