#include "costs/form_ges_costo_riego.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/costs.h"
#include "holding/holding.h"
#include "notebook/notebook.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/signo_moneda.h"
#include "ventanas/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaCostoRiego = 22;

QString Redondeado(float valor) { return TextoNumero(float(RedondeaPar(double(valor), 2))); }

} // namespace

MemoriaCostoRiego& MemoriaCostoRiegoActual()
{
    static MemoriaCostoRiego memoria;
    return memoria;
}

CaudalSuperficie CaudalDeLugar(const Modelo& m, const QString& lugar, bool porParcela)
{
    CaudalSuperficie r;
    if (porParcela) {
        for (const Parcela& p : m.Parcelas)
            if (p.NombreParcela == lugar)
                return {p.CaudalParcela, p.SuperficieUtilParcela, true};
        return r;
    }
    for (const Finca& f : m.Fincas) {
        if (f.NombreFinca != lugar)
            continue;
        int n = 0;
        double suma = 0;
        for (int k = 1; k <= qMin<int>(f.NumParcelasFinca, Finca::MaxParcelas); ++k)
            for (const Parcela& p : m.Parcelas)
                if (p.NombreParcela == f.ParcelasFinca[k].NombreParcelaFinca) {
                    ++n;
                    r.superficie = float(double(r.superficie) + double(p.SuperficieUtilParcela));
                    suma += double(p.CaudalParcela);
                }
        if (n > 0) {
            r.caudal = float(RedondeaPar(suma / n, 2));
            r.encontrado = true;
        }
        return r;
    }
    return r;
}

ResultadoRiego CalculaRiego(float caudal, float superficie, float horas, float minutos, float costeFijo,
                            float consumoUnitario, float otros)
{
    const double t = double(horas) + double(minutos) / 60;
    const double base = double(caudal) * double(superficie) * 10;
    ResultadoRiego r;
    r.volumen = float(double(caudal) * t * double(superficie) * 10);
    r.coste = float(double(r.volumen) * double(costeFijo) + base * double(consumoUnitario) * t + double(otros));
    return r;
}

FormGesCostoRiego::FormGesCostoRiego(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesCostoRiego"));
    setWindowTitle(QStringLiteral("Calculo costo del riego"));
    setModal(true);
    CreaControles();
    Dispone();
    Conecta();
    Carga();
}

void FormGesCostoRiego::CreaControles()
{
    opcionFinca_ = new QRadioButton(QStringLiteral("Finca"), this);
    opcionFinca_->setObjectName(QStringLiteral("OptionFinca"));
    opcionParcela_ = new QRadioButton(QStringLiteral("Parcela"), this);
    opcionParcela_->setObjectName(QStringLiteral("OptionParcela"));
    label12_ = Etiqueta(this, "Label12", QStringLiteral("Elegir por finca o sector afectado"));
    comboFinca_ = new QComboBox(this);
    comboFinca_->setObjectName(QStringLiteral("ComboFinca"));
    comboFinca_->setMinimumWidth(220);
    textCaudal_ = Etiqueta(this, "TextCaudal", QStringLiteral(" 0"));
    textCaudal_->setFrameShape(QFrame::StyledPanel);
    textCaudal_->setMinimumWidth(80);
    horas_ = new CajaCantidad(this);
    horas_->setObjectName(QStringLiteral("TextTiempoHoras"));
    minutos_ = new CajaCantidad(this);
    minutos_->setObjectName(QStringLiteral("TextTiempoMinutos"));
    label8_ = Etiqueta(this, "Label8", QStringLiteral("Consumo (m3)= "));
    cajaFijo_ = new CajaDecimal(this);
    cajaFijo_->setObjectName(QStringLiteral("TextCosteFijo"));
    consumo_ = new CajaDecimal(this);
    consumo_->setObjectName(QStringLiteral("TextConsumoUnitario"));
    otros_ = new CajaDecimal(this);
    otros_->setObjectName(QStringLiteral("TextOtros"));
    label13_ = Etiqueta(this, "Label13", QStringLiteral("Coste del consumo = "));
}

