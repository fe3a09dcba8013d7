#pragma once
// The history index's order over its entries' dates: ascending date, entries
// of an equal date in the reverse of their places, as the program's exchange
// sort leaves them.

#include "base/paginas_grandes.h"

#include <QtGlobal>

#include <vector>

// An entry's date, and what its maker finds the entry by: the sort carries
// the two together, so that what is made from its result reads it in order.
// Some 8 MB at the row limits, hence the 2 MiB pages.
struct FechaHistorial {
    double fecha = 0;
    quint32 entrada = 0;
};
using FechasHistorial = std::vector<FechaHistorial, AsignadorPaginasGrandes<FechaHistorial>>;

// Puts `fechas`, given in their entries' first order, in that order; -0 is
// the same day as 0.
void OrdenaFechasHistorial(FechasHistorial& fechas);
