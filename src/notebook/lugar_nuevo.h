#pragma once
// What the place's "+" of an entry editor opens: the plot editor on a new
// sector or the farm editor on a new farm, told the editor's caller number.

#include "holding/holding.h"
#include "ventanas/lugar_entrada.h"

inline LugarEntrada::AbreLugarNuevo LugarNuevoCampo(Modelo& m, int origenFinca, int origenParcela, QWidget* padre)
{
    return [&m, origenFinca, origenParcela, padre](bool sector) {
        if (sector)
            AbreParcelaNueva(m, origenParcela, padre);
        else
            AbreFincaNueva(m, origenFinca, padre);
    };
}
