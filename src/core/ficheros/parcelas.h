#pragma once
// "Parcelas " (campaign plots) and the plot template "Parcelas.Ges".

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// A water catchment point near a plot. The two answers to "¿Incluido en la
// parcela?" are truth values, -1 or 0.
struct CaptacionParcela {
    float SuperficieCaptacionParcela = 0;
    float CoordXCaptacionParcela = 0;
    float CoordYCaptacionParcela = 0;
    float ProfundidadCaptacionParcela = 0;
    float DistanciaCaptacionParcela = 0;
    qint16 IncluidaCaptacionParcela = 0;
    qint16 NoIncluidaCaptacionParcela = 0;
    QString NombreCaptacionParcela;
};

// A SIGPAC enclosure of a plot.
struct RecintoParcela {
    qint16 ProvinciaRecintoParcela = 0;
    qint16 MunicipioRecintoParcela = 0;
    qint16 PoligonoRecintoParcela = 0;
    qint16 ParcelaRecintoParcela = 0;
    qint16 NumeroRecintoParcela = 0;
    float SuperficieRecintoParcela = 0;   // hectares
    float PendienteRecintoParcela = 0;    // %
    QString UsoRecintoParcela;
    QString FicheroRecintoParcela;        // path of the attached SIGPAC sheet
};

// A plot (sector) of a campaign; its name is the key by which every notebook
// entry names its place. The plot template uses the same record.
struct Parcela {
    static constexpr int MaxCaptaciones = 10;
    // Only the first 200 plots keep catchment points.
    static constexpr int MaxParcelasConCaptaciones = 200;
    static constexpr int MaxRecintos = 20;

    float CaudalParcela = 0;           // litres per m2 and hour
    float SuperficieUtilParcela = 0;   // hectares
    qint16 Zona1Parcela = 0;
    qint16 Zona2Parcela = 0;
    qint16 Zona3Parcela = 0;
    qint16 Zona4Parcela = 0;
    qint16 NumCaptacionesParcela = 0;
    ArregloFijo<CaptacionParcela, MaxCaptaciones + 1> CaptacionesParcela;   // 1..10, element 0 spare
    qint16 NumRecintosParcela = 0;
    ArregloFijo<RecintoParcela, MaxRecintos + 1> RecintosParcela;           // 1..20, element 0 spare
    QString NombreParcela;
    QString CultivoParcela;   // the crop the crop plan assigned to the plot
    QString TerminoParcela;
    QString ParajeParcela;
    QString ProteccionParcela;
    QString ObservacionesParcela;

    // How many catchment points plot `fila` can keep.
    static int CapacidadCaptaciones(int fila) { return fila <= MaxParcelasConCaptaciones ? MaxCaptaciones : 0; }
};

struct DatosParcelas {
    Tabla<Parcela> Parcelas;
    EstadoEdicion EdicionParcela;
    EstadoEdicion EdicionRecintoParcela;
    // The environmental data editor's own flags: it edits the plot row the
    // plot editor has open (EdicionParcela.Fila), never a row of its own.
    EstadoEdicion EdicionRdParcela;

    // The plot template: a copy of the last plot set accepted in the plot
    // editor, from which new campaigns receive their plots. It lives for the
    // whole run and is never cleared.
    Tabla<Parcela> ParcelasModelo;

    int NumParcelas() const { return Parcelas.Num(); }
    int NumParcelasModelo() const { return ParcelasModelo.Num(); }
};

// "Parcelas " of the current campaign (holding folder, campaign suffix).
void LeeFicheroParcelas(Modelo& m);
bool GrabaFicheroParcelas(Modelo& m);

// "Parcelas.Ges" in the program folder, laid out exactly as "Parcelas ".
void LeeFicheroParcelasModelo(Modelo& m);
bool GrabaFicheroParcelasModelo(Modelo& m);

// The campaign plots become the template, which is then written. A campaign
// without plots changes neither the template nor its file.
void CopiaParcelasAModelo(Modelo& m);
// The template becomes the campaign plots, crop names included; an empty
// template changes nothing. Meant for a campaign that has no plots.
void CopiaModeloAParcelas(Modelo& m);
// At start: makes the template from the current campaign's plots when there
// is no template file yet.
void CreaFicheroParcelasModelo(Modelo& m);
