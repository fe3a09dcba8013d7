#pragma once
// The charts: the main window's expense/income pie and the book's monthly
// bars. Qt's chart library (and the OpenGL libraries it brings) is loaded
// with the module that draws them, "liblabrantis_graficos.so" beside the
// program, the first time a chart is made, not at every start.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractScrollArea;
class QWidget;

// One slice of a pie: its value and the label shown outside it.
struct PorcionTarta {
    QString nombre;
    double valor = 0;
    QString etiqueta;
};

// One set of bars, a value per category.
struct SerieBarras {
    QString nombre;
    QColor color;
    std::vector<double> valores;
};

// A chart with both axes: the categories along the bottom (their labels
// upright when `categoriasDeCanto`), the values from 0 to `maximo` on the
// left in six ticks without decimals.
struct GraficoBarras {
    std::vector<SerieBarras> series;
    QStringList categorias;
    QString tituloCategorias;
    bool categoriasDeCanto = false;
    double maximo = 0;
};

// An empty chart view in `padre`, its legend hidden and drawn antialiased;
// without the module, a plain empty area of the same kind.
QAbstractScrollArea* CreaVistaGrafico(QWidget* padre);

// The view's chart becomes a pie named `nombre` with these slices, their
// labels outside in `fuente`; what it showed before goes. A slice the chart
// refuses (a value it cannot draw) is left out.
void PonTarta(QAbstractScrollArea* vista, const QString& nombre, const std::vector<PorcionTarta>& porciones,
              const QFont& fuente);

// The view's chart becomes these bars, replacing its series and axes.
void PonBarras(QAbstractScrollArea* vista, const GraficoBarras& barras);

// What the module offers, through the one function it exports
// (kEntradaModuloGraficos, answering a const ModuloGraficos*).
struct ModuloGraficos {
    QAbstractScrollArea* (*CreaVista)(QWidget* padre);
    void (*PonTarta)(QAbstractScrollArea* vista, const QString& nombre, const std::vector<PorcionTarta>& porciones,
                     const QFont& fuente);
    void (*PonBarras)(QAbstractScrollArea* vista, const GraficoBarras& barras);
};
inline constexpr const char* kEntradaModuloGraficos = "LabrantisModuloGraficos";
