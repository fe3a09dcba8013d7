#pragma once
// What the other folders may call of the holding: the hub the main window
// opens, the editors that their "+" buttons open and the crop plan.
// Everything else in src/holding is the holding's own.

class QWidget;
struct Modelo;

// The holding hub over the main window `principal`, loaded on the section
// in m.Seccion and not yet shown.
QWidget* CreaExplotacion(Modelo& m, QWidget* principal);

// A "+" button of another window: grows the table, opens the editor modally
// on the new row with caller number `origen`, and the editor refills the
// caller's list (each editor's table of callers says which list a number
// names). A new row left without changes is dropped. False when the table
// cannot take another row (after saying so where the program does).
bool AbreParcelaNueva(Modelo& m, int origen, QWidget* padre);   // OrigenParcela 1 … 18
bool AbreFincaNueva(Modelo& m, int origen, QWidget* padre);     // OrigenFinca 1 … 16
bool AbreMaquinaNueva(Modelo& m, int origen, QWidget* padre);   // OrigenMaquinaria 1 … 5
bool AbreAsesorNuevo(Modelo& m, int origen, QWidget* padre);    // advisers and applicators, 1 … 5
bool AbreCultivoNuevo(Modelo& m, int origen, QWidget* padre);   // the crop master, 1, 3, 9, 11
bool AbrePersonaNueva(Modelo& m, int origen, QWidget* padre);  // the staff editor, 1 the work reports

// Shows the plot editor on plot `fila` (the irrigation cost calculator, to
// enter a plot's flow); a row that does not exist opens nothing.
void AbreParcela(Modelo& m, int fila, QWidget* padre);

// Opens the crop plan modally. A "+" button of an entry window passes its
// caller number (1 … 16), whose crop list "Salir" refills; 0 (the main
// window) leaves the number of the last caller in force.
void AbreCultivosCampaña(Modelo& m, int origen, QWidget* padre);
