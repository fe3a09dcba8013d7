#include "core/importes.h"

#include "core/ficheros/libro.h"

#include <cmath>

float ImporteApunte(const Apunte& a)
{
    const float importe = a.PrecioApunte * a.CantidadApunte * (100 + a.IvaApunte) / 100;
    return std::isfinite(importe) ? importe : 0.0f;
}

double RedondeaCentimos(double valor)
{
    return std::isfinite(valor) ? std::round(valor * 100) / 100 : 0.0;
}
