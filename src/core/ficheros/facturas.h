#pragma once
// "Facturas compras " and "Facturas Ventas ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosFacturas {
};
