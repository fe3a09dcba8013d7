#pragma once
// "Plantacion ", "Mantenimiento ", "Desinfeccion ", "Estructurales ", "Rastrojos ", "Residuos ", "Actuaciones ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosCondicionalidad {
};
