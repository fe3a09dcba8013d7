#include "filters/form_resumen.h"

#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/dialogos.h"
#include "platform/hoja_calculo.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/signo_moneda.h"
#include "ventanas/ventanas.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The smallest screen the program serves, and the room a window's frame
// takes of it.
constexpr int kAnchoPantallaMenor = 1024;
constexpr int kMarcoVentana = 16;

void ColoresEtiquetaResumen(QLabel* l, const QColor& texto, const QColor& fondo = QColor())
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, texto);
    if (fondo.isValid()) {
        p.setColor(QPalette::Window, fondo);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

} // namespace

FormResumen::FormResumen(Modelo& m, QWidget* padre) : QWidget(padre, Qt::Window), m_(m)
{
    setObjectName(QStringLiteral("FormResumen"));
    setWindowTitle(QStringLiteral("Resumen de Gastos e ingresos"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);
    CreaControles();
    // Another holding's book is not this window's.
    Ventanas::AvisaAlSoltar(this, [this](bool) { close(); });
}

// ------------------------------------------------------------ controls

void FormResumen::CreaControles()
{
    labelExplotacion_ = Titulo(this, QStringLiteral("RESUMEN DE GASTOS E INGRESOS"));
    labelExplotacion_->setObjectName(QStringLiteral("LabelExplotacion"));
    label4_ = Etiqueta(this, "Label4", QStringLiteral("Ejercicio"));
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->EstableceColumnas(kColumnasResumen);
    // A name cut to fit keeps its end: two recipients of the same name
    // differ only in the number that closes theirs.
    grid_->setTextElideMode(Qt::ElideMiddle);
    PreparaGridResumen();
    AnchoMinimoGrid();

    exportar_ = BotonIcono(this, "Exportar", QStringLiteral("Ex"), QStringLiteral("Exportar a hoja de cálculo"), 28);
    imprimir_ = BotonIcono(this, "Imprimir", QStringLiteral("Im"), QStringLiteral("Imprimir"), 28);
    salir_ = Boton(this, "SalirUsuario", QStringLiteral("Salir"));
    connect(exportar_, &QPushButton::clicked, this, &FormResumen::Exporta);
    connect(imprimir_, &QPushButton::clicked, this, &FormResumen::Imprime);
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);

    auto* centro = new QVBoxLayout;
    centro->setSpacing(2);
    centro->addWidget(grid_, 1);
    centro->addWidget(CreaTotalesGrupo());
    auto* medio = new QHBoxLayout;
    medio->addStretch(1);
    medio->addLayout(centro);
    medio->addStretch(1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(exportar_, 0, Qt::AlignBottom);
    botones->addWidget(imprimir_, 0, Qt::AlignBottom);
    botones->addStretch(1);
    botones->addWidget(CreaTotalesCampaña());
    botones->addStretch(1);
    botones->addWidget(salir_, 0, Qt::AlignBottom);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(labelExplotacion_, 0, Qt::AlignHCenter);
    capa->addWidget(label4_);
    capa->addLayout(medio, 1);
    capa->addWidget(CreaOpciones(), 0, Qt::AlignHCenter);
    auto* label5 = Titulo(this, QStringLiteral("Resumen de la explotación"), 1.1);
    label5->setObjectName(QStringLiteral("Label5"));
    capa->addWidget(label5, 0, Qt::AlignHCenter);
    capa->addLayout(botones);
}

// The grouping's three values, each under its grid column.
QWidget* FormResumen::CreaTotalesGrupo()
{
    totalesGrupo_ = new QWidget(this);
    auto* fila = new QHBoxLayout(totalesGrupo_);
    fila->setContentsMargins(grid_->frameWidth(), 0, 0, 0);
    fila->setSpacing(0);
    labelIn_ = Etiqueta(totalesGrupo_, "LabelIn");
    labelGa_ = Etiqueta(totalesGrupo_, "LabelGa");
    labelSa_ = Etiqueta(totalesGrupo_, "LabelSa");
    const QColor amarillo(255, 255, 192);
    ColoresEtiquetaResumen(labelIn_, VerdeResumen(), amarillo);
    ColoresEtiquetaResumen(labelGa_, RojoResumen(), amarillo);
    nombres_ = new QSpacerItem(0, 0, QSizePolicy::Fixed);
    fila->addSpacerItem(nombres_);
    QLabel* valores[] = {labelIn_, labelGa_, labelSa_};
    for (int k = 0; k < 3; ++k) {
        valores[k]->setFixedWidth(grid_->columnWidth(1 + 2 * k));
        valores[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fila->addWidget(valores[k]);
        if (k < 2) {
            porcentajes_[k] = new QSpacerItem(grid_->columnWidth(2 + 2 * k), 0, QSizePolicy::Fixed);
            fila->addSpacerItem(porcentajes_[k]);
        }
    }
    fila->addStretch(1);
    return totalesGrupo_;
}

QWidget* FormResumen::CreaOpciones()
{
    auto* caja = new QWidget(this);
    auto* rejilla = new QGridLayout(caja);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(24);
    auto* grupo = new QButtonGroup(caja);
    const struct {
        const char* nombre;
        const char* texto;
        TipoResumen tipo;
        int fila, columna;
    } opciones[] = {
        {"OptionFincas", "Listar por fincas", TipoResumen::Fincas, 0, 0},
        {"OptionCultivos", "Listar por cultivos", TipoResumen::Cultivos, 0, 1},
        {"OptionCategorias", "Listar por categorías", TipoResumen::Categorias, 0, 2},
        {"OptionParcelas", "Listar por parcelas", TipoResumen::Parcelas, 1, 0},
        {"OptionDestinatario", "Listar por destinatarios", TipoResumen::Destinatarios, 1, 1},
        {"OptionSubcategoria", "Listar por subcategorías", TipoResumen::Subcategorias, 1, 2},
    };
    for (const auto& o : opciones) {
        auto* boton = new QRadioButton(QString::fromUtf8(o.texto), caja);
        boton->setObjectName(QString::fromUtf8(o.nombre));
        grupo->addButton(boton);
        rejilla->addWidget(boton, o.fila, o.columna);
        const TipoResumen tipo = o.tipo;
        connect(boton, &QRadioButton::clicked, this, [this, tipo] { Resume(tipo); });
        opciones_.emplace_back(boton, tipo);
    }
    return caja;
}

QWidget* FormResumen::CreaTotalesCampaña()
{
    auto* caja = new QWidget(this);
    auto* rejilla = new QGridLayout(caja);
    rejilla->setContentsMargins(0, 0, 0, 0);
    labelIngresos_ = Etiqueta(caja, "LabelIngresos");
    labelGastos_ = Etiqueta(caja, "LabelGastos");
    labelSaldo_ = Etiqueta(caja, "LabelSaldo");
    const std::pair<const char*, const char*> etiquetas[] = {
        {"Label1", "Total ingresos:"}, {"Label2", "Total gastos:"}, {"Label3", "SALDO:"}};
    QLabel* valores[] = {labelIngresos_, labelGastos_, labelSaldo_};
    for (int k = 0; k < 3; ++k) {
        rejilla->addWidget(Etiqueta(caja, etiquetas[k].first, QString::fromUtf8(etiquetas[k].second)), k, 0);
        valores[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valores[k]->setMinimumWidth(120);
        rejilla->addWidget(valores[k], k, 1);
    }
    ColoresEtiquetaResumen(labelIngresos_, VerdeResumen());
    ColoresEtiquetaResumen(labelGastos_, RojoResumen());
    return caja;
}

// ------------------------------------------------------------ load

void FormResumen::Carga()
{
    resize(qMax(sizeHint().width(), 760), 640);
    CentraEnPantalla(this);
    PreguntaSignoMoneda(m_, this, MonedaSinRespuesta::Euro);
    Resume(TipoResumen::Fincas);
}

void FormResumen::MuestraTitulos()
{
    labelExplotacion_->setText(QStringLiteral("RESUMEN DE GASTOS E INGRESOS EN ") + m_.SignoMoneda);
    const int h = m_.ExplotacionActual;
    const int c = m_.CampañaActual;
    const QString explotacion = h >= 1 && h <= m_.Explotaciones.Num() ? m_.Explotaciones[h].NombreExplotacion : QString();
    const QString campaña = c >= 1 && c <= m_.Campañas.Num(h) ? m_.Campañas.Nombre(h, c) : QString();
    label4_->setText(QStringLiteral("Explotación: ") + explotacion + QStringLiteral("   Campaña: ") + campaña);
}

// ------------------------------------------------------------ the summary

std::vector<quint64> FormResumen::SellosActuales() const
{
    return {m_.Apuntes.Cambios(),       m_.Fincas.Cambios(),     m_.Parcelas.Cambios(),
            m_.CultivosCampaña.Cambios(), m_.Destinatarios.Cambios(), m_.Categorias.Cambios(),
            m_.Subcategorias.Cambios(), quint64(m_.ExplotacionActual), quint64(m_.CampañaActual)};
}

void FormResumen::Resume(TipoResumen tipo)
{
    for (const auto& [boton, t] : opciones_)
        if (t == tipo)
            boton->setChecked(true);
    MuestraTitulos();
    resumen_ = ResumeCampaña(m_, tipo);
    m_.TotalIngresos = EnEuros(resumen_.totalIngresos);
    m_.TotalGastos = EnEuros(resumen_.totalGastos);
    PreparaGridResumen();
    const int filas = int(resumen_.miembros.size());
    grid_->EstableceFilas(filas + 1);
    grid_->EstableceTextos(
        filas, [this](int f, int c) { return TextoCeldaResumen(resumen_, f, c); },
        [this](int f, int c) { return ColoresCeldaResumen(resumen_, f, c); });
    grid_->EstableceTexto(0, 0, TituloColumnaResumen(tipo, 0));
    grid_->setCurrentIndex(QModelIndex());
    MuestraTotales();
    AnchaImportes();
    sellos_ = SellosActuales();
    ++calculos_;
}

void FormResumen::PreparaGridResumen()
{
    grid_->LimpiaTextos();
    for (int c = 0; c < kColumnasResumen; ++c) {
        grid_->EstableceTexto(0, c, c == 0 ? QStringLiteral("                  Denominación ")
                                           : TituloColumnaResumen(resumen_.tipo, c));
        const bool importe = c == 1 || c == 3 || c == 5;
        grid_->AnchoColumna(c, importe ? AnchoImporteVisible(*grid_, AnchoColumnaResumen(c)) : AnchoColumnaResumen(c));
        grid_->AlineaColumna(c, AlineacionColumnaResumen(c));
    }
}

// Every column shown whole, without a horizontal scroll bar.
void FormResumen::AnchoMinimoGrid()
{
    int ancho = grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0;
    for (int c = 0; c < kColumnasResumen; ++c)
        ancho += grid_->columnWidth(c);
    grid_->setMinimumWidth(ancho + 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Each column of figures as wide as its longest text, the grouping's total
// under an amount included (a sum past ten million would be cut at the
// left, a share of -100,00 at the right); the totals under the grid follow
// their columns.
void FormResumen::AnchaImportes()
{
    QLabel* totales[] = {labelIn_, labelGa_, labelSa_};
    for (int c = 1; c < kColumnasResumen; ++c) {
        const bool importe = c % 2 == 1;
        QStringList textos;
        for (int f = 1; f <= int(resumen_.miembros.size()); ++f)
            textos << TextoCeldaResumen(resumen_, f, c);
        if (importe)
            textos << totales[c / 2]->text();
        const int ancho = AnchoColumnaResumen(c);
        grid_->AnchoColumna(c, importe ? AnchoImporteVisible(*grid_, ancho, textos)
                                       : AnchoTextosVisible(*grid_, ancho, textos));
        if (importe)
            totales[c / 2]->setFixedWidth(grid_->columnWidth(c));
        else
            porcentajes_[c / 2 - 1]->changeSize(grid_->columnWidth(c), 0, QSizePolicy::Fixed);
    }
    AnchaNombres();
    totalesGrupo_->layout()->invalidate();
    AnchoMinimoGrid();
}

// The names' column as wide as its longest name, never narrower than it was
// designed, nor so wide that the window no longer fits the smallest screen
// the program serves: a longer name is cut in the middle.
void FormResumen::AnchaNombres()
{
    QStringList textos{grid_->Texto(0, 0)};
    for (int f = 1; f <= int(resumen_.miembros.size()); ++f)
        textos << TextoCeldaResumen(resumen_, f, 0);
    int resto = 0;
    for (int c = 1; c < kColumnasResumen; ++c)
        resto += grid_->columnWidth(c);
    const QMargins margenes = layout()->contentsMargins();
    const int cabecera = grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0;
    const int libre = kAnchoPantallaMenor - kMarcoVentana - margenes.left() - margenes.right() - resto - cabecera
        - 2 * grid_->frameWidth() - grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int diseño = AnchoColumnaResumen(0);
    grid_->AnchoColumna(0, qMax(diseño, qMin(AnchoTextosVisible(*grid_, diseño, textos), libre * 15)));
    nombres_->changeSize(cabecera + grid_->columnWidth(0), 0, QSizePolicy::Fixed);
}

void FormResumen::MuestraTotales()
{
    const TotalesResumen t = TextosTotalesResumen(resumen_, m_.SignoMoneda);
    labelIn_->setText(t.ingresosGrupo);
    labelGa_->setText(t.gastosGrupo);
    labelSa_->setText(t.saldoGrupo);
    ColoresEtiquetaResumen(labelSa_, t.colorSaldoGrupo);
    labelIngresos_->setText(t.ingresos);
    labelGastos_->setText(t.gastos);
    labelSaldo_->setText(t.saldo);
    ColoresEtiquetaResumen(labelSaldo_, t.colorSaldo);
}

void FormResumen::Activa()
{
    if (calculos_ > 0 && SellosActuales() != sellos_)
        Resume(resumen_.tipo);
}

bool FormResumen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Activa();
    return QWidget::event(e);
}

// ------------------------------------------------------------ commands

void FormResumen::Exporta()
{
    ExportaHojaCalculo(this, HojaDelResumen(*grid_, int(resumen_.miembros.size()) + 1),
                       m_.RutaPrograma + QStringLiteral("Exportaciones"), QStringLiteral("Resumen de gastos e ingresos"));
}

// The printout sums the book afresh: what it prints, the window shows too.
void FormResumen::Imprime()
{
    ImprimeResumenCampaña(this, m_, resumen_.tipo);
    if (SellosActuales() != sellos_)
        Resume(resumen_.tipo);
    else
        MuestraTotales();
}
