#pragma once
// The lists of the stores window: the movements of a store, its stock by
// product and by category, each over the same seven columns, texts and
// colours made when a row is shown.

#include "invoices/almacen_movimientos.h"

#include <QString>

class Rejilla;
struct Modelo;

// What the list grid shows.
enum class ListadoAlmacen { Movimientos, PorProducto, PorCategoria };

// Clears the grid's texts and colours (not its rows) and writes the seven
// columns' titles, widths and alignments.
void PreparaGridAlmacen(Rejilla& g);

// One row per movement of store `a`, the amount green for an entry and red
// for an exit; the product column widened for a long name (above 4700
// twips on the raw-material store, 5600 on the harvest store). The grid
// grows to the movements, then shows its last row.
void RellenaMovimientosAlmacen(Rejilla& g, const Modelo& m, TipoAlmacen a);

// One row per product or category with stock; the value green. The grid
// keeps its rows; those past the list show nothing.
void RellenaExistenciasAlmacen(Rejilla& g, const Modelo& m, TipoAlmacen a, bool porCategoria);

// "Importe total = " and the store's value, "###,###.00", and the currency.
QString TextoSaldoAlmacen(const Modelo& m, TipoAlmacen a);
