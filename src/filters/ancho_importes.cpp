#include "filters/ancho_importes.h"

#include "base/textos.h"

#include <QStyle>
#include <QWidget>

int AnchoImporteVisible(const QWidget& grid, int twips)
{
    // A cell's text stands inside the focus frame's margin on either side.
    const int margen = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int pixeles = grid.fontMetrics().horizontalAdvance(TextoImporte(-9999999.99)) + 2 * margen + 2;
    return qMax(twips, pixeles * 15);
}
