#pragma once
// "Fenologia .Ges", "Plagas .Ges", "Cultivos .Ges".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosCatalogoAgronomico {
};
