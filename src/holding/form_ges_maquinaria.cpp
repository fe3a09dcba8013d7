#include "holding/form_ges_maquinaria.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/solo_lectura.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The help topic on how the cost of having a machine is made up.
constexpr int kTemaCosteMaquina = 23;

} // namespace

FormGesMaquinaria::FormGesMaquinaria(Modelo& m, QWidget* padre)
    : EditorTabla<Maquina>(m, m.EdicionMaquina, m.Maquinas, padre)
{
    setObjectName(QStringLiteral("FormGesMaquinaria"));
    setWindowTitle(QStringLiteral("Maquinaria en la explotación"));
    CreaControles();
    ColocaControles();
    Conecta();
    Liga();
    Inicia();
    // A new machine opens with its boxes empty, the cost box included.
    if (EsNueva())
        SinMarcar([this] { textPrecio_->EstableceTexto(QString()); });
}

void FormGesMaquinaria::CreaControles()
{
    cabecera_ = Titulo(this, QStringLiteral("Relación de maquinaria en la explotación"));
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));

    auto botonFecha = [this](const char* nombre) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setIcon(IconoBoton(PapelBoton::Calendario, QStringLiteral("31"), QColor(150, 180, 120), 20));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(QStringLiteral("Calendario"));
        b->setAutoDefault(false);
        return b;
    };

    textNombre_ = Caja(this, "TextNombreMaquinaria");

    propiedad_ = CreaParOpciones(this, "Picture1", "OptionPropia", QStringLiteral("Propia"), "OptionAlquilada",
                                 QStringLiteral("Alquilada"));

    // Dates come from the month view only: a typed date would never reach
    // the row, so the boxes only show what was picked.
    textFechaCompra_ = Caja(this, "TextFechaCompra");
    textFechaCompra_->setReadOnly(true);
    botonAdquisicion_ = botonFecha("BotonFechaAdquisicion");
    textFechaInspeccion_ = Caja(this, "TextFechaInspeccion");
    textFechaInspeccion_->setReadOnly(true);
    botonInspeccion_ = botonFecha("BotonFechaInspeccion");
    PulsaConCaja(textFechaCompra_, botonAdquisicion_);
    PulsaConCaja(textFechaInspeccion_, botonInspeccion_);

    textReferencia_ = Caja(this, "TextReferencia");
    textUtilidad_ = Caja(this, "TextUtilidad");
    textPrecio_ = new CajaDecimal(this);
    textPrecio_->setObjectName(QStringLiteral("TextPrecio"));
    textObservaciones_ = Caja(this, "TextObservacionesMaquinaria");

    amortizacion_ = Boton(this, "BotonAmortizacion", QStringLiteral("Cálculo"));
    aceptar_ = Boton(this, "AceptarMaquinaria", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));

    // The month view floats over the form under the date box it serves.
    calendario_ = CreaMesFlotante(this);
}

void FormGesMaquinaria::ColocaControles()
{

    auto* datos = new QGridLayout;
    int fila = 0;
    auto etiqueta = [&](const QString& texto) {
        datos->addWidget(new QLabel(texto, this), fila, 0);
    };
    etiqueta(QStringLiteral("Nombre máquina, marca, modelo"));
    datos->addWidget(textNombre_, fila++, 1, 1, 3);
    datos->addWidget(propiedad_.cuadro, fila++, 1, 1, 3);
    etiqueta(QStringLiteral("Fecha de adquisición"));
    datos->addWidget(textFechaCompra_, fila, 1);
    datos->addWidget(botonAdquisicion_, fila++, 2);
    etiqueta(QStringLiteral("Fecha última inspección"));
    datos->addWidget(textFechaInspeccion_, fila, 1);
    datos->addWidget(botonInspeccion_, fila++, 2);
    etiqueta(QStringLiteral("Nº ROMA o referencia"));
    datos->addWidget(textReferencia_, fila++, 1, 1, 3);
    etiqueta(QStringLiteral("Labor que realiza"));
    datos->addWidget(textUtilidad_, fila++, 1, 1, 3);
    etiqueta(QStringLiteral("Coste de la maquinaria"));
    auto* coste = new QHBoxLayout;
    coste->addWidget(textPrecio_);
    coste->addWidget(new QLabel(QStringLiteral("€/hora"), this));
    coste->addWidget(amortizacion_);
    coste->addStretch();
    datos->addLayout(coste, fila++, 1, 1, 3);
    etiqueta(QStringLiteral("Observaciones"));
    datos->addWidget(textObservaciones_, fila++, 1, 1, 3);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(FilaPartida({cabecera_}, {label16_}));
    todo->addLayout(datos);
    todo->addStretch();
    todo->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
    resize(560, 440);
}