void FormGesCostoRiego::Dispone()
{
    auto* agregar = Boton(this, "AgregarCaudal", QStringLiteral("+"));
    agregar->setToolTip(QStringLiteral("Agregar caudal unitario"));
    agregar->setFixedWidth(32);
    connect(agregar, &QPushButton::clicked, this, [this] {
        for (int k = 1; k <= m_.Parcelas.Num(); ++k)
            if (m_.Parcelas[k].NombreParcela == lugar_) {
                AbreParcela(m_, k, this);
                return;
            }
    });
    auto* aceptar = aceptar_ = Boton(this, "AceptarCosto", QStringLiteral("Aceptar"));
    auto* cancelar = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    auto* ayuda = Boton(this, "BotonAyuda", QStringLiteral("?"));
    ayuda->setToolTip(QStringLiteral("Ayuda"));
    connect(aceptar, &QPushButton::clicked, this, &FormGesCostoRiego::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaCostoRiego, this); });

    const QString moneda = m_.MonedaMostrada();
    auto* rejilla = new QGridLayout;
    int f = 0;
    const auto fila = [&](const QString& texto, QWidget* caja, const QString& unidad, QWidget* extra = nullptr) {
        rejilla->addWidget(new QLabel(texto, this), f, 0);
        rejilla->addWidget(caja, f, 1);
        rejilla->addWidget(new QLabel(unidad, this), f, 2);
        if (extra)
            rejilla->addWidget(extra, f, 3);
        ++f;
    };
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(new QLabel(QStringLiteral("Seleccionar por:"), this));
    opciones->addWidget(opcionFinca_);
    opciones->addWidget(opcionParcela_);
    opciones->addStretch();
    rejilla->addLayout(opciones, f++, 0, 1, 4);
    rejilla->addWidget(label12_, f, 0);
    rejilla->addWidget(comboFinca_, f++, 1, 1, 3);
    fila(QStringLiteral("Caudal unitario:"), textCaudal_, QStringLiteral("Litros/m2-hora"), agregar);
    fila(QStringLiteral("Tiempo de riego:"), horas_, QStringLiteral("Horas"));
    fila(QStringLiteral("Tiempo de riego:"), minutos_, QStringLiteral("Minutos"));
    rejilla->addWidget(label8_, f++, 0, 1, 4);
    auto* costes = new QGridLayout;
    std::swap(rejilla, costes);
    f = 0;
    fila(QStringLiteral("Coste fijo el m3:"), cajaFijo_, moneda);
    fila(QStringLiteral("Consumo unitario x precio:"), consumo_, moneda + QStringLiteral("/hora"));
    fila(QStringLiteral("Otros gastos del riego:"), otros_, moneda);
    rejilla->addWidget(label13_, f++, 0, 1, 4);
    std::swap(rejilla, costes);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Titulo(this, QStringLiteral("Cálculo del volumen consumido por parcela o cultivo")));
    capa->itemAt(0)->widget()->setObjectName(QStringLiteral("Label3"));
    capa->addLayout(rejilla);
    auto* cabecera = Titulo(this, QStringLiteral("Cálculo del coste consumido"));
    cabecera->setObjectName(QStringLiteral("LabelExplotacion"));
    capa->addWidget(cabecera);
    capa->addLayout(costes);
    capa->addLayout(FilaPartida({ayuda}, {aceptar, cancelar}));
}

void FormGesCostoRiego::Conecta()
{
    const std::pair<QWidget*, QWidget*> orden[] = {
        {horas_, minutos_}, {minutos_, cajaFijo_}, {cajaFijo_, consumo_}, {consumo_, otros_}, {otros_, aceptar_}};
    OrdenConEnter(this, enter_, orden);
    aceptar_->installEventFilter(this);
    // The kind steers this calculation only: the entry keeps its own.
    connect(opcionFinca_, &QRadioButton::clicked, this, [this] { LlenaLugares(false); });
    connect(opcionParcela_, &QRadioButton::clicked, this, [this] { LlenaLugares(true); });
    connect(comboFinca_, &QComboBox::activated, this, [this](int i) {
        lugar_ = comboFinca_->itemText(i);
        CalculaCosteRiego();
    });
    // Each box is read as it stands, not from the text the signal carries: a
    // refused key's text is reported after the box has put its last accepted
    // text back.
    connect(horas_, &QLineEdit::textChanged, this, [this] {
        MemoriaCostoRiegoActual().horas = float(horas_->Valor());
        CalculaCosteRiego();
    });
    connect(minutos_, &QLineEdit::textChanged, this, [this] {
        MemoriaCostoRiegoActual().minutos = float(minutos_->Valor());
        CalculaCosteRiego();
    });
    for (CajaDecimal* caja : {cajaFijo_, consumo_, otros_})
        connect(caja, &CajaDecimal::Modificada, this, [] { MemoriaCostoRiegoActual().preciosTecleados = true; });
    connect(cajaFijo_, &CajaDecimal::Dejada, this, [this](double v) {
        costeFijo_ = float(v);
        CalculaCosteRiego();
    });
    connect(consumo_, &CajaDecimal::Dejada, this, [this](double v) {
        consumoUnitario_ = float(v);
        CalculaCosteRiego();
    });
    connect(otros_, &CajaDecimal::Dejada, this, [this](double v) {
        MemoriaCostoRiegoActual().otros = float(v);
        CalculaCosteRiego();
    });
}

