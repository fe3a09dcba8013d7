#include "work/form_seleccionar_abono.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/controles.h"
#include "ventanas/form_numeros.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Kilograms: digits and a point; neither a comma nor a minus sign.
class CajaKilosAbono : public CajaDecimal {
public:
    using CajaDecimal::CajaDecimal;

protected:
    bool TextoPermitido(const QString& texto) const override
    {
        return !texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('-'))
               && CajaDecimal::TextoPermitido(texto);
    }
};

const QString kDemasiadosAbonos =
    QStringLiteral("Se ha superado el número de abonos. Si utiliza mas abonos, consulte al autor del programa");

const QString kInstruccionesAbono = QStringLiteral(
    "Seleccionar un abono del listado de abonos existentes, introducir la cantidad en la casilla (Cantidad) "
    "correspondiente al gasto semanal y parcela o finca seleccionada, hacer clic en la flecha a la dderecha para "
    "seleccionar el abono a utilizar. Repetir para todos los abonos que va a utilizar. Para quitar un abono de la "
    "lista, seleccionar el abono a utilizar y hacer clic en la flecha a la izquierda. Salir con (Aceptar).");

struct UnidadAbono {
    const char* nombre;
    const char* texto;
};
constexpr UnidadAbono kUnidadesAbono[] = {
    {"LabelNitrogenoAnual", "Nitrógeno (N):"}, {"LabelFosforoAnual", "Fósforo (P2O5):"},
    {"LabelPotasioAnual", "Potasio (K2O):"},   {"LabelAzufre", "Azufre (S):"},
    {"LabelCalcio", "Calcio (CaO):"},          {"LabelMagnesio", "Magnesio (MgO):"},
};

QString TextoTotalAbono(float valor)
{
    return TextoNumero(float(RedondeaPar(double(valor), 2)));
}

} // namespace

FormSeleccionarAbono::FormSeleccionarAbono(Modelo& m, LugarPrograma lugar, int semana, QWidget* padre)
    : QDialog(padre), m_(m), lugar_(lugar), semana_(qBound(PrimeraSemanaAbonado, semana, UltimaSemanaAbonado))
{
    setObjectName(QStringLiteral("FormSeleccionarAbono"));
    setWindowTitle(QStringLiteral("Elección del abonado"));
    setModal(true);
    CreaControles();
    Dispone();
    Conecta();
    Ventanas::Registra(this);

    labelTitulo_->setText((lugar_.finca ? QStringLiteral("Finca ") : QStringLiteral("Parcela ")) + NombreLugar(m_, lugar_)
                          + QStringLiteral(" con cultivo de ") + CultivoLugar(m_, lugar_));
    RellenaAbonos();
    MuestraSemana();
    MuestraCalendario();
    numeros1_->setEnabled(false);
    CentraEnPantalla(this);
}

void FormSeleccionarAbono::CreaControles()
{
    labelTitulo_ = Etiqueta(this, "LabelTitulo");
    QFont negrita = labelTitulo_->font();
    negrita.setBold(true);
    labelTitulo_->setFont(negrita);
    listaAbonos_ = new QListWidget(this);
    listaAbonos_->setObjectName(QStringLiteral("ListaAbonos"));
    listaAbonos_->setUniformItemSizes(true);
    seleccionados_ = new QListWidget(this);
    seleccionados_->setObjectName(QStringLiteral("ListAbonosSeleccionados"));
    textKilos_ = new CajaKilosAbono(this);
    textKilos_->setObjectName(QStringLiteral("TextKilos"));
    seleccionar_ = Boton(this, "Seleccionar", QStringLiteral("→"));
    seleccionar_->setToolTip(QStringLiteral("Seleccionar el abono a utilizar"));
    deseleccionar_ = Boton(this, "Deseleccionar", QStringLiteral("←"));
    deseleccionar_->setToolTip(QStringLiteral("Quitar el abono de la lista"));
    agregarAbono_ = Boton(this, "AgregarAbono", QStringLiteral("+"));
    agregarAbono_->setToolTip(QStringLiteral("Nuevo abono"));
    numeros1_ = Boton(this, "Numeros1", QStringLiteral("Teclado"));
    eliminar_ = Boton(this, "BotonEliminar", QStringLiteral("Eliminar todos"));
    aceptar_ = Boton(this, "AceptarNitrogeno", QStringLiteral("Aceptar"));
    labelMes_ = Etiqueta(this, "LabelMes");
    labelSemana_ = Etiqueta(this, "LabelSemana");
    labelRiegos_ = Etiqueta(this, "LabelRiegos");
    for (size_t i = 0; i < 6; ++i)
        unidades_[i] = Etiqueta(this, kUnidadesAbono[i].nombre);
    labelCosto_ = Etiqueta(this, "LabelCosto");
}

