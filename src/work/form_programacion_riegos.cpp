#include "work/form_programacion_riegos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/teclas.h"
#include "work/semanas_programa.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The grid columns the week's controls stand in.
constexpr int kColumnaHoras = 3;
constexpr int kColumnaMinutos = 4;
constexpr int kColumnaRiegos = 5;
constexpr int kColumnaLitros = 6;
constexpr int kColumnaVolumenRiego = 7;
constexpr int kColumnaTerminadoRiego = 8;

const char* const kSemanaRiego = "semana";
const char* const kCampoRiego = "campo";

const QString kSinCaudalParcela = QStringLiteral(
    "Introduce un caudal de riego para esta parcela en litros/m2-hora en el apartado Explotaciones - Parcelas");
const QString kSinCaudalFinca = QStringLiteral("Introduce un caudal de riego para las parcelas que componen la finca "
                                               "en litros/m2-hora en el apartado Explotaciones - Parcelas");

} // namespace

FormProgramacionRiegos::FormProgramacionRiegos(Modelo& m, LugarPrograma lugar, QWidget* padre)
    : VentanaPrograma(m, lugar, QStringLiteral("Programación de riegos en parcela "),
                      QStringLiteral("Programación de riegos en finca "), padre)
{
    setObjectName(QStringLiteral("FormProgramacionRiegos"));
    setWindowTitle(QStringLiteral("Programación de riegos"));
    semanas_ = std::make_unique<SemanasPrograma>(
        this,
        QStringList{QStringLiteral(" "), QStringLiteral("Mes"), QStringLiteral("Semana"), QStringLiteral("Horas"),
                    QStringLiteral("Minutos"), QStringLiteral("Riegos"), QStringLiteral("Litros/m2"),
                    QStringLiteral("Volumen"), QStringLiteral("Terminado")},
        std::vector<int>{0, 1250, 750, 700, 800, 700, 950, 950, 1050}, [this](int semana, int columna) {
            if (columna != kColumnaVolumenRiego || !LugarValido(m_, lugar_))
                return QString();
            return TextoNumeroSistema(double(SemanaRiego(m_, lugar_, semana).Volumen));
        });
    labelVolumen_ = Etiqueta(this, "LabelVolumen");
    labelVolumen_->setMinimumWidth(120);
    labelVolumen_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    botonAñadir_ = Boton(this, "BotonAñadir", QStringLiteral("Añadir riegos terminados al cuaderno de operaciones"));
    botonSalir_ = Boton(this, "BotonSalir", QStringLiteral("Salir"));
    CreaSemanas();
    Dispone(*semanas_, FilaInferior());
    connect(botonAñadir_, &QPushButton::clicked, this, &FormProgramacionRiegos::Pasa);
    connect(botonSalir_, &QPushButton::clicked, this, &FormProgramacionRiegos::Sal);

    if (!Abre())
        return;
    m_.ModoProgramaRiego = lugar.finca ? 2 : 1;
    Muestra();
    MuestraVolumen();
    CentraEnPantalla(this);
}

// The window hides after its parts are gone: a box left then computes
// nothing.
FormProgramacionRiegos::~FormProgramacionRiegos()
{
    for (const Semana& s : cajas_)
        for (QObject* caja : {static_cast<QObject*>(s.hora), static_cast<QObject*>(s.minuto),
                              static_cast<QObject*>(s.riegos), static_cast<QObject*>(s.litros)})
            if (caja)
                caja->disconnect(this);
}

void FormProgramacionRiegos::CreaSemanas()
{
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        Semana& s = cajas_[size_t(k)];
        const auto entera = [this, k](const char* nombre, CampoRiego campo) {
            auto* caja = new CajaEntera(this);
            caja->AdmitePunto();
            caja->setObjectName(QString::fromLatin1(nombre));
            caja->setProperty(kCampoRiego, int(campo));
            return caja;
        };
        s.hora = entera("Hora", CampoRiego::Horas);
        s.minuto = entera("Minuto", CampoRiego::Minutos);
        s.riegos = entera("Riego", CampoRiego::Riegos);
        s.litros = new CajaDecimal(this);
        s.litros->setObjectName(QStringLiteral("TextLitros"));
        s.litros->setProperty(kCampoRiego, int(CampoRiego::Litros));
        s.check = new QCheckBox(this);
        s.check->setObjectName(QStringLiteral("Check"));
        s.check->setProperty(kSemanaRiego, k);
        for (CajaDecimal* caja : {static_cast<CajaDecimal*>(s.hora), static_cast<CajaDecimal*>(s.minuto),
                                  static_cast<CajaDecimal*>(s.riegos), s.litros}) {
            caja->setProperty(kSemanaRiego, k);
            caja->setAlignment(Qt::AlignCenter);
            caja->setFrame(false);
            caja->installEventFilter(this);
            const auto campo = CampoRiego(caja->property(kCampoRiego).toInt());
            connect(caja, &CajaDecimal::Modificada, this, [this] { cambiado_ = true; });
            connect(caja, &CajaDecimal::Dejada, this, [this, k, campo](double valor) { Deja(k, campo, valor); });
        }
        connect(s.check, &QCheckBox::clicked, this, [this, k](bool marcada) {
            cambiado_ = true;
            SemanaRiego(m_, lugar_, k).Terminado = marcada ? -1 : 0;
            Muestra();
        });
        semanas_->Coloca(k, kColumnaHoras, s.hora);
        semanas_->Coloca(k, kColumnaMinutos, s.minuto);
        semanas_->Coloca(k, kColumnaRiegos, s.riegos);
        semanas_->Coloca(k, kColumnaLitros, s.litros);
        semanas_->ColocaCentrado(k, kColumnaTerminadoRiego, s.check);
    }
}

