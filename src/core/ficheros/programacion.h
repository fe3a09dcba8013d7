#pragma once
// "Programacion ": weekly irrigation and fertiliser programmes.

#include "core/estado.h"
#include "core/tabla.h"
#include "core/texto.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

struct Modelo;

// One week of the irrigation programme of a sector.
struct ProgramaRiegoParcela {
    qint16 HorasParcelaProgramaRiego = 0;     // length of one irrigation
    qint16 MinutosParcelaProgramaRiego = 0;
    float VolumenParcelaProgramaRiego = 0;    // m3 of the week
    float LitrosParcelaProgramaRiego = 0;     // litres per m2
    qint16 TerminadoParcelaProgramaRiego = 0;
    qint16 RiegosParcelaProgramaRiego = 0;    // irrigations in the week
};

// One week of the irrigation programme of a farm.
struct ProgramaRiegoFinca {
    qint16 HorasFincaProgramaRiego = 0;
    qint16 MinutosFincaProgramaRiego = 0;
    float VolumenFincaProgramaRiego = 0;
    float LitrosFincaProgramaRiego = 0;
    qint16 TerminadoFincaProgramaRiego = 0;
    qint16 RiegosFincaProgramaRiego = 0;
};

constexpr int MaxAbonosProgramaAbonado = 10;

// One week of the fertiliser programme of a sector: up to ten fertilisers,
// of which the first NumAbonos slots are in use; the other slots keep what
// they hold and are stored all the same. The window reads the programmes of
// every place of the campaign, 53 weeks of eleven names each, mostly empty:
// the names are TextoFila, a third of a QString's size.
struct ProgramaAbonadoParcela {
    qint16 NumAbonosParcelaProgramaAbonado = 0;
    float NitrogenoParcelaProgramaAbonado = 0;   // units of N
    float FosforoParcelaProgramaAbonado = 0;     // P2O5
    float PotasioParcelaProgramaAbonado = 0;     // K2O
    float CosteParcelaProgramaAbonado = 0;
    qint16 TerminadoParcelaProgramaAbonado = 0;
    qint16 ProgramadoParcelaProgramaAbonado = 0;
    std::array<TextoFila, MaxAbonosProgramaAbonado + 1> AbonoParcelaProgramaAbonado{};   // slots 1..10, 0 spare
    std::array<float, MaxAbonosProgramaAbonado + 1> KilosParcelaProgramaAbonado{};
    float AzufreParcelaProgramaAbonado = 0;      // S
    float CalcioParcelaProgramaAbonado = 0;      // CaO
    float MagnesioParcelaProgramaAbonado = 0;    // MgO
};

// One week of the fertiliser programme of a farm.
struct ProgramaAbonadoFinca {
    qint16 NumAbonosFincaProgramaAbonado = 0;
    float NitrogenoFincaProgramaAbonado = 0;
    float FosforoFincaProgramaAbonado = 0;
    float PotasioFincaProgramaAbonado = 0;
    float CosteFincaProgramaAbonado = 0;
    qint16 TerminadoFincaProgramaAbonado = 0;
    qint16 ProgramadoFincaProgramaAbonado = 0;
    std::array<TextoFila, MaxAbonosProgramaAbonado + 1> AbonoFincaProgramaAbonado{};
    std::array<float, MaxAbonosProgramaAbonado + 1> KilosFincaProgramaAbonado{};
    float AzufreFincaProgramaAbonado = 0;
    float CalcioFincaProgramaAbonado = 0;
    float MagnesioFincaProgramaAbonado = 0;
};

// Both programmes have 52 weeks, numbered differently: irrigation weeks 0..51,
// fertiliser weeks 1..52 (element 0 of the fertiliser weeks is spare).
constexpr int PrimeraSemanaRiego = 0;
constexpr int UltimaSemanaRiego = 51;
constexpr int PrimeraSemanaAbonado = 1;
constexpr int UltimaSemanaAbonado = 52;

// Both programmes of one sector.
struct ProgramaParcela {
    std::array<ProgramaRiegoParcela, UltimaSemanaRiego + 1> ProgramaRiego{};
    std::array<ProgramaAbonadoParcela, UltimaSemanaAbonado + 1> ProgramaAbonado{};
};

// Both programmes of one farm.
struct ProgramaFinca {
    std::array<ProgramaRiegoFinca, UltimaSemanaRiego + 1> ProgramaRiego{};
    std::array<ProgramaAbonadoFinca, UltimaSemanaAbonado + 1> ProgramaAbonado{};
};

