#include "reports/orden_historial.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace {

constexpr int kBitsOrdenHistorial = 11;
constexpr int kPasadasOrdenHistorial = (64 + kBitsOrdenHistorial - 1) / kBitsOrdenHistorial;
constexpr size_t kCubosOrdenHistorial = size_t(1) << kBitsOrdenHistorial;
using CuentaCubosHistorial = std::array<size_t, kCubosOrdenHistorial>;

// A date as an unsigned number in the dates' order: a positive date with the
// sign bit set, a negative one with every bit flipped, -0 as 0.
quint64 FechaOrdenableHistorial(double fecha)
{
    constexpr quint64 kSigno = quint64(1) << 63;
    const auto bits = std::bit_cast<quint64>(fecha == 0 ? 0.0 : fecha);
    return (bits & kSigno) ? ~bits : bits | kSigno;
}

size_t CuboHistorial(double fecha, int pasada)
{
    return size_t(FechaOrdenableHistorial(fecha) >> (pasada * kBitsOrdenHistorial)) & (kCubosOrdenHistorial - 1);
}

// One pass: the dates into `b` by the pass's bits, in the order they are
// met, which is `a`'s or (`alReves`) its reverse.
void PasadaOrdenHistorial(const FechasHistorial& a, FechasHistorial& b, CuentaCubosHistorial& inicio, int pasada,
                          bool alReves)
{
    std::exclusive_scan(inicio.begin(), inicio.end(), inicio.begin(), size_t(0));
    b.resize(a.size());
    const auto pon = [&](const FechaHistorial& f) { b[inicio[CuboHistorial(f.fecha, pasada)]++] = f; };
    if (alReves)
        std::for_each(a.rbegin(), a.rend(), pon);
    else
        std::for_each(a.begin(), a.end(), pon);
}

} // namespace

// A radix sort, 11 bits of the date a pass from the lowest, each pass keeping
// the order the one before left; the first takes the dates from the last, so
// that equal dates end reversed. A pass whose bits are the same in every date
// is skipped: dates of whole days leave most of the bits at zero.
void OrdenaFechasHistorial(FechasHistorial& fechas)
{
    const size_t n = fechas.size();
    std::vector<CuentaCubosHistorial> cuentas(kPasadasOrdenHistorial);
    for (const FechaHistorial& f : fechas)
        for (int p = 0; p < kPasadasOrdenHistorial; ++p)
            ++cuentas[size_t(p)][CuboHistorial(f.fecha, p)];
    FechasHistorial otras;
    bool invertidas = false;
    for (int p = 0; p < kPasadasOrdenHistorial; ++p) {
        CuentaCubosHistorial& cuenta = cuentas[size_t(p)];
        if (std::find(cuenta.begin(), cuenta.end(), n) != cuenta.end())
            continue;
        PasadaOrdenHistorial(fechas, otras, cuenta, p, !invertidas);
        invertidas = true;
        fechas.swap(otras);
    }
    if (!invertidas)
        std::reverse(fechas.begin(), fechas.end());
}
