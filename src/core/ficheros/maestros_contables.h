#pragma once
// "Categorias .Ges", "Subcategorias .Ges", "Cuentas .Ges".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosMaestrosContables {
};
