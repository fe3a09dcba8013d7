#pragma once
// What the rest of the program uses of the cross-compliance records.

class QWidget;
struct Modelo;
struct Orden;

// The cross-compliance hub "FormGesCondicionalidad", made over the main
// window and loaded on the planting list; modeless, it deletes itself when
// closed.
QWidget* CreaFormGesCondicionalidad(Modelo& m, QWidget* principal);

// The integrated-production hub "FormGesPI", made over the main window and
// loaded on the phenological stages; modeless, it deletes itself when closed.
QWidget* CreaFormGesPI(Modelo& m, QWidget* principal);

// Grows the treatment orders by one empty row, the new last one; false when
// the table holds all the rows a file can. Sets no editor state.
bool DimensionaOrden(Modelo& m);

// The order editor "Emitir orden de tratamiento", shown modally over
// `padre` on the new last order as a new order, with `valores` (an order
// filled from a notebook treatment) written into the row and its controls
// as the program's values: the order is stored only when the user changes
// something and accepts. The caller sets EdicionOrden.Nuevo, grows the
// table (DimensionaOrden) and sets FilaOrden first.
void MuestraOrdenEmitida(Modelo& m, const Orden& valores, QWidget* padre);
