#pragma once
// The width of a grid column of figures: an amount is never cut with "…"
// in a grid, as a cut amount reads as another number; its column takes the
// width its largest figure needs in the grid's font.

#include <QStringList>

class QWidget;
class Rejilla;

// `twips`, or more when the grid's font needs it to show each of `textos`
// whole within the margins of its cells (a share of -100,00 in a narrow
// column, the widest amounts of a column).
int AnchoTextosVisible(const QWidget& grid, int twips, const QStringList& textos);
// The same, and wide enough for an amount of up to ten million
// ("-9.999.999,99") too: a farm's yearly figures run into the hundreds of
// thousands.
int AnchoImporteVisible(const QWidget& grid, int twips);
int AnchoImporteVisible(const QWidget& grid, int twips, const QStringList& textos);

// Column `columna` of `grid` as wide as `twips` (its own width), or as the
// widest text its rows 1 … `filas` show needs, each read as it shows: for a
// short list, an invoice's lines (51 at most), whose every figure is cheap
// to write. A long list finds its widest figures from its values instead
// (ExtremosImporte).
void EnsanchaCifrasLeidas(Rejilla& grid, int columna, int twips, int filas);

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
    // The same in the program's number form (TextoNumero, seven figures),
    // for a column of figures to the cent that shows them so (a store's
    // stock and prices): below ten million such a figure takes nine
    // characters at most, which its column's own width holds, and from ten
    // million on the exponent's form, which the greatest and the least give.
    QStringList TextosNumero() const;

private:
    double mayor_ = 0;
    double menor_ = 0;
};
