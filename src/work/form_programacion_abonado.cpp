#include "work/form_programacion_abonado.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/servicios.h"
#include "ventanas/signo_moneda.h"
#include "work/form_seleccionar_abono.h"
#include "work/semanas_programa.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnaMezcla = 3;
constexpr int kColumnaCosteAbonado = 4;
constexpr int kColumnaTerminadoAbonado = 5;
constexpr int kTemaAyudaAbonado = 20;

const QColor kColorSinMezcla{191, 205, 219};   // an inactive window title
const QColor kColorMezcla{255, 224, 192};

} // namespace

FormProgramacionAbonado::FormProgramacionAbonado(Modelo& m, LugarPrograma lugar, QWidget* padre)
    : VentanaPrograma(m, lugar, QStringLiteral("Programación de abonado en parcela "),
                      QStringLiteral("Programación de abonado en finca "), padre)
{
    setObjectName(QStringLiteral("FormProgramacionAbonado"));
    setWindowTitle(QStringLiteral("Programación de abonado"));
    semanas_ = std::make_unique<SemanasPrograma>(
        this,
        QStringList{QStringLiteral(" "), QStringLiteral("Mes"), QStringLiteral("Semana"), QStringLiteral("Abonos (UF)"),
                    QStringLiteral("Coste"), QStringLiteral("Terminado")},
        std::vector<int>{0, 1250, 750, 2600, 1000, 1050},
        [this](int semana, int columna) {
            if (!LugarValido(m_, lugar_))
                return columna == kColumnaMezcla ? QStringLiteral("Calc. mezcla") : QString();
            const AbonadoSemana w = SemanaAbonado(m_, lugar_, semana + 1);
            if (columna == kColumnaMezcla)
                return w.Programado ? TextoUnidades(w) : QStringLiteral("Calc. mezcla");
            if (columna == kColumnaCosteAbonado)
                return TextoNumeroSistema(double(w.Coste));
            return QString();
        },
        [this](int semana, int columna) -> Rejilla::ColoresCelda {
            if (columna != kColumnaMezcla)
                return {};
            const bool programada = LugarValido(m_, lugar_) && SemanaAbonado(m_, lugar_, semana + 1).Programado;
            return {QColor(), programada ? kColorMezcla : kColorSinMezcla};
        });
    labelCosto_ = Etiqueta(this, "LabelCosto");
    labelCosto_->setMinimumWidth(100);
    labelCosto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1_ = Etiqueta(this, "Label1");
    botonAñadir_ = Boton(this, "BotonAñadir", QStringLiteral("Añadir abonado terminado al cuaderno de operaciones"));
    botonAyuda_ = Boton(this, "BotonAyuda", QStringLiteral("Ayuda"));
    botonSalir_ = Boton(this, "BotonSalir", QStringLiteral("Salir"));
    CreaTicks();
    Dispone(*semanas_, FilaInferior());
    for (Rejilla* g : {semanas_->Grid1(), semanas_->Grid2()}) {
        const int grid = g == semanas_->Grid1() ? 0 : 1;
        connect(g, &QAbstractItemView::clicked, this, [this, grid](const QModelIndex& i) { AbreSemana(grid, i); });
    }
    connect(botonAñadir_, &QPushButton::clicked, this, &FormProgramacionAbonado::Pasa);
    connect(botonAyuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaAyudaAbonado, this); });
    connect(botonSalir_, &QPushButton::clicked, this, &FormProgramacionAbonado::Sal);

    if (!Abre())
        return;
    m_.ModoProgramaAbonado = lugar.finca ? 2 : 1;
    PideMoneda();
    Muestra();
    CentraEnPantalla(this);
}

FormProgramacionAbonado::~FormProgramacionAbonado() = default;

// A currency sign is asked for once; an empty answer shows "€" unsaved.
void FormProgramacionAbonado::PideMoneda()
{
    PreguntaSignoMoneda(m_, this, MonedaSinRespuesta::SinSigno);
    label1_->setText(m_.MonedaMostrada());
}

void FormProgramacionAbonado::CreaTicks()
{
    for (int k = 0; k < 52; ++k) {
        auto* tick = new QCheckBox(this);
        tick->setObjectName(QStringLiteral("Check"));
        tick->setProperty("semana", k);
        connect(tick, &QCheckBox::clicked, this, [this, k](bool marcada) { PulsaTick(k, marcada); });
        semanas_->ColocaCentrado(k, kColumnaTerminadoAbonado, tick);
        ticks_[size_t(k)] = tick;
    }
}

