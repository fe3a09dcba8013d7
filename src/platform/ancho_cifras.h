#pragma once
// The width of a grid column of figures: an amount is never cut with "…"
// in a grid, as a cut amount reads as another number; its column takes the
// width its largest figure needs in the grid's font.

#include <QStringList>

class QWidget;

// `twips`, or more when the grid's font needs it to show each of `textos`
// whole within the margins of its cells (a share of -100,00 in a narrow
// column, the widest amounts of a column).
int AnchoTextosVisible(const QWidget& grid, int twips, const QStringList& textos);
// The same, and wide enough for an amount of up to ten million
// ("-9.999.999,99") too: a farm's yearly figures run into the hundreds of
// thousands.
int AnchoImporteVisible(const QWidget& grid, int twips);
int AnchoImporteVisible(const QWidget& grid, int twips, const QStringList& textos);

// The widest texts of a column of amounts in the "###,###.00" form
// (TextoImporte), found from its figures without writing each: the larger
// an amount's size, the longer its text, so the column's greatest and its
// least (most negative) value give them. A value that is not a number
// counts 0, as it shows.
class ExtremosImporte {
public:
    void Anota(double valor);
    // The texts of the greatest and the least value noted.
    QStringList Textos() const;

private:
    double mayor_ = 0;
    double menor_ = 0;
};
