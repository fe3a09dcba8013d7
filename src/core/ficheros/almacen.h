#pragma once
// "Almacen ": the two stores and the harvest sales invoices.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosAlmacen {
};
