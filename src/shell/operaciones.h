#pragma once
// The operations history: a plain-text day-by-day account of the current
// campaign, rewritten after every stored entry, and the campaign's history
// index stored alongside it.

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

// Writes the document (plain UTF-8 text, replaced atomically) and then the
// history index "Historial " as it is in memory. With no holding or campaign
// selected nothing is written and true is returned. A failed write is reported
// through m.AvisoErrorGrabacion and gives false; the other file is still
// written.
bool GrabaOperaciones(Modelo& m);
