#pragma once
// The width of a grid column of amounts in the filter and summary windows.

class QWidget;

// `twips`, or more when the grid's font needs it to show an amount of up to
// ten million ("-9.999.999,99") whole: a farm's yearly figures run into the
// hundreds of thousands, and a cut amount reads as another number.
int AnchoImporteVisible(const QWidget& grid, int twips);
