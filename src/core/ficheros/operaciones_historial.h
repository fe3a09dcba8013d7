#pragma once
// "Operaciones " (the exclusion marks of the crop cost sheet) and "Historial "
// (the campaign history index).

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

#include <optional>
#include <vector>

struct Modelo;

// The exclusion marks of the crop cost sheet: one list of -1 (excluded) / 0
// (included) marks per list of the sheet, indexed by the 1-based row in that
// list. A mark belongs to a position, not to an entry: rows added or removed
// before it shift it onto another entry.
//
// The model holds one set, flat, as the windows name it (m.ExcluidoGastoGeneralOperacion[k]);
// while the cost sheet is open, the model also keeps the marks as they are
// stored (MarcasGuardadas), which the sheet puts back when it is left
// without saving.
struct Operacion {
    // Rows of each list when the marks were stored.
    qint16 NumGastosGeneralesOperacion = 0;
    qint16 NumGastosComunesOperacion = 0;
    qint16 NumGastosCultivoOperacion = 0;
    Tabla<qint16> ExcluidoGastoGeneralOperacion;
    Tabla<qint16> ExcluidoGastoComunOperacion;
    Tabla<qint16> ExcluidoGastoCultivoOperacion;
};

// The room of the three mark lists: the book's entries for the general and
// the common list; for the crop-operation list the rows of the ten notebook
// tables it is built from (tillage, treatments, analyses, fertiliser
// applications, irrigations, harvests, planting, structural elements,
// stubble, work reports).
struct CapacidadOperacion {
    int GastosGenerales = 0;
    int GastosComunes = 0;
    int GastosCultivo = 0;
};
CapacidadOperacion CapacidadMarcasOperacion(const Modelo& m);

// Resizes the three lists to their room as the tables now stand, keeping the
// marks that still fit and leaving new rows included.
void DimensionaMarcasOperacion(Modelo& m);

// The marks belong to entries: the general and the common list's to the book
// entry at that position, the crop-operation list's to the notebook row at
// that position across the ten tables in the list's order. A mark follows
// its entry when rows are added or removed before it, through the two calls
// below; entries added at the end of the book move nothing.

// The ten notebook tables of the crop-operation list, in its order.
enum class TablaCuaderno { Labores, Tratamientos, Analisis, Abonados, Riegos, Cosechas, Plantaciones,
                           Estructurales, Rastrojos, Partes };
constexpr int kTablasCuaderno = 10;
// The rows of one of them, and the mark position of its row 0 (the rows of
// the tables before it): row r of the table has mark position that + r.
int FilasTablaCuaderno(const Modelo& m, TablaCuaderno t);
int InicioMarcasCuaderno(const Modelo& m, TablaCuaderno t);

// Every count set to its list's room (CapacidadMarcasOperacion) and the
// lists sized to it, as the marks are written.
void AjustaCuentasMarcas(Modelo& m);
// AjustaCuentasMarcas, then "Operaciones " of the loaded campaign written.
bool GrabaMarcasOperacion(Modelo& m);

// A row of table `tabla` (any table of the model) was added at `fila`
// (`cambio` 1) or removed from it (-1); nothing for a table outside the ten.
// The crop-operation marks from that position on move with their rows, and
// the loaded campaign's file is rewritten when a set mark moved. While the
// cost sheet is open the stored marks move too, and they are what the file
// takes: a mark set on the sheet and not kept is not stored by the move.
// False when that write failed.
bool MarcasTrasCambioCuaderno(Modelo& m, const void* tabla, int fila, int cambio);

// Book entries were removed at rows `filas` (ascending, as they were before
// the removal). The general and common marks of every campaign of the
// holding move with their entries: the loaded campaign's in memory, the
// others' in their files; a file is rewritten when a set mark moved (for
// the loaded campaign, with the cost sheet open, its stored marks, as
// above). False when a write failed.
bool MarcasTrasQuitarApuntes(Modelo& m, const std::vector<int>& filas);

// One entry of the history index: a dated row of the book or of a notebook or
// compliance table.
struct Historial {
    double FechaHistorial = 0;
    // The row's number in its own table; for a book entry its NumeroApunte.
    qint16 IndiceHistorial = 0;
    // The kind word of the source table: "GI", "Laboreo", "Tratamientos", ...
    QString TipoHistorial;
};

struct DatosOperacionesHistorial : Operacion {
    Tabla<Historial> Historiales;
    // While the crop cost sheet is open: the marks as the loaded campaign's
    // file holds them, its own changes not yet kept.
    std::optional<Operacion> MarcasGuardadas;
};

// Campaign files: RutaExplotacion + word + SufijoCampaña.
//
// "Operaciones " is read last in a campaign load: its lists are sized by the
// tables in memory, not by the counts in the file. Marks beyond a list's room
// are skipped, so the later lists stay in step, and the counts are kept within
// the room. A missing file leaves the marks as they were.
void LeeFicheroOperaciones(Modelo& m);
bool GrabaFicheroOperaciones(Modelo& m);
void LeeFicheroHistorial(Modelo& m);
bool GrabaFicheroHistorial(Modelo& m);
