#include "platform/ancho_cifras.h"

#include "base/textos.h"
#include "platform/rejilla.h"

#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <cmath>

int AnchoTextosVisible(const QWidget& grid, int twips, const QStringList& textos)
{
    int texto = 0;
    for (const QString& t : textos)
        texto = qMax(texto, grid.fontMetrics().horizontalAdvance(t));
    // A cell's text stands inside the focus frame's margin on either side.
    const int margen = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return qMax(twips, (texto + 2 * margen + 2) * 15);
}

int AnchoImporteVisible(const QWidget& grid, int twips)
{
    return AnchoImporteVisible(grid, twips, {});
}

int AnchoImporteVisible(const QWidget& grid, int twips, const QStringList& textos)
{
    return AnchoTextosVisible(grid, twips, QStringList(textos) << TextoImporte(-9999999.99));
}

void EnsanchaCifrasLeidas(Rejilla& grid, int columna, int twips, int filas)
{
    QStringList textos;
    for (int fila = 1; fila <= filas; ++fila)
        textos << grid.Texto(fila, columna);
    grid.AnchoColumna(columna, AnchoTextosVisible(grid, twips, textos));
}

void ExtremosImporte::Anota(double valor)
{
    if (!std::isfinite(valor))
        return;
    mayor_ = qMax(mayor_, valor);
    menor_ = qMin(menor_, valor);
}

QStringList ExtremosImporte::Textos() const
{
    return {TextoImporte(mayor_), TextoImporte(menor_)};
}

QStringList ExtremosImporte::TextosNumero() const
{
    return {TextoNumero(float(mayor_)), TextoNumero(float(menor_))};
}
