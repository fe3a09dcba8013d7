#pragma once
// "Tratamientos ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosTratamientos {
};