// The total and the commands.
QLayout* FormProgramacionRiegos::FilaInferior()
{
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Volumen total:"), this));
    abajo->addWidget(labelVolumen_);
    abajo->addWidget(new QLabel(QStringLiteral("m3"), this));
    abajo->addStretch();
    abajo->addWidget(botonAñadir_);
    abajo->addWidget(botonSalir_);
    return abajo;
}

// Each week's boxes and tick show the programme of the place; a week
// without volume cannot stay done.
void FormProgramacionRiegos::Muestra()
{
    const bool hay = LugarValido(m_, lugar_);
    if (hay)
        QuitaTerminadosSinVolumen(m_, lugar_);
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        const Semana& s = cajas_[size_t(k)];
        if (!hay) {
            for (CajaDecimal* caja : {static_cast<CajaDecimal*>(s.hora), static_cast<CajaDecimal*>(s.minuto),
                                      static_cast<CajaDecimal*>(s.riegos), s.litros})
                caja->EstableceTexto(QString());
            s.check->setChecked(false);
            continue;
        }
        const RiegoSemana w = SemanaRiego(m_, lugar_, k);
        // The number without the blank a box would refuse to keep.
        s.hora->EstableceTexto(TextoNumero(int(w.Horas)).trimmed());
        s.minuto->EstableceTexto(TextoNumero(int(w.Minutos)).trimmed());
        s.riegos->EstableceTexto(TextoNumero(int(w.Riegos)).trimmed());
        s.litros->EstableceTexto(TextoNumero(w.Litros).trimmed());
        s.check->setChecked(w.Terminado != 0);
    }
    semanas_->Redibuja();
}

void FormProgramacionRiegos::MuestraVolumen()
{
    labelVolumen_->setText(TextoImporte(LugarValido(m_, lugar_) ? VolumenTotalRiego(m_, lugar_) : 0));
}

void FormProgramacionRiegos::Deja(int semana, CampoRiego campo, double valor)
{
    if (!LugarValido(m_, lugar_))
        return;
    if (!CalculaSemanaRiego(SemanaRiego(m_, lugar_, semana), campo, valor, CaudalLugar(m_, lugar_),
                            SuperficieLugar(m_, lugar_))) {
        Dialogo::Aviso(this, lugar_.finca ? kSinCaudalFinca : kSinCaudalParcela);
        return;
    }
    Muestra();
    MuestraVolumen();
}

// Entering a box selects its text; Enter goes down to the same box of the
// next week, the last week's stays.
bool FormProgramacionRiegos::eventFilter(QObject* objeto, QEvent* e)
{
    auto* caja = qobject_cast<CajaDecimal*>(objeto);
    if (caja && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    if (caja && EsIntro(e)) {
        const int semana = caja->property(kSemanaRiego).toInt();
        if (semana < UltimaSemanaRiego) {
            const Semana& s = cajas_[size_t(semana + 1)];
            switch (CampoRiego(caja->property(kCampoRiego).toInt())) {
            case CampoRiego::Horas:
                s.hora->setFocus();
                break;
            case CampoRiego::Minutos:
                s.minuto->setFocus();
                break;
            case CampoRiego::Riegos:
                s.riegos->setFocus();
                break;
            case CampoRiego::Litros:
                s.litros->setFocus();
                break;
            }
        }
        return true;
    }
    return VentanaPrograma::eventFilter(objeto, e);
}

void FormProgramacionRiegos::LugarCambiado()
{
    m_.ModoProgramaRiego = lugar_.finca ? 2 : 1;
    Muestra();
    MuestraVolumen();
}

void FormProgramacionRiegos::Pasa()
{
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar pasar los datos al cuaderno de campo sobre riego ")))
        return;
    bool llena = false;
    const int pasadas = PasaRiegosAlCuaderno(m_, lugar_, Inicio(), &llena);
    // The weeks left out are told: the notebook holds no more.
    if (llena)
        AvisaTablaLlena(this, QStringLiteral("riegos en esta campaña"));
    if (m_.EdicionRiego.Modificado != -1)
        return;
    AnotaPasadas(pasadas);
    const bool grabado = Graba(GrabaRiegosYPrograma);
    m_.EdicionRiego.Modificado = 0;
    // Not written: the entries stay in the notebook's table and Salir
    // tries again.
    if (!grabado) {
        cambiado_ = true;
        return;
    }
    Dialogo::Aviso(this, QStringLiteral("Se han añadido los nuevos riegos al cuaderno de campo de riegos. Para ver los "
                                        "cambios ir a Cuadernos básicos - Riegos."));
}

void FormProgramacionRiegos::Sal()
{
    // A box still being typed in is left first, so its value counts.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    if (cambiado_) {
        // A save cancelled keeps the window as it was.
        if (!Graba(GrabaRiegosYPrograma) && (GrabacionCancelada() || !SaleSinGuardar()))
            return;
        QuitaRiegosPasados(m_, pasadasSinGrabar_);
        pasadasSinGrabar_ = 0;
        cambiado_ = false;
    }
    QDialog::accept();
}

void FormProgramacionRiegos::reject()
{
    Sal();
}
