// The module of the charts (platform/graficos.h): the only code of the
// program that links Qt's chart library, loaded by the first chart made.

#include "platform/graficos.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

namespace {

QChart* ChartDe(QAbstractScrollArea* vista) { return static_cast<QChartView*>(vista)->chart(); }

QAbstractScrollArea* CreaVista(QWidget* padre)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* vista = new QChartView(chart, padre);
    vista->setRenderHint(QPainter::Antialiasing);
    return vista;
}

void Tarta(QAbstractScrollArea* vista, const QString& nombre, const std::vector<PorcionTarta>& porciones,
           const QFont& fuente)
{
    auto* serie = new QPieSeries;
    serie->setName(nombre);
    for (const PorcionTarta& p : porciones) {
        // A slice the chart refuses is not there to be labelled.
        QPieSlice* porcion = serie->append(p.nombre, p.valor);
        if (!porcion)
            continue;
        porcion->setLabel(p.etiqueta);
        porcion->setLabelVisible(true);
        porcion->setLabelPosition(QPieSlice::LabelOutside);
        porcion->setLabelFont(fuente);
    }
    QChart* chart = ChartDe(vista);
    chart->removeAllSeries();
    chart->addSeries(serie);
}

void Barras(QAbstractScrollArea* vista, const GraficoBarras& b)
{
    auto* series = new QBarSeries;
    for (const SerieBarras& s : b.series) {
        auto* conjunto = new QBarSet(s.nombre);
        conjunto->setColor(s.color);
        for (double v : s.valores)
            conjunto->append(v);
        series->append(conjunto);
    }
    QChart* chart = ChartDe(vista);
    chart->removeAllSeries();
    for (QAbstractAxis* eje : chart->axes())
        chart->removeAxis(eje);
    chart->addSeries(series);
    auto* ejeCategorias = new QBarCategoryAxis;
    ejeCategorias->append(b.categorias);
    ejeCategorias->setTitleText(b.tituloCategorias);
    ejeCategorias->setLabelsAngle(b.categoriasDeCanto ? -90 : 0);
    auto* ejeValores = new QValueAxis;
    ejeValores->setRange(0, b.maximo);
    ejeValores->setTickCount(6);
    ejeValores->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(ejeCategorias, Qt::AlignBottom);
    chart->addAxis(ejeValores, Qt::AlignLeft);
    series->attachAxis(ejeCategorias);
    series->attachAxis(ejeValores);
}

const ModuloGraficos kModuloGraficos{CreaVista, Tarta, Barras};

} // namespace

extern "C" Q_DECL_EXPORT const void* LabrantisModuloGraficos() { return &kModuloGraficos; }
