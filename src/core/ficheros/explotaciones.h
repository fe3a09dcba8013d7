#pragma once
// "Explotaciones .Ges": the holdings.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct Explotacion {
    QString NombreExplotacion;
};

struct DatosExplotaciones {
    Tabla<Explotacion> Explotaciones;
    EstadoEdicion EdicionExplotacion;

    int NumExplotaciones() const { return Explotaciones.Num(); }
};
