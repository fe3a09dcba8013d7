#pragma once
// "Fertilizantes " (campaign) and "Cosecha ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosAbonadoCosecha {
};
