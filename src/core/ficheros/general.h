#pragma once
// "General .Ges": the settings.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosGeneral {
};
