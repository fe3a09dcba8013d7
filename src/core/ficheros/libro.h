#pragma once
// "GI ": the income and expense book.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct DatosLibro {
};
