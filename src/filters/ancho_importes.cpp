#include "filters/ancho_importes.h"

#include "base/textos.h"

#include <QStringList>
#include <QStyle>
#include <QWidget>

int AnchoImporteVisible(const QWidget& grid, int twips)
{
    return AnchoImporteVisible(grid, twips, {});
}

int AnchoImporteVisible(const QWidget& grid, int twips, const QStringList& textos)
{
    return AnchoTextosVisible(grid, twips, QStringList(textos) << TextoImporte(-9999999.99));
}

int AnchoTextosVisible(const QWidget& grid, int twips, const QStringList& textos)
{
    int texto = 0;
    for (const QString& t : textos)
        texto = qMax(texto, grid.fontMetrics().horizontalAdvance(t));
    // A cell's text stands inside the focus frame's margin on either side.
    const int margen = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return qMax(twips, (texto + 2 * margen + 2) * 15);
}
