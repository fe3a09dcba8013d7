// The register's monthly chart: drawn in the grid's place, with the period
// under it, the arrows that move it a year, the "Anual"/"Bianual" box and
// the legend whose colours the two series take.

#include "book/form_ges_gastos_ingresos.h"

#include "book/grafico_mensual.h"
#include "book/listado_libro.h"
#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/graficos.h"
#include "platform/imagen_fichero.h"
#include "platform/rejilla.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

QColor ColorGraficoIngresos()
{
    return VerdeListado();
}

QColor ColorGraficoGastos()
{
    return RojoListado();
}

// A legend entry: the colour's square ("Image2", "Image3") and its caption.
void LeyendaGrafico(QWidget* padre, QHBoxLayout* fila, const char* imagen, const char* etiqueta,
                    const QString& texto, const QColor& color)
{
    QPixmap cuadro(14, 14);
    cuadro.fill(color);
    auto* i = new QLabel(padre);
    i->setObjectName(QString::fromUtf8(imagen));
    i->setPixmap(cuadro);
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(etiqueta));
    fila->addWidget(i);
    fila->addWidget(l);
}

QPushButton* FlechaGrafico(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setFlat(true);
    b->setAutoDefault(false);
    b->setToolTip(ayuda);
    return b;
}

const QStringList& MesesGrafico()
{
    static const QStringList meses = {
        QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Abr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic")};
    return meses;
}

} // namespace

// The chart, hidden until the first drawing, in the grid's cell.
QAbstractScrollArea* FormGesGastosIngresos::CreaGrafico()
{
    grafico_ = CreaVistaGrafico(this);
    grafico_->setObjectName(QStringLiteral("Grafico"));
    grafico_->setToolTip(QStringLiteral("Pulse sobre el gráfico para volver a la lista"));
    grafico_->hide();
    grafico_->viewport()->installEventFilter(this);
    return grafico_;
}

// Under the chart: the arrows round the period, the legend and the box of
// "Anual" and "Bianual"; all of it shows with the box.
QWidget* FormGesGastosIngresos::CreaPieGrafico()
{
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    auto* fila = new QHBoxLayout(picture1_);
    fila->setContentsMargins(0, 0, 0, 0);
    flechaAtras_ = FlechaGrafico(picture1_, "FlechaAtras", QStringLiteral("◀"), QStringLiteral("Un año atrás"));
    flechaAdelante_ =
        FlechaGrafico(picture1_, "FlechaAdelante", QStringLiteral("▶"), QStringLiteral("Un año adelante"));
    periodo_ = new QLabel(picture1_);
    periodo_->setObjectName(QStringLiteral("Periodo"));
    fila->addStretch(1);
    fila->addWidget(flechaAtras_);
    fila->addWidget(periodo_);
    fila->addWidget(flechaAdelante_);
    fila->addStretch(1);
    LeyendaGrafico(picture1_, fila, "Image2", "Label1", QStringLiteral("Ingresos"), ColorGraficoIngresos());
    fila->addSpacing(8);
    LeyendaGrafico(picture1_, fila, "Image3", "Label7", QStringLiteral("Gastos"), ColorGraficoGastos());
    auto* periodos = new QGroupBox(picture1_);
    auto* opciones = new QHBoxLayout(periodos);
    optionAnual_ = new QRadioButton(QStringLiteral("Anual"), periodos);
    optionAnual_->setObjectName(QStringLiteral("OptionAnual"));
    optionAnual_->setChecked(true);
    optionBianual_ = new QRadioButton(QStringLiteral("Bianual"), periodos);
    optionBianual_->setObjectName(QStringLiteral("OptionBianual"));
    opciones->addWidget(optionAnual_);
    opciones->addWidget(optionBianual_);
    fila->addWidget(periodos);
    picture1_->hide();

    connect(optionAnual_, &QRadioButton::clicked, this, &FormGesGastosIngresos::DibujaGraficoMensual);
    connect(optionBianual_, &QRadioButton::clicked, this, &FormGesGastosIngresos::DibujaGraficoMensual);
    connect(flechaAtras_, &QPushButton::clicked, this, [this] {
        desfaseAño_ = qMax(0, desfaseAño_ - 1);
        DibujaGraficoMensual();
    });
    connect(flechaAdelante_, &QPushButton::clicked, this, [this] {
        desfaseAño_ = qMin(desfaseMaximo_, desfaseAño_ + 1);
        DibujaGraficoMensual();
    });
    return picture1_;
}

QDate FormGesGastosIngresos::Hoy() const
{
    return hoy_.isValid() ? hoy_ : QDate::currentDate();
}

