#pragma once
// "Asesores " and "Amortizaciones ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosAsesoresAmortizaciones {
};
