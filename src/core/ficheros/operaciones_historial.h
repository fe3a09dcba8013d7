#pragma once
// "Operaciones " and "Historial ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosOperacionesHistorial {
};
