#pragma once
// The session: which holding and campaign are current, and the one way of
// changing them that the main window, the holding hub and the campaign window
// share. A change lets go of the old data first: every open hub clears its
// lists (and writes what it holds pending) while the old holding and campaign
// are still current, so nothing of theirs is written under the new ones;
// only then do the numbers change and the new files load. Then every open
// hub shows the new ones at once (RefrescaHubs).

class QWidget;
struct Modelo;

namespace Sesion {

// A window that keeps a holding's records opens only with a holding open
// (1 … the holdings current): with none it says so over `padre`, as the
// holding hub's sections do, and gives false.
bool ExigeExplotacion(const Modelo& m, QWidget* padre);
// The notice itself, for a window with a rule of its own.
void AvisaSinExplotacion(QWidget* padre);

// The current-number rules. A current holding outside 1 … the holdings
// becomes the last holding (0 when there is none); true when it changed.
bool AjustaExplotacionActual(Modelo& m);
// With a current holding, a current campaign outside 1 … its campaigns
// becomes its last campaign (0 when it has none); true when it changed.
bool AjustaCampañaActual(Modelo& m);

// The holding hub's rules, as the program keeps them. Its load makes
// holding 1 current when none is (even before there is any holding: a new
// campaign then asks for one first); its activation keeps the current
// holding within the holdings, and with just one holding makes it current.
// The general file is written when a rule applies.
void AjustaExplotacionAlCargarHub(Modelo& m);
void AjustaExplotacionAlActivarHub(Modelo& m);

// Holding `fila` was deleted from the holdings: a current holding after it
// takes its new number (the general file written). True when the deleted
// one was the current one, which the caller then replaces.
bool ExplotacionEliminada(Modelo& m, int fila);

// The open hubs let go of the holding's and the campaign's lists, then
// those tables are emptied.
void SueltaExplotacion(Modelo& m);
// The same for the campaign alone.
void SueltaCampaña(Modelo& m);

// Opens holding `h` (1 … the holdings): the old one let go, `h` current and
// its files read, its last campaign current (none when it has none), the
// general file written and that campaign's files read. Gives the number of
// the holding's campaigns.
int AbreExplotacion(Modelo& m, int h);

// No holding left open (the current one was deleted and none remains): the
// old one let go, the holding's suffix and path emptied, the general file
// written.
void CierraExplotacion(Modelo& m);

// Opens campaign `c` of the current holding: the old campaign let go, `c`
// current, the general file written and its files read.
void AbreCampaña(Modelo& m, int c);

// The current campaign's plots taken from the template ("Parcelas modelo")
// and written: what a campaign without plots starts with.
void IniciaCampañaDesdePlantilla(Modelo& m);

// Deletes the current campaign of the current holding: it is let go first,
// the later campaigns move up, the last one left becomes current, the
// campaign list and the general file are written, and the new current
// campaign's files read (or, with none left, the campaign closed). False
// when nothing was deleted: no current campaign, or a list of campaigns that
// could not be written, the campaign then loaded again as it was.
bool EliminaCampaña(Modelo& m);

// A campaign just added as number `c` of the current holding: the old
// campaign let go, `c` current, the campaign list and the general file
// written, and its plots started from the template.
void EmpiezaCampañaNueva(Modelo& m, int c);

} // namespace Sesion
