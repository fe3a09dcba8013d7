#pragma once
// "Campañas ", "Finca ", "Maquinaria ", "Personal ": how a holding is organised.

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

struct Campaña {
    QString NombreCampaña;
    double FechaInicioCampaña = 0;
    double FechaFinCampaña = 0;
};

// The campaign list is held for holdings 1 to 100 at once in fixed arrays of
// 100 campaigns each; only the current holding's slice is ever filled, so
// each holding's array keeps only the campaigns written to (the data model
// is made at every start, and all of them would weigh 400 KB). A holding
// numbered above 100 has no campaigns.
struct ListaCampañas {
    static constexpr int MaxExplotaciones = 100;
    static constexpr int MaxCampañas = 100;

    // Campaign count of holding h; 0 for a holding outside 1..100.
    int Num(int h) const { return h >= 0 && h <= MaxExplotaciones ? NumCampañas[size_t(h)] : 0; }
    // Campaign c of holding h (element 0 is the spare one).
    Campaña& Fila(int h, int c) { return filas[size_t(Dentro(h, MaxExplotaciones))][size_t(Dentro(c, MaxCampañas))]; }
    QString Nombre(int h, int c) const
    {
        return filas[size_t(Dentro(h, MaxExplotaciones))][size_t(Dentro(c, MaxCampañas))].NombreCampaña;
    }
    void Limpia() { *this = ListaCampañas{}; }

    std::array<qint16, MaxExplotaciones + 1> NumCampañas{};
    std::array<ArregloFijo<Campaña, MaxCampañas + 1>, MaxExplotaciones + 1> filas{};

private:
    static int Dentro(int k, int max) { return k >= 0 && k <= max ? k : 0; }
};

// A plot that belongs to a farm. The name is matched against the campaign plot
// names; the reference is a second copy of it, by which the statutory notebook
// looks the plot up.
struct ParcelaFinca {
    float SuperficieParcelaFinca = 0;
    QString NombreParcelaFinca;
    QString ReferenciaParcelaFinca;
};

// A farm: a named group of plots that share one crop.
struct Finca {
    static constexpr int MaxParcelas = 100;

    qint16 NumParcelasFinca = 0;
    float SuperficieFinca = 0;
    ArregloFijo<ParcelaFinca, MaxParcelas + 1> ParcelasFinca;   // members 1..100, element 0 spare
    QString CultivoFinca;
    QString NombreFinca;
    QString ExplotacionFinca;
};

struct Maquina {
    double FechaAdquisicionMaquina = 0;
    double FechaInspeccionMaquina = 0;
    qint16 PropiedadMaquina = 0;   // 1 "Propia", 2 "Alquilada"
    float CosteMaquina = 0;        // per hour
    QString NombreMaquina;
    QString ReferenciaMaquina;
    QString UtilidadMaquina;
    QString ObservacionesMaquina;
};

struct Persona {
    double FechaContratoPersona = 0;
    qint16 ContratacionPersona = 0;   // 1 hired, 2 not hired
    float CostoNormalPersona = 0;     // wages per hour
    float CostoExtraPersona = 0;
    float CostoSocialPersona = 0;
    QString NombrePersona;
    QString CargoPersona;
    QString TipoContratoPersona;
    QString EntidadPersona;
    QString CuentaPersona;
    QString ObservacionesPersona;
};

struct DatosEstructura {
    ListaCampañas Campañas;
    EstadoEdicion EdicionCampaña;

    Tabla<Finca> Fincas;
    EstadoEdicion EdicionFinca;
    // The two prices of the irrigation cost calculator; they are kept in the
    // farms file and nowhere else.
    float CosteFijoRiego = 0;
    float ConsumoUnitarioRiego = 0;

    Tabla<Maquina> Maquinas;
    EstadoEdicion EdicionMaquina;
    // The machine whose hourly cost prices the tillage work being entered (a
    // row of Maquinas, 0 = none): the tillage editor's machine pick sets it,
    // and so does the machinery editor's accept for the tillage and
    // work-report editors that opened it. Never stored.
    qint16 MaquinaElegida = 0;

    Tabla<Persona> Personas;
    EstadoEdicion EdicionPersona;

    // The place chosen in an entry editor (a farm row or a campaign plot row)
    // and the crop BuscaCultivoFinca found for it.
    qint16 IndiceLugarElegido = 0;
    QString CultivoLugarElegido;

    int NumFincas() const { return Fincas.Num(); }
    int NumMaquinas() const { return Maquinas.Num(); }
    int NumPersonas() const { return Personas.Num(); }
};

// The holding files, in the holding folder under the holding suffix. Every
// caller recomputes SufijoExplotacion and RutaExplotacion before it writes.

// "Campañas " holds the current holding's slice of the campaign list. A file
// that came under a decomposed spelling of the name is read under that name
// when "Campañas " is missing; the writer always writes "Campañas ". A holding
// outside 1..100 has no campaigns: its file is neither read nor written.
void LeeFicheroCampañas(Modelo& m);
bool GrabaFicheroCampañas(Modelo& m);
// "Finca ": the farms with their member plots and the two irrigation prices.
void LeeFicheroFincas(Modelo& m);
bool GrabaFicheroFincas(Modelo& m);
// "Maquinaria ".
void LeeFicheroMaquinaria(Modelo& m);
bool GrabaFicheroMaquinaria(Modelo& m);
// "Personal ".
void LeeFicheroPersonal(Modelo& m);
bool GrabaFicheroPersonal(Modelo& m);
