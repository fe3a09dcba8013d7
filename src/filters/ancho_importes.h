#pragma once
// The width of a grid column of amounts in the filter and summary windows.

#include <QStringList>

class QWidget;

// `twips`, or more when the grid's font needs it to show an amount of up to
// ten million ("-9.999.999,99") whole: a farm's yearly figures run into the
// hundreds of thousands, and a cut amount reads as another number.
int AnchoImporteVisible(const QWidget& grid, int twips);
// The same, and wide enough for each of `textos` too: the amounts a column
// shows, with the total under it, past ten million.
int AnchoImporteVisible(const QWidget& grid, int twips, const QStringList& textos);
// `twips`, or more when the grid's font needs it to show each of `textos`
// whole (a share of -100,00 in a narrow column).
int AnchoTextosVisible(const QWidget& grid, int twips, const QStringList& textos);