void FormSeleccionarAbono::Dispone()
{
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("Listado de abonos existentes:"), this));
    izquierda->addWidget(listaAbonos_, 1);

    auto* centro = new QVBoxLayout;
    centro->addStretch();
    centro->addWidget(new QLabel(QStringLiteral("Cantidad"), this));
    centro->addWidget(textKilos_);
    centro->addWidget(numeros1_);
    centro->addWidget(seleccionar_);
    centro->addWidget(deseleccionar_);
    centro->addWidget(agregarAbono_);
    centro->addStretch();
    textKilos_->setMaximumWidth(110);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(QStringLiteral("Abonos seleccionados a utilizar:"), this));
    derecha->addWidget(seleccionados_, 1);
    derecha->addWidget(eliminar_, 0, Qt::AlignRight);

    auto* listas = new QHBoxLayout;
    listas->addLayout(izquierda, 1);
    listas->addLayout(centro);
    listas->addLayout(derecha, 1);

    auto* calendario = new QHBoxLayout;
    for (auto [texto, etiqueta] : {std::pair{"Mes:", labelMes_}, std::pair{"Semana:", labelSemana_},
                                   std::pair{"Nº de riegos:", labelRiegos_}}) {
        calendario->addWidget(new QLabel(QString::fromUtf8(texto), this));
        calendario->addWidget(etiqueta);
        calendario->addSpacing(16);
    }
    calendario->addStretch();

    auto* totales = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        const int fila = i / 3;
        const int columna = (i % 3) * 3;
        totales->addWidget(new QLabel(QString::fromUtf8(kUnidadesAbono[i].texto), this), fila, columna);
        totales->addWidget(unidades_[i], fila, columna + 1, Qt::AlignRight);
        totales->addWidget(new QLabel(QStringLiteral("UF"), this), fila, columna + 2);
    }
    totales->addWidget(new QLabel(QStringLiteral("Coste:"), this), 2, 0);
    totales->addWidget(labelCosto_, 2, 1, Qt::AlignRight);
    totales->addWidget(new QLabel(m_.MonedaMostrada(), this), 2, 2);

    auto* instrucciones = new QLabel(kInstruccionesAbono, this);
    instrucciones->setWordWrap(true);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(labelTitulo_);
    todo->addLayout(listas, 1);
    todo->addLayout(calendario);
    todo->addLayout(totales);
    todo->addWidget(instrucciones);
    todo->addWidget(aceptar_, 0, Qt::AlignRight);
    resize(640, 560);
}

void FormSeleccionarAbono::Conecta()
{
    connect(listaAbonos_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { EligeAbono(listaAbonos_->row(i) + 1); });
    connect(seleccionados_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        elegido_ = 0;
        textKilos_->clear();
        linea_ = seleccionados_->row(i) + 1;
    });
    connect(textKilos_, &QLineEdit::textChanged, this, [this] { CambiaKilos(); });
    connect(seleccionar_, &QPushButton::clicked, this, &FormSeleccionarAbono::Selecciona);
    connect(deseleccionar_, &QPushButton::clicked, this, &FormSeleccionarAbono::Deselecciona);
    connect(eliminar_, &QPushButton::clicked, this, &FormSeleccionarAbono::Elimina);
    connect(agregarAbono_, &QPushButton::clicked, this, [this] { NuevoFertilizante(m_, 17, this); });
    connect(numeros1_, &QPushButton::clicked, this, [this] { FormNumeros::Muestra(textKilos_, this); });
    connect(aceptar_, &QPushButton::clicked, this, &FormSeleccionarAbono::Acepta);
}

AbonadoSemana FormSeleccionarAbono::Semana()
{
    return SemanaAbonado(m_, lugar_, semana_);
}

void FormSeleccionarAbono::RellenaAbonos()
{
    QStringList nombres;
    nombres.reserve(m_.Fertilizantes.Num());
    for (const Fertilizante& f : m_.Fertilizantes)
        nombres << f.NombreComercialFertilizante;
    listaAbonos_->clear();
    listaAbonos_->addItems(nombres);
    elegido_ = 0;
    AnchoListas(nombres);
}

