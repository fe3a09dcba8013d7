#include "platform/capa_fluida.h"

#include <QWidget>

CapaFluida::CapaFluida(QWidget* padre, int espacio) : QLayout(padre), espacio_(espacio) {}

CapaFluida::~CapaFluida()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CapaFluida::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int CapaFluida::count() const
{
    return int(items_.size());
}

QLayoutItem* CapaFluida::itemAt(int indice) const
{
    return items_.value(indice);
}

QLayoutItem* CapaFluida::takeAt(int indice)
{
    return indice >= 0 && indice < items_.size() ? items_.takeAt(indice) : nullptr;
}

Qt::Orientations CapaFluida::expandingDirections() const
{
    return {};
}

bool CapaFluida::hasHeightForWidth() const
{
    return true;
}

int CapaFluida::heightForWidth(int ancho) const
{
    return Dispone(QRect(0, 0, ancho, 0), false);
}

QSize CapaFluida::minimumSize() const
{
    // The widest control on a row of its own.
    QSize minimo;
    for (const QLayoutItem* item : items_)
        minimo = minimo.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return minimo + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CapaFluida::sizeHint() const
{
    // All in one row.
    int ancho = 0;
    int alto = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        ancho += (ancho > 0 ? espacio_ : 0) + item->sizeHint().width();
        alto = qMax(alto, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {ancho + m.left() + m.right(), alto + m.top() + m.bottom()};
}

void CapaFluida::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    Dispone(r, true);
}

int CapaFluida::Dispone(const QRect& r, bool coloca) const
{
    const QRect area = r.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int altoFila = 0;
    // Each row's items, placed once the row's height is known, so that a
    // lower control stands centred on its row.
    QList<QLayoutItem*> fila;
    // The room a row leaves goes to its controls that grow sideways (a text
    // box), shared evenly.
    const auto cierraFila = [&] {
        int usado = -espacio_;
        int crecen = 0;
        for (QLayoutItem* item : fila) {
            usado += qMin(item->sizeHint().width(), area.width()) + espacio_;
            if (item->expandingDirections() & Qt::Horizontal)
                ++crecen;
        }
        const int sobra = qMax(0, area.width() - usado);
        int xf = area.x();
        for (QLayoutItem* item : fila) {
            QSize s = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
            if (crecen > 0 && (item->expandingDirections() & Qt::Horizontal))
                s.rwidth() += sobra / crecen;
            if (coloca)
                item->setGeometry(QRect(QPoint(xf, y + (altoFila - s.height()) / 2), s));
            xf += s.width() + espacio_;
        }
        fila.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const int ancho = qMin(item->sizeHint().width(), area.width());
        if (!fila.isEmpty() && x + ancho > area.right() + 1) {
            cierraFila();
            y += altoFila + espacio_;
            x = area.x();
            altoFila = 0;
        }
        fila << item;
        x += ancho + espacio_;
        altoFila = qMax(altoFila, item->sizeHint().height());
    }
    cierraFila();
    const QMargins m = contentsMargins();
    return y + altoFila - r.y() + m.bottom();
}
