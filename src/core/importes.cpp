#include "core/importes.h"

#include "base/textos.h"
#include "core/ficheros/libro.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Entero = __int128;

// A decimal number m × 10^e, exact.
struct Decimal {
    Entero m = 0;
    int e = 0;
};

// Below this a value is too small to reach any cent, and the powers of ten
// that would hold it exactly would not fit.
constexpr double kMinimoImportes = 1e-12;

// The decimal a value was typed as: the shortest that reads back as the
// stored value (std::to_chars without a precision gives just that).
template <class T>
Decimal DecimalDe(T valor)
{
    Decimal d;
    if (valor == 0 || std::fabs(double(valor)) < kMinimoImportes)
        return d;
    char texto[64];
    const char* fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    const char* c = texto;
    const bool negativo = *c == '-';
    if (negativo)
        ++c;
    bool decimales = false;
    for (; c != fin && *c != 'e'; ++c) {
        if (*c == '.') {
            decimales = true;
            continue;
        }
        d.m = d.m * 10 + (*c - '0');
        if (decimales)
            --d.e;
    }
    if (c != fin) {
        // The exponent ends where to_chars stopped writing: the buffer holds
        // no terminating NUL, and what lies beyond is an earlier value's.
        const char* exponente = c + 1;
        if (exponente != fin && *exponente == '+')
            ++exponente;
        int e = 0;
        std::from_chars(exponente, fin, e);
        d.e += e;
    }
    while (d.m != 0 && d.m % 10 == 0) {
        d.m /= 10;
        ++d.e;
    }
    if (negativo)
        d.m = -d.m;
    return d;
}

Entero Potencia10(int n, bool& cabe)
{
    Entero p = 1;
    for (int k = 0; k < n && cabe; ++k)
        cabe = !__builtin_mul_overflow(p, Entero(10), &p);
    return p;
}

Decimal Producto(const Decimal& a, const Decimal& b, bool& cabe)
{
    Decimal r;
    cabe = cabe && !__builtin_mul_overflow(a.m, b.m, &r.m);
    r.e = a.e + b.e;
    return r;
}

// To the cent, a half away from zero.
Centimos ACentimos(const Decimal& d, bool& cabe)
{
    const int k = d.e + 2;
    Entero c = 0;
    if (k >= 0) {
        cabe = cabe && !__builtin_mul_overflow(d.m, Potencia10(k, cabe), &c);
    } else if (k > -38) {
        const Entero divisor = Potencia10(-k, cabe);
        const Entero absoluto = d.m < 0 ? -d.m : d.m;
        c = absoluto / divisor + (2 * (absoluto % divisor) >= divisor ? 1 : 0);
        if (d.m < 0)
            c = -c;
    }
    cabe = cabe && c <= kMaximoCentimos && c >= -kMaximoCentimos;
    return cabe ? Centimos(c) : 0;
}

// An estimate in double tells what cannot fit before the exact products.
bool Medible(double estimado)
{
    return std::isfinite(estimado) && std::fabs(estimado) * 100 <= double(kMaximoCentimos) * 1.01;
}

// The tax at `iva` percent of `base` cents, to the cent: base × rate / 100
// cents, which as a decimal in euros is base × rate / 10 000.
Centimos ImpuestoExacto(Centimos base, float iva, bool& cabe)
{
    Decimal tasa = DecimalDe(iva);
    tasa.e -= 4;
    return ACentimos(Producto(Decimal{base, 0}, tasa, cabe), cabe);
}

template <class T>
Centimos CentimosDeValor(T valor)
{
    if (!Medible(double(valor)))
        return 0;
    bool cabe = true;
    const Centimos c = ACentimos(DecimalDe(valor), cabe);
    return cabe ? c : 0;
}

} // namespace

