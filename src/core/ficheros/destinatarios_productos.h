#pragma once
// "Destinatarios .Ges", "Fitosanitarios .Ges", "Fertilizantes .Ges".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosDestinatariosProductos {
};
