#pragma once
// "Destinatarios .Ges", "Fitosanitarios .Ges", "Fertilizantes .Ges".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// A supplier, store, laboratory, adviser, applicator, buyer or anyone else an
// entry or an invoice can name.
struct Destinatario {
    QString NombreDestinatario;
    QString CifDestinatario;
    QString AdministradorDestinatario;
    QString IdentificacionDestinatario;   // ROPO, RIA, card number...
    QString DireccionDestinatario;
    QString CodigoPostalDestinatario;
    QString PoblacionDestinatario;
    QString ProvinciaDestinatario;
    QString Tlf1Destinatario;
    QString Tlf2Destinatario;
    QString CorreoDestinatario;
    QString WebDestinatario;
    QString GrupoDestinatario;            // a NombreGrupo of the settings; empty = none
    QString ObservacionesDestinatario;
    QString TipoCarnetDestinatario;
};

// A plant-protection product.
struct Fitosanitario {
    float DosisFitosanitario = 0;               // in UnidadDosisFitosanitario
    qint16 PlazoSeguridadFitosanitario = 0;     // days
    float PrecioFitosanitario = 0;
    qint16 EstadoFitosanitario = 0;             // 1 "Líquido", 2 "Sólido", 3 "Gaseoso"
    float DosisHectareaFitosanitario = 0;
    QString NombreComercialFitosanitario;       // a subcategory name
    QString FormuladoFitosanitario;
    QString RegistroFitosanitario;
    QString FichaFitosanitario;                 // path of the attached document
    QString EnvaseFitosanitario;
    QString LmrFitosanitario;
    QString AplicacionFitosanitario;
    QString PeligrosidadFitosanitario;
    QString TitularFitosanitario;
    QString UnidadDosisFitosanitario;
    QString CultivoFitosanitario;
    QString PlagaFitosanitario;
    QString UnidadEnvaseFitosanitario;
    QString CategoriaFitosanitario;             // default category of its expenses
    QString ObservacionesFitosanitario;
};

// A fertiliser product of the master (not an application of the campaign).
struct Fertilizante {
    qint16 EstadoFertilizante = 0;        // 1 "Sólido", 2 "Líquido"
    qint16 SolubilidadFertilizante = 0;   // 1 "Soluble", 2 "Insoluble", 3 "Poco soluble"
    qint16 TipoFertilizante = 0;          // 1 "Orgánico", 2 "Inorgánico", 3 "Organo mineral"
    qint16 FertirrigacionFertilizante = 0;
    qint16 VoleoFertilizante = 0;
    qint16 EnmiendaFertilizante = 0;
    qint16 FoliarFertilizante = 0;
    float NitrogenoFertilizante = 0;      // % N
    float FosforoFertilizante = 0;        // % P2O5
    float PotasaFertilizante = 0;         // % K2O
    float AzufreFertilizante = 0;         // % S
    float CalcioFertilizante = 0;         // % CaO
    float MagnesioFertilizante = 0;       // % MgO
    float PrecioFertilizante = 0;
    QString RegistroFertilizante;
    QString NombreComercialFertilizante;  // a subcategory name
    QString NombreGenericoFertilizante;
    QString OtrosElementosFertilizante;
    QString UnidadEnvaseFertilizante;
    QString CategoriaFertilizante;        // default category of its expenses
    QString ObservacionesFertilizante;
};

struct DatosDestinatariosProductos {
    Tabla<Destinatario> Destinatarios;
    EstadoEdicion EdicionDestinatario;

    Tabla<Fitosanitario> Fitosanitarios;
    EstadoEdicion EdicionFitosanitario;

    Tabla<Fertilizante> Fertilizantes;
    EstadoEdicion EdicionFertilizante;

    int NumDestinatarios() const { return Destinatarios.Num(); }
    int NumFitosanitarios() const { return Fitosanitarios.Num(); }
    int NumFertilizantes() const { return Fertilizantes.Num(); }
};

// The three masters live in the program folder and are read once at start.
// A missing file leaves its table as it is.
void LeeFicheroDestinatarios(Modelo& m);
bool GrabaFicheroDestinatarios(Modelo& m);
void LeeFicheroFitosanitarios(Modelo& m);
bool GrabaFicheroFitosanitarios(Modelo& m);
void LeeFicheroFertilizantes(Modelo& m);
bool GrabaFicheroFertilizantes(Modelo& m);
