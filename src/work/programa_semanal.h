#pragma once
// The weekly irrigation and fertiliser programmes of a sector or a farm:
// the calendar of 52 weeks, the week's figures, the fertilisers of a week
// and the carry of the weeks done into the campaign's field notebook. The
// windows show and edit through these; nothing here draws.

#include "core/ficheros/programacion.h"

#include <QString>

#include <bitset>

struct Fertilizante;
struct Modelo;

// ------------------------------------------------------------ calendar

// Irrigation week k (0..51) and fertiliser week k + 1 are the same calendar
// week. The 52 weeks make months of four or five weeks, "Enero" to
// "Diciembre", and a month's weeks are "Sem-1" to "Sem-5".
struct SemanaCalendario {
    QString mes;
    QString semana;
    bool primeraDelMes = false;
};
SemanaCalendario CalendarioSemana(int semanaRiego);

// The date (day number) a notebook entry made from irrigation week k takes
// in year `año`: a month counts 30 days, so week 17 is 29 April though the
// calendar shows it under "Mayo". 0 when no such date exists.
double FechaSemanaPrograma(int semanaRiego, int año);
// Where the programme's year begins: the current campaign's start, 1 January
// of `hoy`'s year when the campaign has no start date.
double InicioPrograma(const Modelo& m, double hoy);
// The date of week k within the campaign that begins on `inicio`: in the
// start's year, or in the next one when it would fall before the start (a
// campaign from October dates its January weeks in the year after).
double FechaSemanaCampaña(int semanaRiego, double inicio);

// ------------------------------------------------------------ places

// The sector (row of the campaign plots) or farm (row of the holding's
// farms) a programme is shown for.
struct LugarPrograma {
    bool finca = false;
    int fila = 0;
};
bool LugarValido(const Modelo& m, LugarPrograma l);
QString NombreLugar(const Modelo& m, LugarPrograma l);
// A farm's crop is that of its last member found among the sectors; the
// programme windows put it into the farm's CultivoFinca (in memory).
void RefrescaCultivoFinca(Modelo& m, LugarPrograma l);
QString CultivoLugar(const Modelo& m, LugarPrograma l);
// Litres per m² and hour: the sector's flow, or the mean over every sector
// named by one of the farm's members (those of flow 0 count too), 0 when
// none matches.
float CaudalLugar(const Modelo& m, LugarPrograma l);
// Hectares: the sector's useful area, or the farm's area.
float SuperficieLugar(const Modelo& m, LugarPrograma l);

// ------------------------------------------------------------ opening

// Empties both programmes, then reads "Programacion " of the current
// campaign when it is laid out for the current numbers of sectors and
// farms, and sizes both programmes to those numbers. Desigual: the file
// belongs to other numbers and is left as it is; the programmes open empty.
// Detenida: `avance` stopped the read, the programmes left empty.
LecturaProgramacion AbreProgramacion(Modelo& m, const AvanceProgramacion& avance = {});

// ------------------------------------------------------------ irrigation

// One week of the irrigation programme of either half, its columns by
// reference.
struct RiegoSemana {
    qint16& Horas;
    qint16& Minutos;
    qint16& Riegos;
    float& Litros;
    float& Volumen;
    qint16& Terminado;
};
RiegoSemana SemanaRiego(Modelo& m, LugarPrograma l, int semana);

enum class CampoRiego { Horas, Minutos, Riegos, Litros };
// A week box left with `valor`. Hours, minutes and irrigations are stored
// rounded (irrigations 0 become 1); with a flow above 0 the litres and the
// volume follow. The litres are stored as typed and the volume follows;
// with a flow the length follows as one irrigation. False when the week's
// figures could not follow for want of a flow (hours, minutes, irrigations
// only): the typed value is stored all the same.
bool CalculaSemanaRiego(RiegoSemana w, CampoRiego campo, double valor, float caudal, float superficie);
// A week without volume cannot stay done.
void QuitaTerminadosSinVolumen(Modelo& m, LugarPrograma l);
double VolumenTotalRiego(Modelo& m, LugarPrograma l);

