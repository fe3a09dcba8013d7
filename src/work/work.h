#pragma once
// What the rest of the program uses of the work reports and their lists of
// operations.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QString;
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
// row number, so a place added (always as the last row) or removed
// rewrites the files: a sector of the current campaign that campaign's
// file; a farm of the holding every campaign's file of the holding, each
// laid out by its own campaign's sectors. A file that does not match the
// numbers before the change is left as it is.
//
// A change of places: the current campaign's sectors and the holding's
// farms as stored before it, the rows each loses (numbered as before) and
// the empty rows it gains after its last.
struct CambioLugares {
    int parcelas = 0;
    int fincas = 0;
    std::vector<int> parcelasQuitadas;
    int parcelasAñadidas = 0;
    std::vector<int> fincasQuitadas;
    int fincasAñadidas = 0;

    // A sector or a farm added, its row already the last in memory.
    static CambioLugares ParcelaNueva(const Modelo& m);
    static CambioLugares FincaNueva(const Modelo& m);
    // Before the change: sector `fila` removed with the farms `fincas` it
    // leaves without members; farm `fila` removed; the first `guardadas`
    // farms removed (all those stored).
    static CambioLugares ParcelaQuitada(const Modelo& m, int fila, std::vector<int> fincas);
    static CambioLugares FincaQuitada(const Modelo& m, int fila);
    static CambioLugares FincasQuitadas(const Modelo& m, int guardadas);
};

// The files a change of places rewrites, in two steps so that nothing is
// stored before the long one ends: at the sectors' row limit a file is
// hundreds of megabytes. Prepara writes each file anew beside the old one;
// Coloca puts them in place once the table's own file holds the change.
// Dropped before Coloca, they leave every file as it was.
class ProgramacionRehecha {
public:
    ProgramacionRehecha(Modelo& m, const CambioLugares& cambio);
    ~ProgramacionRehecha();
    ProgramacionRehecha(const ProgramacionRehecha&) = delete;
    ProgramacionRehecha& operator=(const ProgramacionRehecha&) = delete;

    // Prepara on a thread of its own with the progress dialog "Guardando la
    // programación..." over `padre` past a second: false when the user
    // cancelled it, nothing then kept.
    bool PreparaConProgreso(QWidget* padre);
    // The same here, told of each `n` places of one week walked (stopped
    // when `avance` gives false).
    bool Prepara(const std::function<bool(int n)>& avance = {});
    // Each file prepared put in place. A file that could not be written
    // anew or put in place is told as any failed write (the old one stays
    // whole): false then.
    bool Coloca();

private:
    struct Fichero;
    void Añade(const QString& ruta, int parcelas, bool conParcelas, const CambioLugares& cambio);

    Modelo& m_;
    std::vector<std::unique_ptr<Fichero>> ficheros_;
};

// The same without a dialog, once the table in memory has changed (its
// file written or not): the change prepared and put in place at once.
void ProgramacionParcelaAñadida(Modelo& m);
void ProgramacionParcelaEliminada(Modelo& m, int fila);
void ProgramacionFincaAñadida(Modelo& m);
void ProgramacionFincaEliminada(Modelo& m, int fila);
// Every farm removed; `antes` were stored.
void ProgramacionFincasVaciadas(Modelo& m, int antes);