// The total and the commands.
QLayout* FormProgramacionAbonado::FilaInferior()
{
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Coste total:"), this));
    abajo->addWidget(labelCosto_);
    abajo->addWidget(label1_);
    abajo->addStretch();
    abajo->addWidget(botonAñadir_);
    abajo->addWidget(botonAyuda_);
    abajo->addWidget(botonSalir_);
    return abajo;
}

// A week without fertilisers is not programmed; a week already in the
// notebook shows its tick grey and cannot be ticked again.
void FormProgramacionAbonado::Muestra()
{
    const bool hay = LugarValido(m_, lugar_);
    std::bitset<52> pasadas;
    if (hay) {
        QuitaProgramadosVacios(m_, lugar_);
        pasadas = SemanasAbonadoPasadas(m_, lugar_);
    }
    for (int k = 0; k < 52; ++k) {
        QCheckBox* tick = ticks_[size_t(k)];
        const bool pasada = pasadas[size_t(k)];
        tick->setTristate(pasada);
        tick->setCheckState(pasada ? Qt::PartiallyChecked
                                   : (hay && SemanaAbonado(m_, lugar_, k + 1).Terminado ? Qt::Checked : Qt::Unchecked));
        tick->setEnabled(hay && !pasada);
    }
    labelCosto_->setText(TextoImporte(hay ? CosteTotalAbonado(m_, lugar_) : 0));
    semanas_->Redibuja();
}

// Only a week with fertilisers records its tick.
void FormProgramacionAbonado::PulsaTick(int tick, bool marcada)
{
    cambiado_ = true;
    if (LugarValido(m_, lugar_)) {
        AbonadoSemana w = SemanaAbonado(m_, lugar_, tick + 1);
        if (w.NumAbonos > 0)
            w.Terminado = marcada ? -1 : 0;
    }
    Muestra();
}

void FormProgramacionAbonado::AbreSemana(int grid, const QModelIndex& celda)
{
    m_.SemanaProgramaAbonado = SemanasPrograma::Semana(grid, celda.row() + 1) + 1;
    if (celda.column() != kColumnaMezcla || !LugarValido(m_, lugar_))
        return;
    FormSeleccionarAbono eleccion(m_, lugar_, m_.SemanaProgramaAbonado, this);
    eleccion.exec();
    Muestra();
}

// Back from another window: drawn again once a week has been clicked. Not
// while the programme is saved on its thread: the drawing clears the flag
// of weeks left without fertilisers, in the tables the save is writing out
// (the window comes back active as the question before the save closes).
void FormProgramacionAbonado::changeEvent(QEvent* e)
{
    VentanaPrograma::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_.SemanaProgramaAbonado > 0
        && !TrabajoEnCurso())
        Muestra();
}

void FormProgramacionAbonado::LugarCambiado()
{
    m_.ModoProgramaAbonado = lugar_.finca ? 2 : 1;
    Muestra();
}

void FormProgramacionAbonado::Pasa()
{
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar pasar los datos al cuaderno de campo sobre fertilización ")))
        return;
    bool llena = false;
    const int pasadas = PasaAbonadosAlCuaderno(m_, lugar_, Inicio(), &llena);
    Muestra();
    // The weeks left out are told: the notebook holds no more.
    if (llena)
        AvisaTablaLlena(this, QStringLiteral("abonados en esta campaña"));
    if (m_.EdicionAbonado.Modificado != -1)
        return;
    AnotaPasadas(pasadas);
    const bool grabado = Graba(GrabaAbonadosYPrograma);
    m_.EdicionAbonado.Modificado = 0;
    // Not written: the entries stay in the notebook's table and Salir
    // tries again.
    if (!grabado) {
        cambiado_ = true;
        return;
    }
    Dialogo::Aviso(this, QStringLiteral("Se han añadido los nuevos abonos al cuaderno de campo de abonado. Para ver "
                                        "los cambios ir a Cuadernos básicos - Fertilización."));
}

void FormProgramacionAbonado::Sal()
{
    if (cambiado_ || m_.EdicionAbonado.Modificado == -1) {
        // A save cancelled keeps the window as it was.
        if (!Graba(GrabaAbonadosYPrograma) && (GrabacionCancelada() || !SaleSinGuardar()))
            return;
        QuitaAbonadosPasados(m_, pasadasSinGrabar_);
        pasadasSinGrabar_ = 0;
        m_.EdicionAbonado.Modificado = 0;
        cambiado_ = false;
    }
    QDialog::accept();
}

void FormProgramacionAbonado::reject()
{
    Sal();
}