void FormGesMaquinaria::Conecta()
{
    connect(propiedad_.primera, &QRadioButton::clicked, this, [this] { EligePropiedad(1); });
    connect(propiedad_.segunda, &QRadioButton::clicked, this, [this] { EligePropiedad(2); });
    connect(botonAdquisicion_, &QPushButton::clicked, this, &FormGesMaquinaria::EligeFechaAdquisicion);
    connect(botonInspeccion_, &QPushButton::clicked, this, &FormGesMaquinaria::EligeFechaInspeccion);
    connect(calendario_, &QCalendarWidget::clicked, this, &FormGesMaquinaria::FechaPulsada);
    connect(textPrecio_, &CajaDecimal::Modificada, this, [this] { costePendiente_ = true; });
    connect(textPrecio_, &CajaDecimal::Dejada, this, [this] { costePendiente_ = false; });
    connect(amortizacion_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaCosteMaquina, this); });
    connect(aceptar_, &QPushButton::clicked, this, [this] {
        TomaCoste();
        Acepta();
    });
    connect(cancelar_, &QPushButton::clicked, this, &FormGesMaquinaria::Cancela);

    // The boxes of the row: a click or a typed key marks it changed; the
    // cost box marks only the keys it accepts.
    for (QLineEdit* c : {textNombre_, textReferencia_, textUtilidad_, textObservaciones_})
        MarcaAlTocar(c);
    MarcaAlPulsar(textPrecio_);
    SeleccionaAlEntrar(textPrecio_);
    SiguienteConEnter(textNombre_, textFechaCompra_);
    SiguienteConEnter(textFechaCompra_, textFechaInspeccion_);
    SiguienteConEnter(textFechaInspeccion_, textReferencia_);
    SiguienteConEnter(textReferencia_, textPrecio_);
    SiguienteConEnter(textUtilidad_, textObservaciones_);
    SiguienteConEnter(textPrecio_, textObservaciones_);
    SiguienteConEnter(textObservaciones_, aceptar_);
    AceptaConEnter(aceptar_, [this] { aceptar_->click(); });
}

void FormGesMaquinaria::Liga()
{
    LigaTexto(textNombre_, &Maquina::NombreMaquina);
    LigaTexto(textReferencia_, &Maquina::ReferenciaMaquina);
    LigaTexto(textUtilidad_, &Maquina::UtilidadMaquina);
    LigaTexto(textObservaciones_, &Maquina::ObservacionesMaquina);
    LigaNumero(textPrecio_, &Maquina::CosteMaquina);
    AlMostrar([this] {
        const Maquina& r = Registro();
        textFechaCompra_->setText(TextoFechaOVacia(r.FechaAdquisicionMaquina));
        textFechaInspeccion_->setText(TextoFechaOVacia(r.FechaInspeccionMaquina));
        MuestraParOpciones(propiedad_, r.PropiedadMaquina);
    });
}

void FormGesMaquinaria::AlAbrir()
{
    const QString numero = TextoNumero(Fila());
    label16_->setText(QStringLiteral("Nº") + numero);
    setWindowTitle(QStringLiteral("Maquinaria (nº") + numero + QStringLiteral(")"));
    fechaAdquisicion_ = false;
    // Showing "Propia" for a new machine is no change of the user's: a new
    // machine left untouched is still dropped.
    if (Fila() && EsNueva())
        Registro().PropiedadMaquina = 1;
}

void FormGesMaquinaria::EligePropiedad(qint16 propiedad)
{
    if (!Abierto())
        return;
    Registro().PropiedadMaquina = propiedad;
    MuestraParOpciones(propiedad_, propiedad);
    Modifica();
}

void FormGesMaquinaria::EligeFechaAdquisicion()
{
    MuestraCalendario(textFechaCompra_, true);
}

void FormGesMaquinaria::EligeFechaInspeccion()
{
    MuestraCalendario(textFechaInspeccion_, false);
}

void FormGesMaquinaria::MuestraCalendario(QLineEdit* bajo, bool adquisicion)
{
    fechaAdquisicion_ = adquisicion;
    AbreMesBajo(calendario_, bajo);
}

void FormGesMaquinaria::FechaPulsada(const QDate& fecha)
{
    calendario_->hide();
    if (!Abierto())
        return;
    const QString texto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    if (fechaAdquisicion_) {
        textFechaCompra_->setText(texto);
        Registro().FechaAdquisicionMaquina = DiaOle(fecha);
    } else {
        textFechaInspeccion_->setText(texto);
        Registro().FechaInspeccionMaquina = DiaOle(fecha);
    }
    Modifica();
}

void FormGesMaquinaria::TomaCoste()
{
    if (!costePendiente_ || !Abierto())
        return;
    costePendiente_ = false;
    Registro().CosteMaquina = float(textPrecio_->Valor());
}

bool FormGesMaquinaria::Comprueba()
{
    if (Registro().NombreMaquina.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir el nombre de la maquinaria"));
    return true;
}

void FormGesMaquinaria::Graba()
{
    PreparaRutaExplotacion(m_);
    GrabaFicheroMaquinaria(m_);
}

void FormGesMaquinaria::AlCerrar()
{
    calendario_->hide();
    ed_.Seleccion = 0;
    // Every closing refills the list of the caller the number names, modified
    // or not. The number outlives the window that set it: a caller that has
    // closed since is left alone.
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Maquinas, &Maquina::NombreMaquina);
}

const TablaLlamadores& FormGesMaquinaria::Llamadores()
{
    static const TablaLlamadores tabla{{1, "FormGesTratamientos", "ComboMaquinaria"},
                                       {2, "FormGesLaboreo", "ComboMaquinaria"},
                                       {3, "FormGesOrden", "ComboMaquinaria"},
                                       {4, "FormGesRevision", "ComboMaquinaria"},
                                       {5, "FormGesPartes", "ComboMaquinaria"}};
    return tabla;
}
