#pragma once
// "Plantacion ", "Mantenimiento ", "Desinfeccion ", "Estructurales ",
// "Rastrojos ", "Residuos ", "Actuaciones ": the cross-compliance records of a
// campaign, one table per file.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// Where a record has a place, it is a farm or a sector name and its PorParcela
// flag says which (-1 a sector, 0 a farm). Maintenance, cleaning and waste
// records have neither place nor cost.

struct Plantacion {
    double FechaPlantacion = 0;
    qint16 PorParcelaPlantacion = 0;
    float CostePlantacion = 0;
    float SuperficiePlantacion = 0;   // hectares, refreshed by the hub from the place
    float PlantonesPlantacion = 0;
    float SemillaPlantacion = 0;      // kilograms
    // Each frame's two choices are independent truth values: both, one or
    // neither may be ticked.
    qint16 PatronSemillaPlantacion = 0;
    qint16 PatronClonadoPlantacion = 0;
    qint16 OmgSiPlantacion = 0;
    qint16 OmgNoPlantacion = 0;
    qint16 TratadaSiPlantacion = 0;
    qint16 TratadaNoPlantacion = 0;
    QString FincaPlantacion;
    QString ViveroPlantacion;
    QString LotePlantacion;
    QString CultivoPlantacion;
    QString VariedadPlantacion;
    QString AlbaranPlantacion;
    QString MarcoPlantacion;
    QString ObservacionesPlantacion;
    QString ProductoSemillaPlantacion;
    QString GrupoViveroPlantacion;
};

struct Mantenimiento {
    double FechaMantenimiento = 0;
    QString InstalacionMantenimiento;
    QString TipoMantenimiento;
    QString ProductosMantenimiento;
    QString PersonaMantenimiento;
    QString ObservacionesMantenimiento;
    QString GrupoPersonaMantenimiento;
};

struct Desinfeccion {
    double FechaDesinfeccion = 0;
    QString TipoDesinfeccion;
    QString NombreDesinfeccion;
    QString CaracteristicasDesinfeccion;
    QString ProductosDesinfeccion;
    QString DosisDesinfeccion;
    QString PersonaDesinfeccion;
    QString ObservacionesDesinfeccion;
    QString GrupoPersonaDesinfeccion;
};

struct Estructural {
    double FechaEstructural = 0;
    qint16 PorParcelaEstructural = 0;
    float CosteEstructural = 0;
    QString ActuacionEstructural;
    QString NombreEstructural;
    QString FincaEstructural;
    QString MotivoEstructural;
    QString MetodoEstructural;
    QString FichaEstructural;
    QString CultivoEstructural;
    QString ObservacionesEstructural;
};

struct Rastrojo {
    double FechaRastrojo = 0;
    qint16 PorParcelaRastrojo = 0;
    float CosteRastrojo = 0;
    QString ElementoRastrojo;
    QString FincaRastrojo;
    QString TratamientoRastrojo;
    QString FichaRastrojo;
    QString CultivoRastrojo;
    QString ObservacionesRastrojo;
};

struct Residuo {
    double FechaResiduo = 0;
    QString TipoResiduo;
    QString EmpresaResiduo;
    QString FichaResiduo;
    QString ObservacionesResiduo;
    QString GrupoEmpresaResiduo;
};

struct Actuacion {
    double FechaActuacion = 0;
    qint16 PorParcelaActuacion = 0;
    QString FincaActuacion;
    QString TipoActuacion;
    QString CultivoActuacion;
};

struct DatosCondicionalidad {
    Tabla<Plantacion> Plantaciones;
    Tabla<Mantenimiento> Mantenimientos;
    Tabla<Desinfeccion> Desinfecciones;
    Tabla<Estructural> Estructurales;
    Tabla<Rastrojo> Rastrojos;
    Tabla<Residuo> Residuos;
    Tabla<Actuacion> Actuaciones;

    EstadoEdicion EdicionPlantacion;
    EstadoEdicion EdicionMantenimiento;
    EstadoEdicion EdicionDesinfeccion;
    EstadoEdicion EdicionEstructural;
    EstadoEdicion EdicionRastrojo;
    EstadoEdicion EdicionResiduo;
    EstadoEdicion EdicionActuacion;
};

// Campaign files: RutaExplotacion + word + SufijoCampaña. A missing file leaves
// its table as it was.
void LeeFicheroPlantaciones(Modelo& m);
bool GrabaFicheroPlantaciones(Modelo& m);
void LeeFicheroMantenimientos(Modelo& m);
bool GrabaFicheroMantenimientos(Modelo& m);
void LeeFicheroDesinfecciones(Modelo& m);
bool GrabaFicheroDesinfecciones(Modelo& m);
void LeeFicheroEstructurales(Modelo& m);
bool GrabaFicheroEstructurales(Modelo& m);
void LeeFicheroRastrojos(Modelo& m);
bool GrabaFicheroRastrojos(Modelo& m);
void LeeFicheroResiduos(Modelo& m);
bool GrabaFicheroResiduos(Modelo& m);
void LeeFicheroActuaciones(Modelo& m);
bool GrabaFicheroActuaciones(Modelo& m);