void FormGesGastosIngresos::DibujaGraficoMensual()
{
    const int h = m_.ExplotacionActual;
    const int c = m_.CampañaActual;
    const double inicio = h >= 1 && c >= 1 && c <= m_.Campañas.Num(h)
                              ? m_.Campañas.filas[size_t(h)][size_t(c)].FechaInicioCampaña
                              : 0;
    // The chart's years count from the current campaign's start: without
    // one there is nothing to count from (a day 0 is no campaign's start).
    if (inicio <= 0) {
        Dialogo::Aviso(this, QStringLiteral("Para ver el gráfico debe haber una campaña actual con fecha de inicio"));
        return;
    }
    picture1_->show();
    grafico_->show();
    grafico_->raise();
    const QDate desde = FechaDeDiaOle(inicio);
    const QDate hoy = Hoy();
    desfaseMaximo_ = hoy.year() - desde.year();
    const int n = MesesDesdeInicioCampaña(desde, hoy);
    // A campaign that starts after this month leaves the chart as it was,
    // over the grid.
    if (n < 0)
        return;
    if (n > kMesesMaximosGrafico) {
        Dialogo::Aviso(this, QStringLiteral("Campaña excesiva"));
        return;
    }
    grid_->hide();
    MuestraGrafico(CalculaGrafico(m_, desde.year() + desfaseAño_, optionBianual_->isChecked(), filtros_.tipo,
                                  filtros_.campaña));
}

void FormGesGastosIngresos::MuestraGrafico(const DatosGrafico& d)
{
    periodo_->setText(d.periodo);
    GraficoBarras barras;
    barras.series = {{QStringLiteral("Gastos"), ColorGraficoGastos(), {}},
                     {QStringLiteral("Ingresos"), ColorGraficoIngresos(), {}}};
    for (int s = 0; s < d.meses; ++s) {
        barras.series[0].valores.push_back(d.gastos[size_t(s)]);
        barras.series[1].valores.push_back(d.ingresos[size_t(s)]);
        // Months repeat in the two-year chart: the category axis keeps the
        // labels apart by a trailing blank on the second year's.
        const QString mes = MesesGrafico()[s % 12];
        barras.categorias << (s < 12 ? mes : mes + QLatin1Char(' '));
    }
    barras.tituloCategorias = d.tituloEje;
    // Twenty-four months side by side leave too little room for a level
    // name on a small screen: they stand upright.
    barras.categoriasDeCanto = d.meses > 12;
    barras.maximo = d.maximo;
    PonBarras(grafico_, barras);
    grafico_->show();
    grafico_->raise();
    HabilitaBotones();
}

// Every listing, summary, sorted view and export shows the grid again.
void FormGesGastosIngresos::OcultaGrafico()
{
    if (picture1_)
        picture1_->hide();
    if (grafico_)
        grafico_->hide();
    grid_->show();
    HabilitaBotones();
}

bool FormGesGastosIngresos::eventFilter(QObject* o, QEvent* e)
{
    // A click on the chart returns to the grid; the period box stays.
    if (grafico_ && o == grafico_->viewport() && e->type() == QEvent::MouseButtonPress) {
        OcultaGrafico();
        picture1_->show();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// The print button while the chart shows: the window as it looks, saved in
// the program folder as a bitmap and as a JPEG made from it. Success is
// told only once both files are there.
void FormGesGastosIngresos::GuardaImagenGrafico()
{
    const QDate hoy = Hoy();
    const QString nombre = QStringLiteral("Gráfico Gastos - ingresos") + NumeroConBlanco(hoy.day()) + QLatin1Char('-')
                           + NumeroConBlanco(hoy.month()) + QLatin1Char('-') + NumeroConBlanco(hoy.year());
    const QString bmp = m_.RutaPrograma + nombre + QStringLiteral(".bmp");
    const QString jpg = m_.RutaPrograma + nombre + QStringLiteral(".jpg");
    const bool guardada = GuardaImagen(grab().toImage(), bmp, "BMP") && GuardaImagen(CargaImagen(bmp), jpg, "JPG", 100)
                          && QFileInfo::exists(bmp) && QFileInfo::exists(jpg);
    if (!guardada) {
        Dialogo::Aviso(this, QStringLiteral("No se pudo guardar la imagen del gráfico en la carpeta del programa: ")
                                 + m_.RutaPrograma);
        return;
    }
    Dialogo::Mensaje(this,
                     QStringLiteral("La pantalla se guardó como archivo de imagen en la carpeta del programa con el "
                                    "nombre: ")
                         + nombre + QStringLiteral(".jpg"),
                     Dialogo::kTituloPrograma, Dialogo::Icono::Informacion);
}

// Shown, not merely meant to show: the window itself may still be hidden.
bool FormGesGastosIngresos::GraficoVisible() const
{
    return grafico_ && !grafico_->isHidden();
}