// A programme belongs to its place by row number: row k of ProgramasParcelas
// is sector k of the campaign plots, row k of ProgramasFincas farm k of the
// holding. They are filled only while a programme window needs them.
struct DatosProgramacion {
    Tabla<ProgramaParcela> ProgramasParcelas;
    Tabla<ProgramaFinca> ProgramasFincas;

    // What the programme windows are opened on: 1 a sector, 2 a farm.
    qint16 ModoProgramaRiego = 0;
    qint16 ModoProgramaAbonado = 0;
    // The fertiliser week last clicked (1..52), kept from one opening of the
    // fertiliser programme to the next; 0 until a week is clicked.
    int SemanaProgramaAbonado = 0;
};

// "Programacion " of the current campaign (holding folder, campaign suffix).
// The file holds no counts: it is laid out by the numbers of campaign plots
// and holding farms in memory when it is written and when it is read. The
// reader first sizes both tables to those numbers, keeping their rows; a
// missing file changes nothing. The writer writes every week of every place,
// as an empty programme where the tables do not reach yet.
void LeeFicheroProgramacion(Modelo& m);
bool GrabaFicheroProgramacion(Modelo& m);

// "Programacion " read and written for given numbers of sectors and farms,
// into and from `d` rather than the model's tables: the programme windows'
// read. The file holds no counts, so a file laid out for other numbers
// would be misread; the read keeps it only when the bytes are exactly the layout of
// those numbers (Desigual otherwise, `d` then empty). A missing file is
// Falta and leaves `d` empty.
//
// At the row limit the file is hundreds of megabytes, so a window reads and
// writes it away from its thread: `avance` is then told of each `n` places
// of one week done (PasosProgramacion in all) and stops the work when it
// gives false. A read stopped is Detenida, `d` then empty.
using AvanceProgramacion = std::function<bool(int n)>;
qint64 PasosProgramacion(int parcelas, int fincas);
enum class LecturaProgramacion { Falta, Exacta, Desigual, Detenida };
LecturaProgramacion LeeProgramacionExacta(Modelo& m, const QString& ruta, int parcelas, int fincas,
                                          DatosProgramacion& d, const AvanceProgramacion& avance = {});
bool GrabaProgramacionDe(Modelo& m, const QString& ruta, int parcelas, int fincas, DatosProgramacion& d);

// The places of one table a file is rewritten without (their rows before
// the change, ascending) and the empty places added after its last.
struct CambioFilasProgramacion {
    std::vector<int> quitadas;
    int añadidas = 0;
};
// "Programacion " at `ruta`, laid out for (parcelas, fincas), given again
// through `escribe` laid out for the places after the change: the places
// removed left out, the places added as empty programmes, and every other
// byte as it was, never decoded. Exacta once all was given; Falta or
// Desigual as LeeProgramacionExacta, and Detenida when `avance` or
// `escribe` (false) stopped it: what was given is then of no use. Touches
// no model, so that it may run away from the windows' thread; the walk
// takes PasosProgramacion of the places walked (PasosCambioProgramacion).
using SalidaBytes = std::function<bool(const char* datos, qsizetype n)>;
LecturaProgramacion CambiaLugaresProgramacion(const QString& ruta, int parcelas, int fincas,
                                              const CambioFilasProgramacion& enParcelas,
                                              const CambioFilasProgramacion& enFincas, const SalidaBytes& escribe,
                                              const AvanceProgramacion& avance = {});
qint64 PasosCambioProgramacion(int parcelas, int fincas, const CambioFilasProgramacion& enParcelas,
                               const CambioFilasProgramacion& enFincas);
// GrabaFicheroProgramacion telling nothing (EscribeFicheroItems): false
// with `error` empty when `avance` stopped it, the file stored before then
// whole; false with the reason in `error` when the file was not written.
bool EscribeFicheroProgramacion(Modelo& m, const AvanceProgramacion& avance, QString* error);

// Sizes both tables to the current numbers of plots and farms, keeping what
// the remaining rows hold.
void DimensionaProgramacion(Modelo& m);
// Empties one programme of every sector and farm, leaving the other as it is.
void VaciaProgramaRiego(Modelo& m);
void VaciaProgramaAbonado(Modelo& m);
// Drops both programmes, so that a campaign without a programmes file never
// shows or stores another campaign's.
void BorraProgramacion(Modelo& m);
