#pragma once
// "Analisis ", "Riego ", "Labores ", "Revision ", "Partes ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosEntradasCuaderno {
};
