#pragma once
// "Justificacion ": pest counts.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// One insect line of a pest count. The harmful and the useful list share the
// lines: a line opened for an insect of one list leaves the other list's name
// on it empty.
struct InsectoJustificacion {
    qint16 PerjudicialHuevosInsectoJustificacion = 0;
    qint16 PerjudicialLarvasInsectoJustificacion = 0;
    qint16 PerjudicialAdultosInsectoJustificacion = 0;
    qint16 UtilHuevosInsectoJustificacion = 0;
    qint16 UtilLarvasInsectoJustificacion = 0;
    qint16 UtilAdultosInsectoJustificacion = 0;
    // Common name, followed by " (" + scientific name + ")" when it has one.
    QString PerjudicialInsectoJustificacion;
    QString UtilInsectoJustificacion;
};

// One pest count that justifies a treatment.
struct Justificacion {
    // Insect lines of a pest count: 1 to 50 (element 0 is spare). Only pest
    // counts 1 to 50 have room for lines; later ones keep none.
    static constexpr int MaxInsectos = 50;
    static constexpr int MaxConInsectos = 50;
    static int CapacidadInsectos(int fila) { return fila >= 1 && fila <= MaxConInsectos ? MaxInsectos : 0; }

    double FechaJustificacion = 0;
    // -1: FincaJustificacion names a sector; 0: a farm.
    qint16 PorParcelaJustificacion = 0;
    qint16 NumInsectosJustificacion = 0;
    std::array<InsectoJustificacion, MaxInsectos + 1> InsectosJustificacion;
    QString FincaJustificacion;
    QString CultivoJustificacion;
    QString FenologiaJustificacion;
    // Printed by the reports as the justification of the treatment.
    QString ObservacionesJustificacion;
};

struct DatosJustificacion {
    Tabla<Justificacion> Justificaciones;
    EstadoEdicion EdicionJustificacion;
    // The row the pest-count editor works on.
    int FilaJustificacion = 0;
};

// The campaign file RutaExplotacion + "Justificacion " + SufijoCampaña. A
// missing file leaves the table as it is. Lines beyond a row's capacity in a
// file are passed over, so everything after them still reads in place.
void LeeFicheroJustificaciones(Modelo& m);
bool GrabaFicheroJustificaciones(Modelo& m);
