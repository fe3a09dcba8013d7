#include "work/form_ges_imprimir_partes.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/controles.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"
#include "work/costes_parte.h"
#include "work/impresion_partes.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoTrabajadorImprimir = QStringLiteral("Selecciona trabajador");
const QString kAvisoGrupoImprimir = QStringLiteral("Selecciona un Grupo");
const QString kAvisoOperacionImprimir = QStringLiteral("Selecciona una operación");
const QString kAvisoOperacionGrupoImprimir = QStringLiteral("Selecciona la operación");

} // namespace

FormGesImprimirPartes::FormGesImprimirPartes(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesImprimirPartes"));
    setWindowTitle(QStringLiteral("Imprimir partes de trabajo"));
    Ventanas::Registra(this);
    CreaControles();
    Dispone();
    Conecta();
    Rellena();
    CentraEnPantalla(this);
}

void FormGesImprimirPartes::CreaControles()
{
    optionOperacion_ = new QRadioButton(QStringLiteral("Operación"), this);
    optionOperacion_->setObjectName(QStringLiteral("OptionOperacion"));
    optionTrabajador_ = new QRadioButton(QStringLiteral("Trabajador"), this);
    optionTrabajador_->setObjectName(QStringLiteral("OptionTrabajador"));
    comboGrupos_ = CreaComboElegir(this, "ComboGruposOperaciones", 28);
    comboOperacion_ = CreaComboElegir(this, "ComboOperacion", 28);
    comboTrabajador_ = CreaComboElegir(this, "ComboTrabajador", 28);
    fecha1_ = Caja(this, "TextFecha1");
    fecha2_ = Caja(this, "TextFecha2");
    botonFecha1_ = Boton(this, "BotonFecha1", QStringLiteral("Fecha"));
    botonFecha2_ = Boton(this, "BotonFecha2", QStringLiteral("Fecha"));
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->hide();
    imprimir_ = Boton(this, "Imprimir", QStringLiteral("Imprimir"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesImprimirPartes::Dispone()
{
    auto texto = [this](const QString& t) { return new QLabel(t, this); };
    auto* eleccion = new QGridLayout;
    eleccion->addWidget(texto(QStringLiteral("Seleccionar por:")), 0, 0);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(optionOperacion_);
    opciones->addWidget(optionTrabajador_);
    opciones->addStretch(1);
    eleccion->addLayout(opciones, 0, 1);
    eleccion->addWidget(texto(QStringLiteral("Grupo de trabajo realizado")), 1, 0);
    eleccion->addWidget(comboGrupos_, 1, 1);
    eleccion->addWidget(texto(QStringLiteral("Operación o trabajo realizado")), 2, 0);
    eleccion->addWidget(comboOperacion_, 2, 1);
    eleccion->addWidget(texto(QStringLiteral("Trabajador que realiza el trabajo")), 3, 0);
    eleccion->addWidget(comboTrabajador_, 3, 1);
    eleccion->setColumnStretch(1, 1);

    auto* intervalo = new QGroupBox(QStringLiteral("Intervalo de fechas"), this);
    auto* fechas = new QHBoxLayout(intervalo);
    fechas->addWidget(texto(QStringLiteral("Desde:")));
    fechas->addWidget(fecha1_);
    fechas->addWidget(botonFecha1_);
    fechas->addSpacing(16);
    fechas->addWidget(texto(QStringLiteral("Hasta:")));
    fechas->addWidget(fecha2_);
    fechas->addWidget(botonFecha2_);
    fechas->addStretch(1);

    QLabel* nota1 = Etiqueta(this, "Label6",
                             QStringLiteral("Nota: si no selecciona operación de trabajo ni trabajador se imprimirá todo"));
    QLabel* nota2 = Etiqueta(this, "Label5", QStringLiteral("Nota: si no selecciona fechas se imprimirá toda la campaña"));
    for (QLabel* n : {nota1, nota2})
        n->setWordWrap(true);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Titulo(this, QStringLiteral("Selecciona lo adecuado"), 1.0));
    todo->addLayout(eleccion);
    todo->addWidget(intervalo);
    todo->addWidget(nota1);
    todo->addWidget(nota2);
    todo->addLayout(FilaPartida({}, {imprimir_, cancelar_}));
}

void FormGesImprimirPartes::Conecta()
{
    connect(optionOperacion_, &QRadioButton::clicked, this, [this] { EligePor(false); });
    connect(optionTrabajador_, &QRadioButton::clicked, this, [this] { EligePor(true); });
    connect(comboGrupos_, &ComboElegir::Elegido, this, [this](int, const QString& g) { RellenaOperaciones(g); });
    connect(comboOperacion_, &ComboElegir::Elegido, this, [this](int i, const QString&) {
        operacion_ = i + 1;
        porTrabajador_ = false;
    });
    connect(comboTrabajador_, &ComboElegir::Elegido, this, [this](int i, const QString&) {
        trabajador_ = i + 1;
        porTrabajador_ = true;
    });
    connect(botonFecha1_, &QPushButton::clicked, this, [this] { AbreCalendario(1); });
    connect(botonFecha2_, &QPushButton::clicked, this, [this] { AbreCalendario(2); });
    connect(calendario_, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        calendario_->hide();
        (objetivoFecha_ == 1 ? fecha1_ : fecha2_)->setText(TextoFechaCorta(DiaOle(d)));
    });
    for (QLineEdit* f : {fecha1_, fecha2_})
        f->installEventFilter(this);
    connect(imprimir_, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

void FormGesImprimirPartes::Rellena()
{
    const struct {
        ComboElegir* combo;
        QStringList textos;
        QString aviso;
    } listas[] = {
        {comboTrabajador_, TextosColumna(m_.Personas, &Persona::NombrePersona), kAvisoTrabajadorImprimir},
        {comboGrupos_, TextosColumna(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones),
         kAvisoGrupoImprimir},
        {comboOperacion_, TextosColumna(m_.OperacionesTrabajo, &OperacionTrabajo::NombreOperacionTrabajo),
         kAvisoOperacionImprimir},
    };
    for (const auto& l : listas) {
        l.combo->clear();
        l.combo->addItems(l.textos);
        l.combo->EstableceTexto(l.aviso);
    }
    optionOperacion_->setChecked(true);
    EligePor(false);
}

void FormGesImprimirPartes::EligePor(bool porTrabajador)
{
    porTrabajador_ = porTrabajador;
    comboOperacion_->setEnabled(!porTrabajador);
    comboTrabajador_->setEnabled(porTrabajador);
}

// The operation picked before still counts: its table is printed under
// what the box shows now.
void FormGesImprimirPartes::RellenaOperaciones(const QString& grupo)
{
    comboOperacion_->clear();
    comboOperacion_->addItems(OperacionesDelGrupo(m_, grupo));
    comboOperacion_->EstableceTexto(kAvisoOperacionGrupoImprimir);
}

void FormGesImprimirPartes::AbreCalendario(int objetivo)
{
    objetivoFecha_ = objetivo;
    QLineEdit* caja = objetivo == 1 ? fecha1_ : fecha2_;
    calendario_->setSelectedDate(QDate::currentDate());
    calendario_->adjustSize();
    const QPoint debajo = caja->mapTo(this, QPoint(0, caja->height()));
    calendario_->move(qBound(0, debajo.x(), qMax(0, width() - calendario_->width())),
                      qBound(0, debajo.y(), qMax(0, height() - calendario_->height())));
    calendario_->raise();
    calendario_->show();
    calendario_->setFocus();
}

bool FormGesImprimirPartes::eventFilter(QObject* objeto, QEvent* e)
{
    if ((objeto == fecha1_ || objeto == fecha2_) && EsIntro(e)) {
        imprimir_->setFocus();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

void FormGesImprimirPartes::mousePressEvent(QMouseEvent* e)
{
    calendario_->hide();
    QDialog::mousePressEvent(e);
}

bool FormGesImprimirPartes::LeeRango(RangoPartes& rango)
{
    const QString desde = fecha1_->text().trimmed();
    const QString hasta = fecha2_->text().trimmed();
    std::optional<double> dias[2];
    const QString textos[2] = {desde, hasta};
    for (int i = 0; i < 2; ++i) {
        if (textos[i].isEmpty())
            continue;
        dias[i] = DiaDeTextoParte(textos[i]);
        if (!dias[i]) {
            Dialogo::Aviso(this, QStringLiteral("La fecha \"") + textos[i] + QStringLiteral("\" no es válida"));
            (i == 0 ? fecha1_ : fecha2_)->setFocus();
            return false;
        }
    }
    rango.activo = dias[0] && dias[1];
    if (rango.activo) {
        rango.desde = *dias[0];
        rango.hasta = *dias[1];
    }
    return true;
}

void FormGesImprimirPartes::Imprime()
{
    RangoPartes rango;
    if (!LeeRango(rango))
        return;
    if (operacion_ == 0 && trabajador_ == 0) {
        switch (m_.ModoListado) {
        case 1:
            ImprimeRelacionPartes(this, m_, rango);
            break;
        case 2:
            ImprimeInformePartes(this, m_, rango);
            break;
        case 3: {
            // The group chosen in the notebook's work-report list.
            auto* grupos = Ventanas::BuscaControl<QComboBox>(QStringLiteral("FormGesCampo"), QStringLiteral("ComboGrupos"));
            ImprimeRelacionPartesGrupo(this, m_, grupos ? grupos->currentText() : QString(), rango);
            break;
        }
        default:
            break;
        }
    } else if (!porTrabajador_ && operacion_ != 0) {
        ImprimePartesOperacion(this, m_, comboOperacion_->currentText(), rango);
    } else if (porTrabajador_ && trabajador_ != 0) {
        ImprimePartesTrabajador(this, m_, comboTrabajador_->currentText(), rango);
    }
    accept();
}
