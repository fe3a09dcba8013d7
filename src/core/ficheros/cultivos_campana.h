#pragma once
// "Cultivos " (campaign crop plan) and the template "Cultivos Campaña.Cul".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosCultivosCampaña {
};