// Both lists hold the register's names whole, the week's with its kilos
// before them, as far as a 1024-pixel screen leaves room for the two.
void FormSeleccionarAbono::AnchoListas(const QStringList& nombres)
{
    const QFontMetrics medida = listaAbonos_->fontMetrics();
    const int texto = AnchoMayorTexto(medida, nombres) + medida.horizontalAdvance(QStringLiteral(" 99999.99 "));
    const int margen = 2 * listaAbonos_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    const int ancho = qMin(texto + margen, 380);
    for (QListWidget* lista : {listaAbonos_, seleccionados_})
        lista->setMinimumWidth(qMax(lista->minimumWidth(), ancho));
}

// The week's lines ("kilograms name") and its totals.
void FormSeleccionarAbono::MuestraSemana()
{
    const AbonadoSemana w = Semana();
    seleccionados_->clear();
    const int n = qBound(0, int(w.NumAbonos), MaxAbonosProgramaAbonado);
    for (int h = 1; h <= n; ++h)
        seleccionados_->addItem(TextoNumero(w.Kilos[size_t(h)]) + QLatin1Char(' ') + w.Abono[size_t(h)]);
    const float valores[6] = {w.Nitrogeno, w.Fosforo, w.Potasio, w.Azufre, w.Calcio, w.Magnesio};
    for (size_t i = 0; i < 6; ++i)
        unidades_[i]->setText(TextoTotalAbono(valores[i]));
    labelCosto_->setText(TextoTotalAbono(w.Coste));
    linea_ = 0;
}

// The month and week of the calendar, and the irrigations of the same week
// of the irrigation programme: none count as one, and stay so.
void FormSeleccionarAbono::MuestraCalendario()
{
    const SemanaCalendario s = CalendarioSemana(semana_ - 1);
    labelMes_->setText(s.mes);
    labelSemana_->setText(s.semana);
    if (!LugarValido(m_, lugar_))
        return;
    RiegoSemana riego = SemanaRiego(m_, lugar_, semana_ - 1);
    if (riego.Riegos == 0)
        riego.Riegos = 1;
    labelRiegos_->setText(TextoNumero(int(riego.Riegos)));
}

void FormSeleccionarAbono::EligeAbono(int fila)
{
    elegido_ = fila;
    numeros1_->setEnabled(true);
    kilos_ = float(textKilos_->Valor());
    textKilos_->setFocus();
}

void FormSeleccionarAbono::CambiaKilos()
{
    if (!elegido_)
        return;
    if (Semana().NumAbonos > MaxAbonosProgramaAbonado - 1) {
        Dialogo::Aviso(this, kDemasiadosAbonos);
        return;
    }
    kilos_ = float(textKilos_->Valor());
}

void FormSeleccionarAbono::Selecciona()
{
    if (!elegido_ || elegido_ > m_.Fertilizantes.Num() || !LugarValido(m_, lugar_))
        return;
    kilos_ = float(textKilos_->Valor());
    if (!AñadeAbono(m_, Semana(), m_.Fertilizantes[elegido_].NombreComercialFertilizante, kilos_)) {
        Dialogo::Aviso(this, kDemasiadosAbonos);
        return;
    }
    m_.EdicionAbonado.Modificado = -1;
    MuestraSemana();
    elegido_ = 0;
    listaAbonos_->clearSelection();
    textKilos_->clear();
}

// Without a line chosen nothing happens.
void FormSeleccionarAbono::Deselecciona()
{
    if (!linea_ || !LugarValido(m_, lugar_))
        return;
    QuitaAbono(m_, Semana(), linea_);
    m_.EdicionAbonado.Modificado = -1;
    MuestraSemana();
    RellenaAbonos();
}

void FormSeleccionarAbono::Elimina()
{
    if (LugarValido(m_, lugar_) && Dialogo::Confirma(this, QStringLiteral("Confirmar el borrado de todos los abonos "))) {
        VaciaSemana(Semana());
        m_.EdicionAbonado.Modificado = -1;
        MuestraSemana();
    }
    textKilos_->setFocus();
}

void FormSeleccionarAbono::Acepta()
{
    if (LugarValido(m_, lugar_))
        Semana().Programado = -1;
    QDialog::accept();
}

void FormSeleccionarAbono::reject()
{
    Acepta();
}