// The irrigation weeks of the place already in the notebook: a row of
// "Riego " with that week, that place's name and kind (for week 0, which
// rows typed in the notebook also carry, that week's date too).
std::bitset<52> SemanasRiegoPasadas(const Modelo& m, LugarPrograma l, double inicio);
// Adds a notebook irrigation for every done week of the place not yet
// there; sets EdicionRiego.Modificado when it adds any. The count added;
// `llena` tells whether a week was left out because the table is full.
int PasaRiegosAlCuaderno(Modelo& m, LugarPrograma l, double inicio, bool* llena = nullptr);

// ------------------------------------------------------------ fertiliser

// One week (1..52) of the fertiliser programme of either half. The done
// flag of week w is kept at position w − 1, week 1's at position 52.
struct AbonadoSemana {
    qint16& NumAbonos;
    std::array<TextoFila, MaxAbonosProgramaAbonado + 1>& Abono;
    std::array<float, MaxAbonosProgramaAbonado + 1>& Kilos;
    float& Nitrogeno;
    float& Fosforo;
    float& Potasio;
    float& Azufre;
    float& Calcio;
    float& Magnesio;
    float& Coste;
    qint16& Programado;
    qint16& Terminado;
};
AbonadoSemana SemanaAbonado(Modelo& m, LugarPrograma l, int semana);

// The cost and units a quantity of a fertiliser brings.
struct RepartoAbono {
    float coste = 0;
    float nitrogeno = 0;
    float fosforo = 0;
    float potasio = 0;
    float azufre = 0;
    float calcio = 0;
    float magnesio = 0;
};
RepartoAbono RepartoDe(const Fertilizante& f, float kilos);
// The first fertiliser of the register with that trade name (0 = none).
int FilaFertilizante(const Modelo& m, const QString& nombre);
// The week's totals from its slots at the register's current prices and
// percentages; a fertiliser no longer in the register counts 0.
void RecalculaSemanaAbonado(const Modelo& m, AbonadoSemana w);
// Adds a fertiliser to the week (false, nothing changed, when it holds ten).
bool AñadeAbono(const Modelo& m, AbonadoSemana w, const QString& nombre, float kilos);
// Takes out slot `hueco` (1..count); the later slots move up.
void QuitaAbono(const Modelo& m, AbonadoSemana w, int hueco);
void VaciaSemana(AbonadoSemana w);
// The units of a programmed week as the grid shows them, "N-P-K-S-Ca-Mg".
QString TextoUnidades(const AbonadoSemana& w);
// A week without fertilisers is not programmed.
void QuitaProgramadosVacios(Modelo& m, LugarPrograma l);
double CosteTotalAbonado(Modelo& m, LugarPrograma l);

// The fertiliser weeks of the place already in the notebook (bit w − 1 for
// week w): a row of "Fertilizantes " with that week, that name and kind.
std::bitset<52> SemanasAbonadoPasadas(const Modelo& m, LugarPrograma l);
// Adds a notebook fertilisation for every done week of the place not yet
// there, with its ten slots and its cost (rounded to cents for a sector);
// sets EdicionAbonado.Modificado when it adds any. The count added;
// `llena` as for the irrigations.
int PasaAbonadosAlCuaderno(Modelo& m, LugarPrograma l, double inicio, bool* llena = nullptr);

// ------------------------------------------------------------ storing

// "Riego " (or "Fertilizantes ") unless `conCuaderno` is false, then
// "Programacion " with `programa` unless `grabaPrograma` is false, then the
// operations history, made from the notebook, with the notebook alone.
// False when a write failed (the user was told) or `programa` was stopped;
// `cuaderno` tells whether the notebook's file was written (or needed no
// writing). A window writes the programme under its progress dialog.
using GrabaPrograma = std::function<bool(Modelo&)>;
bool GrabaRiegosYPrograma(Modelo& m, bool grabaPrograma, bool conCuaderno = true, bool* cuaderno = nullptr,
                          const GrabaPrograma& programa = GrabaFicheroProgramacion);
bool GrabaAbonadosYPrograma(Modelo& m, bool grabaPrograma, bool conCuaderno = true, bool* cuaderno = nullptr,
                            const GrabaPrograma& programa = GrabaFicheroProgramacion);
// The last `n` rows of "Riego " (or "Fertilizantes "), carried from a
// programme and never stored, taken out again with the marks that follow
// the notebook's rows.
void QuitaRiegosPasados(Modelo& m, int n);
void QuitaAbonadosPasados(Modelo& m, int n);
