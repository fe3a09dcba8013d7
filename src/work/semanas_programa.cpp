#include "work/semanas_programa.h"

#include "work/programa_semanal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr int kSemanasPorGrid = 26;
// The weeks a grid keeps in sight on a screen too short for all of them.
constexpr int kSemanasVisibles = 8;

// A row as high as a week box, so 26 rows fit on a small screen.
int AltoFilaSemana(QWidget* ventana)
{
    QLineEdit muestra(ventana);
    return muestra.sizeHint().height();
}

} // namespace

SemanasPrograma::SemanasPrograma(QWidget* ventana, const QStringList& cabecera, const std::vector<int>& anchos,
                                 std::function<QString(int semana, int columna)> textos,
                                 std::function<Rejilla::ColoresCelda(int semana, int columna)> colores)
{
    const int alto = AltoFilaSemana(ventana);
    for (int g = 0; g < 2; ++g) {
        auto* grid = new Rejilla(ventana);
        grid->setObjectName(QStringLiteral("GridLista%1").arg(g + 1));
        grid->EstableceColumnas(int(cabecera.size()));
        grid->EstableceFilas(kSemanasPorGrid + 1);
        for (int c = 0; c < cabecera.size(); ++c) {
            grid->EstableceTexto(0, c, cabecera[c]);
            grid->AnchoColumna(c, anchos[size_t(c)]);
            if (c >= 1)
                grid->AlineaColumna(c, Qt::AlignCenter);
        }
        grid->setColumnHidden(0, true);
        grid->verticalHeader()->setDefaultSectionSize(alto);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        int ancho = 2 * grid->frameWidth();
        for (int c = 1; c < cabecera.size(); ++c)
            ancho += grid->columnWidth(c);
        // All 26 weeks in sight where the screen has room; on a shorter one
        // the window narrows to it and the grids scroll, widened by their
        // scroll bar so that no column goes under it.
        const int fijo = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth();
        grid->setFixedWidth(ancho);
        grid->setMinimumHeight(fijo + kSemanasVisibles * alto);
        grid->setMaximumHeight(fijo + kSemanasPorGrid * alto);
        grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        QScrollBar* barra = grid->verticalScrollBar();
        QObject::connect(barra, &QScrollBar::rangeChanged, grid, [grid, ancho](int, int maximo) {
            grid->setFixedWidth(ancho + (maximo > 0 ? grid->verticalScrollBar()->sizeHint().width() : 0));
        });
        grid->EstableceTextos(kSemanasPorGrid, [g, textos](int fila, int columna) -> QString {
            const int semana = Semana(g, fila);
            const SemanaCalendario s = CalendarioSemana(semana);
            if (columna == 1)
                return s.primeraDelMes ? s.mes : QStringLiteral("=");
            if (columna == 2)
                return s.semana;
            return textos(semana, columna);
        }, colores ? Rejilla::ColoresDeCelda([g, colores](int fila, int columna) { return colores(Semana(g, fila), columna); })
                   : Rejilla::ColoresDeCelda());
        grids_[g] = grid;
    }
    // The two halves of the year scroll together, row beside row.
    for (int g = 0; g < 2; ++g)
        QObject::connect(grids_[g]->verticalScrollBar(), &QScrollBar::valueChanged,
                         grids_[1 - g]->verticalScrollBar(), &QScrollBar::setValue);
}

SemanasPrograma::~SemanasPrograma()
{
    for (Rejilla* grid : grids_)
        delete grid;
}

void SemanasPrograma::Coloca(int semana, int columna, QWidget* control)
{
    Rejilla* grid = grids_[semana / kSemanasPorGrid];
    const int fila = semana % kSemanasPorGrid;
    grid->setIndexWidget(grid->model()->index(fila, columna), control);
}

void SemanasPrograma::ColocaCentrado(int semana, int columna, QWidget* control)
{
    auto* celda = new QWidget(control->parentWidget());
    auto* centro = new QHBoxLayout(celda);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->addWidget(control, 0, Qt::AlignCenter);
    Coloca(semana, columna, celda);
}

void SemanasPrograma::Redibuja()
{
    for (Rejilla* g : grids_)
        g->viewport()->update();
}
