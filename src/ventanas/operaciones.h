#pragma once
// The operations history: a plain-text day-by-day account of the current
// campaign, rewritten after every stored entry, and the campaign's history
// index stored alongside it.

#include "ventanas/servicios.h"

#include <QString>

#include <functional>

struct Modelo;

// Where the document's bytes go, piece by piece in order; false when a piece
// could not be taken.
using VuelcaBytes = std::function<bool(const char*, qsizetype)>;

// The account of the current holding and campaign as the document holds it
// (UTF-8), listing the dated rows from the campaign's start day to `hoy` (an
// OLE day number), both included, handed to `vuelca` piece by piece.
// Nothing when no holding or no campaign is selected. False when `vuelca`
// failed.
bool EscribeOperaciones(const Modelo& m, double hoy, const VuelcaBytes& vuelca);

// The document's path: the program folder + "Operaciones " + the campaign
// suffix without its ".Cam" ending + ".rtf".
QString RutaOperaciones(const Modelo& m);
