#pragma once
// A stored number (a Single or Double read from a data file, which may hold
// anything: NaN, an infinity, 3.4e38) turned into an integer. A cast of a
// value the integer cannot hold is undefined; these give a chosen integer
// instead, so that a box or a printout shows 0 or nothing, never garbage.

#include <cmath>
#include <limits>
#include <type_traits>

// Whether `valor` truncated toward zero, as a cast truncates it, fits in the
// integer type T: false for NaN, the infinities and whatever lies beyond T.
template <class T = int>
inline bool CabeEnEntero(double valor)
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    // NaN stays NaN through trunc and fails both comparisons.
    const double t = std::trunc(valor);
    return t >= double(std::numeric_limits<T>::min()) && t < -double(std::numeric_limits<T>::min());
}

// `valor` truncated as a cast truncates it when it fits in T, else `fuera`.
template <class T = int>
inline T EnteroDe(double valor, T fuera = 0)
{
    return CabeEnEntero<T>(valor) ? static_cast<T>(valor) : fuera;
}
