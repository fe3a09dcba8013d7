#pragma once
// "Parcelas " (campaign plots) and the plot template "Parcelas.Ges".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosParcelas {
};
