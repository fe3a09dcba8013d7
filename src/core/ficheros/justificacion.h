#pragma once
// "Justificacion ": pest counts.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosJustificacion {
};
