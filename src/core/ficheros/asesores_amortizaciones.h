#pragma once
// "Asesores " (qualified staff) and "Amortizaciones " (depreciable investments).

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// The adviser, the applicator and the advisory association that a treatment
// or a treatment order names. The two kinds are codes of their own, kept as
// stored: they are coded the reverse way round of each other.
struct Asesor {
    qint16 TipoAsesor = 0;           // 0 hired by the holding, 1 self-employed, -1 not chosen yet
    qint16 TipoTratadorAsesor = 0;   // 1 hired by the holding, 0 self-employed
    qint16 EcologicaAsesor = 0;
    qint16 IntegradaAsesor = 0;
    qint16 CertificacionAsesor = 0;
    qint16 AtriaAsesor = 0;
    QString NombreAsesor;
    QString NombreTratadorAsesor;
    QString RopoAsesor;
    QString CarnetTratadorAsesor;
    QString TipoCarnetTratadorAsesor;
    QString NombreAsociacionAsesor;
    QString GrupoAsesor;
    QString GrupoTratadorAsesor;
    QString GrupoAsociacionAsesor;
};

struct Amortizacion {
    QString NombreAmortizacion;
    QString CultivoAmortizacion;
    QString ComentarioAmortizacion;
    QString FincaAmortizacion;
    qint16 GeneralAmortizacion = 0;
    float ValorAmortizacion = 0;
    float AñosAmortizacion = 0;
    qint16 InactivaAmortizacion = 0;
    qint16 PeriodoAmortizacion = 0;   // 1 yearly, 2 monthly instalments
    double FechaInicioAmortizacion = 0;
};

struct DatosAsesoresAmortizaciones {
    Tabla<Asesor> Asesores;
    Tabla<Amortizacion> Amortizaciones;

    EstadoEdicion EdicionAsesor;
    EstadoEdicion EdicionAmortizacion;
};

// Holding file "Asesores ".
void LeeFicheroAsesores(Modelo& m);
bool GrabaFicheroAsesores(Modelo& m);
// Holding file "Amortizaciones ".
void LeeFicheroAmortizaciones(Modelo& m);
bool GrabaFicheroAmortizaciones(Modelo& m);
