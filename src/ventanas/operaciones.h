#pragma once
// The operations history: a plain-text day-by-day account of the current
// campaign, rewritten after every stored entry, and the campaign's history
// index stored alongside it.

#include "ventanas/servicios.h"

#include <QString>

struct Modelo;

// The account's text for the current holding and campaign, listing the dated
// rows from the campaign's start day to `hoy` (an OLE day number), both
// included. Empty when no holding or no campaign is selected.
QString TextoOperaciones(const Modelo& m, double hoy);
// The same up to today.
QString TextoOperaciones(const Modelo& m);

// The document's path: the program folder + "Operaciones " + the campaign
// suffix without its ".Cam" ending + ".rtf".
QString RutaOperaciones(const Modelo& m);

