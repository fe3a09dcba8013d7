#pragma once
// What the rest of the program uses of the work reports and their lists of
// operations.

#include <optional>

class QWidget;
struct Modelo;

// The groups of operations' editor "FormGruposOperaciones", modal. The
// caller number names the list its exit refills (1: the work-report window's
// groups, 2: the operations editor's); without one it keeps the last given.
void AbreGruposOperaciones(Modelo& m, QWidget* padre, std::optional<int> origen = std::nullopt);

// The operations' editor "FormGesOperaciones", modal; caller 1 (the
// work-report window) has its operation list refilled on Aceptar.
void AbreOperacionesTrabajo(Modelo& m, QWidget* padre, int origen = 0);

// The work-report editor "FormGesPartes", modal, on what the report table's
// edit state asks for (Nuevo on the new last row, Copiando too for a copy of
// report Seleccion, Editando on report Seleccion). On closing the state is
// cleared and the selection is 0.
void AbreEditorPartes(Modelo& m, QWidget* padre);

// The weekly programmes "FormProgramacionRiegos" and
// "FormProgramacionAbonado", modal over `padre`, on sector `fila` of the
// campaign's plots or, with `finca`, on farm `fila` of the holding's farms.
// Each reads the campaign's "Programacion " when it opens (a read the user
// cancels opens nothing) and stores what changed when it closes.
void AbreProgramacionRiegos(Modelo& m, bool finca, int fila, QWidget* padre);
void AbreProgramacionAbonado(Modelo& m, bool finca, int fila, QWidget* padre);

// The work-report printing window "FormGesImprimirPartes", modal, for the
// list layout in ModoListado (1 grouped, 2 the information report, 3 the
// group chosen in the notebook) and the report selected there. Made as the
// notebook's printouts are called.
void AbreImprimirPartes(QWidget* padre, Modelo& m);

// "Programacion " holds no counts: its programmes belong to their places by
// row number. These keep the files in step when a place is added (always as
// the last row) or removed, once the table in memory has changed: a sector
// of the current campaign rewrites that campaign's file; a farm of the
// holding rewrites every campaign's file of the holding, each laid out by
// its own campaign's sectors. A file that does not match the numbers before
// the change is left as it is.
void ProgramacionParcelaAñadida(Modelo& m);
void ProgramacionParcelaEliminada(Modelo& m, int fila);
void ProgramacionFincaAñadida(Modelo& m);
void ProgramacionFincaEliminada(Modelo& m, int fila);
// Every farm removed; `antes` were stored.
void ProgramacionFincasVaciadas(Modelo& m, int antes);
