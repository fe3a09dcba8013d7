#pragma once
// The columns of the cross-compliance lists: header (blanks kept), width
// and widening in twips, alignment, and the cell text as a function of the
// record alone.

#include "core/ficheros/condicionalidad.h"
#include "ventanas/seccion_tabla.h"

#include <vector>

std::vector<ColumnaTabla<Plantacion>> ColumnasPlantacion();
std::vector<ColumnaTabla<Mantenimiento>> ColumnasMantenimiento();
std::vector<ColumnaTabla<Desinfeccion>> ColumnasDesinfeccion();
std::vector<ColumnaTabla<Estructural>> ColumnasEstructurales();
std::vector<ColumnaTabla<Rastrojo>> ColumnasRastrojos();
std::vector<ColumnaTabla<Residuo>> ColumnasResiduos();
std::vector<ColumnaTabla<Actuacion>> ColumnasActuaciones();

// A rootstock or seed pair as the planting list shows it: the second word
// when its box is ticked (it wins when both are), else the first when its
// box is, else nothing.
QString TextoPareja(qint16 primera, qint16 segunda, const QString& textoPrimera, const QString& textoSegunda);
