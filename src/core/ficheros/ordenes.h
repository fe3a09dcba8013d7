#pragma once
// "Orden ": treatment orders.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosOrdenes {
};
