#pragma once
// "Analisis ", "Riego ", "Labores ", "Revision ", "Partes ": five kinds of field
// notebook entries of a campaign, one table per file.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// The place of an entry is a farm or a sector name; its PorParcela flag says
// which (-1 a sector, 0 a farm), copied from ModoParcela when it was accepted.

struct Analisis {
    double FechaAnalisis = 0;
    qint16 PorParcelaAnalisis = 0;
    float CosteAnalisis = 0;
    QString BoletinAnalisis;
    QString LaboratorioAnalisis;
    QString FincaAnalisis;
    QString ObjetoAnalisis;
    QString DestinoAnalisis;
    QString MateriaAnalisis;
    QString ConcentracionAnalisis;
    QString FicheroAnalisis;
    QString ObservacionesAnalisis;
    QString CultivoAnalisis;
    QString GrupoLaboratorioAnalisis;
};

struct Riego {
    double FechaRiego = 0;
    float DosisRiego = 0;
    float CosteRiego = 0;
    qint16 PorParcelaRiego = 0;
    // The programme week that produced the row; 0 for rows typed in the
    // editor, the same as week 0 of a programme.
    qint16 SemanaParcelaRiego = 0;
    qint16 SemanaFincaRiego = 0;
    QString FincaRiego;
    QString CultivoRiego;
    QString ModalidadRiego;
    QString ObservacionesRiego;
};

struct Labor {
    double FechaLabor = 0;
    float DuracionLabor = 0;
    qint16 PorParcelaLabor = 0;
    float CosteLabor = 0;
    QString FincaLabor;
    QString NombreLabor;
    QString MaquinariaLabor;
    QString CultivoLabor;
    QString ObservacionesLabor;
};

struct Revision {
    double FechaRevision = 0;
    float CosteRevision = 0;
    QString MaquinariaRevision;
    QString EmpresaRevision;
    QString AlbaranRevision;
    QString EstadoRevision;
    QString ObservacionesRevision;
    QString GrupoEmpresaRevision;
};

struct Parte {
    double FechaParte = 0;
    // Times in decimal hours: 1 h 30 min is 1.5.
    float HorasNormalParte = 0;
    float HorasExtraParte = 0;
    float HorasMaquinariaParte = 0;
    float CosteManoObraParte = 0;
    float CosteMaquinariaParte = 0;
    qint16 PorParcelaParte = 0;
    QString FincaParte;
    QString CultivoParte;
    QString TrabajadorParte;
    QString GrupoOperacionesParte;
    QString OperacionParte;
    QString MaquinariaParte;
    QString ObservacionesParte;
};

struct DatosEntradasCuaderno {
    // The entity and its table share the name the program gives both.
    Tabla<::Analisis> Analisis;
    Tabla<Riego> Riegos;
    Tabla<Labor> Labores;
    Tabla<Revision> Revisiones;
    Tabla<Parte> Partes;

    // Where the entry editors take their places from: -1 sectors (campaign
    // plots), 0 farms. It travels with each campaign inside "Riego ", so a
    // campaign reopens in the mode of its last stored irrigation.
    qint16 ModoParcela = 0;

    EstadoEdicion EdicionAnalisis;
    EstadoEdicion EdicionRiego;
    EstadoEdicion EdicionLabor;
    EstadoEdicion EdicionRevision;
    EstadoEdicion EdicionParte;
};

// Campaign files: RutaExplotacion + word + SufijoCampaña. A missing file leaves
// its table as it was; a missing "Riego " leaves ModoParcela as it was too.
void LeeFicheroAnalisis(Modelo& m);
bool GrabaFicheroAnalisis(Modelo& m);
void LeeFicheroRiegos(Modelo& m);
bool GrabaFicheroRiegos(Modelo& m);
void LeeFicheroLabores(Modelo& m);
bool GrabaFicheroLabores(Modelo& m);
void LeeFicheroRevisiones(Modelo& m);
bool GrabaFicheroRevisiones(Modelo& m);
void LeeFicheroPartes(Modelo& m);
bool GrabaFicheroPartes(Modelo& m);