Cifras CifrasDeImporte(float precio, float cantidad, float iva, float total)
{
    const double base = double(precio) * double(cantidad);
    const double conIva = base * (100.0 + double(iva)) / 100.0;
    if (!std::isfinite(iva) || !Medible(base) || !Medible(conIva))
        return {};
    bool cabe = true;
    const Decimal producto = Producto(DecimalDe(precio), DecimalDe(cantidad), cabe);
    Cifras c;
    if (producto.m == 0) {
        // No price × quantity: the total stored is all there is.
        if (!Medible(double(total)))
            return {};
        c.total = ACentimos(DecimalDe(total), cabe);
        c.impuesto = c.total;
        return cabe ? c : Cifras{};
    }
    c.base = ACentimos(producto, cabe);
    c.impuesto = ImpuestoExacto(c.base, iva, cabe);
    c.total = c.base + c.impuesto;
    if (!cabe || c.total > kMaximoCentimos || c.total < -kMaximoCentimos)
        return {};
    return c;
}

Centimos ImpuestoDeBase(Centimos base, float iva)
{
    if (!std::isfinite(iva) || !Medible(EnEuros(base) * double(iva) / 100.0))
        return 0;
    bool cabe = true;
    const Centimos impuesto = ImpuestoExacto(base, iva, cabe);
    return cabe ? impuesto : 0;
}

Cifras CifrasDeApunte(const Apunte& a)
{
    // A leg keeps its price and quantity 0, but the entry editor lends its
    // quantity the amount moved while it is open.
    if (a.TransferenciaApunte == -1)
        return {};
    return CifrasDeImporte(a.PrecioApunte, a.CantidadApunte, a.IvaApunte, a.TotalApunte);
}

Centimos ImporteMovidoApunte(const Apunte& a)
{
    if (a.TransferenciaApunte == -1)
        return CentimosDe(a.ImporteTransferenciaApunte);
    return CifrasDeApunte(a).total;
}

Centimos CentimosDe(float valor)
{
    return CentimosDeValor(valor);
}

Centimos CentimosDe(double valor)
{
    return CentimosDeValor(valor);
}

double EnEuros(Centimos c)
{
    return double(c) / 100.0;
}

double AlCentimo(float valor)
{
    return EnEuros(CentimosDe(valor));
}

namespace {

// Cents written out: the euros, a "." and the two figures of the cents,
// a "-" before a negative amount.
QString CifrasDeCentimos(Centimos c)
{
    const Centimos absoluto = c < 0 ? -c : c;
    const QString cifras = QString::number(absoluto / 100) + QLatin1Char('.')
                           + QString::number(absoluto % 100).rightJustified(2, QLatin1Char('0'));
    return c < 0 ? QLatin1Char('-') + cifras : cifras;
}

// The same with the blank of the program's number text before a figure
// that is not negative.
QString TextoDeCentimos(Centimos c)
{
    return c < 0 ? CifrasDeCentimos(c) : QLatin1Char(' ') + CifrasDeCentimos(c);
}

} // namespace

QString TextoAlCentimo(float valor)
{
    return TextoDeCentimos(CentimosDe(valor));
}

QString TextoAlCentimo(double valor)
{
    return TextoDeCentimos(CentimosDe(valor));
}

QString CifrasAlCentimo(float valor)
{
    return CifrasDeCentimos(CentimosDe(valor));
}

QString TextoPrecio(float valor)
{
    QString t = TextoNumero(valor);
    // A figure in the exponent form keeps it: decimals added after it
    // would read as the exponent's.
    if (t.contains(QLatin1Char('E')))
        return t;
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    const qsizetype decimales = punto < 0 ? 0 : t.size() - punto - 1;
    if (punto < 0)
        t += QLatin1Char('.');
    for (qsizetype k = decimales; k < 2; ++k)
        t += QLatin1Char('0');
    return t;
}

double RedondeaCentimos(double valor)
{
    return std::isfinite(valor) ? std::round(valor * 100) / 100 : 0.0;
}