bool FormGesCostoRiego::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == aceptar_ && EsIntro(e)) {
        Acepta();
        return true;
    }
    if (QWidget* hacia = enter_.value(objeto); hacia && EsIntro(e)) {
        hacia->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && enter_.contains(objeto) && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(caja, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(objeto, e);
}

void FormGesCostoRiego::Carga()
{
    CentraEnPantalla(this);
    PreguntaSignoMoneda(m_, this, MonedaSinRespuesta::SinSigno);
    fila_ = m_.EdicionRiego.Fila;
    const bool existe = fila_ >= 1 && fila_ <= m_.Riegos.Num();
    // The kind of the entry's own place; a new entry takes the program's.
    const bool nuevo = m_.EdicionRiego.Nuevo == -1;
    const qint16 porParcela = existe && !nuevo ? m_.Riegos[fila_].PorParcelaRiego : m_.ModoParcela;
    LlenaLugares(porParcela == -1);
    lugar_ = existe ? m_.Riegos[fila_].FincaRiego : QString();
    comboFinca_->setCurrentIndex(comboFinca_->findText(lugar_));
    comboFinca_->setPlaceholderText(lugar_);
    const MemoriaCostoRiego& memoria = MemoriaCostoRiegoActual();
    costeFijo_ = m_.CosteFijoRiego;
    consumoUnitario_ = m_.ConsumoUnitarioRiego;
    const float otros = memoria.otros;
    horas_->setText(TextoNumero(memoria.horas).trimmed());
    minutos_->setText(TextoNumero(memoria.minutos).trimmed());
    otros_->EstableceTexto(TextoNumero(otros).trimmed());
    cajaFijo_->EstableceTexto(TextoNumero(costeFijo_).trimmed());
    consumo_->EstableceTexto(TextoNumero(consumoUnitario_).trimmed());
    CalculaCosteRiego();
}

void FormGesCostoRiego::LlenaLugares(bool porParcela)
{
    comboFinca_->clear();
    if (porParcela) {
        for (const Parcela& p : m_.Parcelas)
            comboFinca_->addItem(p.NombreParcela);
        label12_->setText(QStringLiteral("Sector afectado"));
    } else {
        for (const Finca& f : m_.Fincas)
            comboFinca_->addItem(f.NombreFinca);
        label12_->setText(QStringLiteral("Finca o grupos de parcelas afectado"));
    }
    QSignalBlocker bloqueo(porParcela ? opcionParcela_ : opcionFinca_);
    (porParcela ? opcionParcela_ : opcionFinca_)->setChecked(true);
    comboFinca_->setCurrentIndex(-1);
    if (m_.EdicionRiego.Nuevo == -1)
        comboFinca_->setPlaceholderText(porParcela ? QStringLiteral("Selección de sector")
                                                   : QStringLiteral("Selección de finca"));
    caudal_ = 0;
    superficie_ = 0;
    textCaudal_->setText(TextoNumero(0));
}

void FormGesCostoRiego::CalculaCosteRiego()
{
    const bool porParcela = opcionParcela_->isChecked();
    const CaudalSuperficie c = CaudalDeLugar(m_, lugar_, porParcela);
    if (c.encontrado || !porParcela) {
        if (c.encontrado)
            caudal_ = c.caudal;
        superficie_ = c.superficie;
    }
    textCaudal_->setText(TextoNumero(caudal_));
    const MemoriaCostoRiego& memoria = MemoriaCostoRiegoActual();
    resultado_ = CalculaRiego(caudal_, superficie_, memoria.horas, memoria.minutos, costeFijo_, consumoUnitario_,
                              memoria.otros);
    label8_->setText(QStringLiteral("Consumo (m3)= ") + Redondeado(resultado_.volumen));
    label13_->setText(QStringLiteral("Coste del consumo = ") + Redondeado(resultado_.coste) + QLatin1Char(' ') +
                      m_.MonedaMostrada());
}

// The entry gets the volume and cost; the prices, when typed, go to the
// holding and its farm file. A write that failed has said why: the
// calculator stays open with what was typed, the entry and the holding's
// prices as they were, for another "Aceptar" or "Cancelar".
void FormGesCostoRiego::Acepta()
{
    // A box still being typed in counts as left.
    for (CajaDecimal* caja : {cajaFijo_, consumo_, otros_})
        if (caja->hasFocus())
            caja->clearFocus();
    const float fijoAntes = m_.CosteFijoRiego;
    const float consumoAntes = m_.ConsumoUnitarioRiego;
    m_.CosteFijoRiego = costeFijo_;
    m_.ConsumoUnitarioRiego = consumoUnitario_;
    if (MemoriaCostoRiegoActual().preciosTecleados) {
        PreparaRutaExplotacion(m_);
        if (!GrabaFicheroFincas(m_)) {
            m_.CosteFijoRiego = fijoAntes;
            m_.ConsumoUnitarioRiego = consumoAntes;
            return;
        }
    }
    if (fila_ >= 1 && fila_ <= m_.Riegos.Num()) {
        m_.Riegos[fila_].DosisRiego = resultado_.volumen;
        m_.Riegos[fila_].CosteRiego = resultado_.coste;
    }
    accept();
}

void AbreCostoRiego(Modelo& m, QWidget* padre)
{
    FormGesCostoRiego dialogo(m, padre);
    dialogo.exec();
}

void InstalaCalculadoraRiego()
{
    VentanasPendientes().costoRiego = AbreCostoRiego;
}
