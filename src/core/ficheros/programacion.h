#pragma once
// "Programacion ": weekly irrigation and fertiliser programmes.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosProgramacion {
};
