#pragma once
// The words the product and fertiliser lists and their printouts show for
// coded columns.

#include <QString>

struct Fertilizante;

// "Líquido", "Sólido", "Gaseoso" for a product's state 1, 2, 3; else "".
QString EstadoFitosanitarioLista(qint16 estado);

// A fertiliser's state, solubility and kind as the list and the printout
// write them (no accent on "Solido", "Organico", "Inorganico"); "" for a
// code without a word.
QString EstadoFertilizanteLista(qint16 estado);
QString SolubilidadFertilizanteLista(qint16 solubilidad);
QString TipoFertilizanteLista(qint16 tipo);

// How a fertiliser is applied. The list takes the last description whose
// marks the fertiliser has, the printout the first, so that amendment and
// foliar read "Foliar" in the list and "Enmienda" on paper; "" with no mark.
QString FormaAplicacionLista(const Fertilizante& f);
QString FormaAplicacionImpresa(const Fertilizante& f);
