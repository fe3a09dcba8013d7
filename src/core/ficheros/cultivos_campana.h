#pragma once
// "Cultivos " (campaign crop plan) and the template "Cultivos Campaña.Cul".

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// A plot assigned to a crop of the plan; its area is copied from the plot
// when it is assigned.
struct ParcelaCultivoCampaña {
    float SuperficieParcelaCultivoCampaña = 0;
    QString NombreParcelaCultivoCampaña;
};

// A crop grown in the campaign. The crop plan template uses the same record.
struct CultivoCampaña {
    static constexpr int MaxParcelas = 100;
    // Only the first 100 crops keep assigned plots.
    static constexpr int MaxCultivosConParcelas = 100;

    double FechaCultivoCampaña = 0;
    float DuracionCultivoCampaña = 0;     // months
    float SuperficieCultivoCampaña = 0;   // hectares, the sum over its plots
    qint16 NumParcelasCultivoCampaña = 0;
    ArregloFijo<ParcelaCultivoCampaña, MaxParcelas + 1> ParcelasCultivoCampaña;   // 1..100, element 0 spare
    QString NombreCultivoCampaña;
    QString CertificacionCultivoCampaña;

    // How many plots crop `fila` can keep.
    static int CapacidadParcelas(int fila) { return fila <= MaxCultivosConParcelas ? MaxParcelas : 0; }
};

struct DatosCultivosCampaña {
    Tabla<CultivoCampaña> CultivosCampaña;
    EstadoEdicion EdicionCultivoCampaña;
    // Set by the crop plan's copy command; nothing else reads it.
    qint16 CopiandoCultivosAnterior = 0;

    // The crop plan template: the plan as it stood after its last change in a
    // campaign with plots. It lives for the whole run and is never cleared.
    Tabla<CultivoCampaña> CultivosModelo;

    int NumCultivosCampaña() const { return CultivosCampaña.Num(); }
    int NumCultivosModelo() const { return CultivosModelo.Num(); }
};

// "Cultivos " of the current campaign (holding folder, campaign suffix).
void LeeFicheroCultivosCampaña(Modelo& m);
bool GrabaFicheroCultivosCampaña(Modelo& m);

// "Cultivos Campaña.Cul" in the program folder: the same fields as
// "Cultivos " in an order of its own.
void LeeFicheroCultivosModelo(Modelo& m);
bool GrabaFicheroCultivosModelo(Modelo& m);

// Both copies act only in a campaign that has plots.
// The crop plan becomes the template table (the caller writes it).
void CopiaCultivosAModelo(Modelo& m);
// The template table becomes the crop plan; the caller has made sure the
// plan is empty.
void CopiaModeloACultivos(Modelo& m);
