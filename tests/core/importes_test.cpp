// An entry's three figures in cents: each Single taken as the decimal it was
// typed as, the base price × quantity to the cent, the tax the rate of that
// base to the cent, the total their sum; each rounded once a half away from
// zero.

#include "core/ficheros/libro.h"
#include "core/importes.h"

#include <gtest/gtest.h>

#include <limits>

namespace prueba_importes_test {

// Entries whose tax falls on half a cent, and their negatives: the figures
// follow the decimals typed, not the binary value a Single holds (3,025 is
// stored as 3,02499…, 112,255 as 112,255005).
TEST(Importes, CifrasDeEntradasConMedioCentimo)
{
    const struct {
        float cantidad, precio, iva, total;
        Centimos base, impuesto, suma;
    } casos[] = {
        {30, 1.25f, 21, 45.375f, 3750, 788, 4538},
        {1, 102.05f, 10, 112.255005f, 10205, 1021, 11226},
        {1, 2.5f, 21, 3.025f, 250, 53, 303},
        {120, 0.85f, 21, float(0.85f * 120.0 * 121 / 100), 10200, 2142, 12342},
        // No total stored: worked out from the other three, exactly.
        {30, 1.25f, 21, 0, 3750, 788, 4538},
        {1, 2.5f, 21, 0, 250, 53, 303},
        {3, 10.205f, 0, 0, 3062, 0, 3062},
    };
    for (const auto& c : casos) {
        for (int signo : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.cantidad << " × " << signo * c.precio << " al " << c.iva);
            const Cifras f = CifrasDeImporte(signo * c.precio, c.cantidad, c.iva, signo * c.total);
            EXPECT_EQ(f.base, signo * c.base);
            EXPECT_EQ(f.impuesto, signo * c.impuesto);
            EXPECT_EQ(f.total, signo * c.suma);
            EXPECT_EQ(f.base + f.impuesto, f.total);
        }
    }
}

// The tax is the rate of the base shown, and the total their sum, whatever
// total was stored: one stored unrounded (as the entry editor stored it),
// one a cent off (summed in single precision) and none at all give the
// same figures. 3 × 10,205 at 21 % stored 37,04415 and showed 30,62 + 6,42
// = 37,04; 3 × 33.333,33 stored 120.999,984 and showed 99.999,99 +
// 20.999,99 = 120.999,98.
TEST(Importes, ElImpuestoEsElTipoDeLaBaseMostrada)
{
    const struct {
        float cantidad, precio, iva;
        Centimos base, impuesto, suma;
    } casos[] = {
        {3, 10.205f, 21, 3062, 643, 3705},
        {3, 33333.33f, 21, 9999999, 2100000, 12099999},
        {1, 0.15f, 10, 15, 2, 17},
        {1, 102.05f, 10, 10205, 1021, 11226},
        {30, 1.25f, 21, 3750, 788, 4538},
    };
    for (const auto& c : casos) {
        const float sinRedondear = float(double(c.precio) * c.cantidad * (100 + c.iva) / 100);
        const float centimoDeMas = float(EnEuros(c.suma + 1));
        const float centimoDeMenos = float(EnEuros(c.suma - 1));
        for (float guardado : {sinRedondear, centimoDeMas, centimoDeMenos, 0.0f}) {
            for (int signo : {1, -1}) {
                SCOPED_TRACE(testing::Message() << c.cantidad << " × " << signo * c.precio << " al " << c.iva
                                                << ", guardado " << signo * guardado);
                const Cifras f = CifrasDeImporte(signo * c.precio, c.cantidad, c.iva, signo * guardado);
                EXPECT_EQ(f.base, signo * c.base);
                EXPECT_EQ(f.impuesto, signo * c.impuesto);
                EXPECT_EQ(f.total, signo * c.suma);
            }
        }
        EXPECT_EQ(ImpuestoDeBase(c.base, c.iva), c.impuesto);
    }
    // An entry without price × quantity has its stored total, all of it tax.
    const Cifras soloTotal = CifrasDeImporte(0, 3, 21, 37.04415f);
    EXPECT_EQ(soloTotal.base, 0);
    EXPECT_EQ(soloTotal.impuesto, 3704);
    EXPECT_EQ(soloTotal.total, 3704);
    EXPECT_EQ(CifrasDeImporte(5, 0, 21, -12.5f).total, -1250);
    // A stored total that is not a number is not read beside price × quantity.
    EXPECT_EQ(CifrasDeImporte(1, 1, 21, -std::numeric_limits<float>::infinity()).total, 121);
}

// A transfer leg is neither a cost nor an income: its figures are 0, as the
// total its file holds, even with a price and quantity left in its row;
// what it moves is the amount of the transfer, which only the listings
// that show legs and the balances read.
TEST(Importes, UnaPiernaNoEsGastoNiIngresoYMueveSuImporte)
{
    Apunte a;
    a.TransferenciaApunte = -1;
    a.SentidoTransferenciaApunte = 1;
    a.ImporteTransferenciaApunte = 100.005f;
    a.PrecioApunte = 3;
    a.CantidadApunte = 2;
    const Cifras f = CifrasDeApunte(a);
    EXPECT_EQ(f.base, 0);
    EXPECT_EQ(f.impuesto, 0);
    EXPECT_EQ(f.total, 0);
    EXPECT_EQ(ImporteMovidoApunte(a), 10001);

    Apunte gasto;
    gasto.GastoApunte = -1;
    gasto.PrecioApunte = 2.5f;
    gasto.CantidadApunte = 1;
    gasto.IvaApunte = 21;
    gasto.TotalApunte = 3.025f;
    gasto.ImporteTransferenciaApunte = 50;
    EXPECT_EQ(CifrasDeApunte(gasto).total, 303) << "unsigned: the kind says it goes out";
    EXPECT_EQ(ImporteMovidoApunte(gasto), 303);
}

TEST(Importes, UnSimpleComoSeEscribio)
{
    EXPECT_EQ(CentimosDe(10.205f), 1021);
    EXPECT_EQ(CentimosDe(-10.205f), -1021);
    EXPECT_EQ(CentimosDe(0.005f), 1);
    EXPECT_EQ(CentimosDe(0.0049f), 0);
    EXPECT_EQ(CentimosDe(1234567.0f), 123456700);
    EXPECT_EQ(CentimosDe(1e-20f), 0);
    EXPECT_EQ(CentimosDe(2.675), 268) << "a Double as typed too";
    EXPECT_DOUBLE_EQ(EnEuros(-4538), -45.38);
}

// What is not a number, or beyond a million million, adds nothing: every
// figure of the entry is 0, so a damaged row cannot unbalance a column.
TEST(Importes, LoQueNoEsNumeroOSeSaleCuentaCero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float precio, cantidad, iva, total;
    } casos[] = {
        {nan, 1, 21, 0}, {1, inf, 21, 0}, {1, 1, nan, 5}, {0, 1, 21, -inf}, {3e38f, 1, 0, 0},
        {3e38f, 3e38f, 0, 1}, {1e12f, 10, 0, 0}, {1, 1, 1e30f, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.precio << " × " << c.cantidad << " al " << c.iva << " = " << c.total);
        const Cifras f = CifrasDeImporte(c.precio, c.cantidad, c.iva, c.total);
        EXPECT_EQ(f.base, 0);
        EXPECT_EQ(f.impuesto, 0);
        EXPECT_EQ(f.total, 0);
    }
    EXPECT_EQ(CentimosDe(nan), 0);
    EXPECT_EQ(CentimosDe(-inf), 0);
    EXPECT_EQ(CentimosDe(2e12f), 0);
    // The largest figure still counts.
    EXPECT_EQ(CifrasDeImporte(1e12f, 1, 0, 0).total, CentimosDe(1e12f));
    EXPECT_NE(CentimosDe(1e12f), 0);
}

// An amount of the notebook's printouts and reports is written to the cent
// with its two decimals ("664.70", not "664.7"; "142.00", not "142"),
// rounded once a half away from zero, the program's blank before a figure
// that is not negative; a box shows the same figures without the blank. A
// price per unit keeps the decimals it was typed with, two at least.
TEST(Importes, TextosAlCentimoConSusDosDecimales)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float valor;
        const char* alCentimo;
        const char* cifras;
        const char* precio;
    } casos[] = {
        {664.7f, " 664.70", "664.70", " 664.70"},      {142, " 142.00", "142.00", " 142.00"},
        {4945.8f, " 4945.80", "4945.80", " 4945.80"},  {1.7f, " 1.70", "1.70", " 1.70"},
        {4087.436f, " 4087.44", "4087.44", " 4087.436"}, {0.425f, " 0.43", "0.43", " 0.425"},
        {-12.345f, "-12.35", "-12.35", "-12.345"},      {-0.05f, "-0.05", "-0.05", "-0.05"},
        {0.004f, " 0.00", "0.00", " 0.004"},            {0, " 0.00", "0.00", " 0.00"},
        {1234567, " 1234567.00", "1234567.00", " 1234567.00"},
        // A Single's figures past its seven digits take the exponent form.
        {12345678, " 12345678.00", "12345678.00", " 1.234568E+07"},
        {nan, " 0.00", "0.00", " 0.00"},                {inf, " 0.00", "0.00", " 0.00"},
        {-inf, " 0.00", "0.00", " 0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(TextoAlCentimo(c.valor), QString::fromUtf8(c.alCentimo));
        EXPECT_EQ(TextoAlCentimo(double(c.valor)), QString::fromUtf8(c.alCentimo));
        EXPECT_EQ(CifrasAlCentimo(c.valor), QString::fromUtf8(c.cifras));
        EXPECT_EQ(TextoPrecio(c.valor), QString::fromUtf8(c.precio));
    }
}

// The stack below the caller filled with digits, as an earlier conversion
// leaves it: a reader that went past the characters written would take them
// as part of the exponent.
[[gnu::noinline]] void EnsuciaPila()
{
    volatile char pila[8192];
    for (char& c : const_cast<char(&)[8192]>(pila))
        c = '7';
}

// Figures whose shortest text carries an exponent (100000 is "1e+05"), each
// read right after a value of many digits and over a stack full of digits:
// the exponent is the one written, whatever lies beyond it.
TEST(Importes, CifrasRedondasConExponente)
{
    const struct {
        float valor;
        Centimos centimos;
    } casos[] = {
        {1e5f, 10'000'000}, {2e5f, 20'000'000}, {1e6f, 100'000'000},
        {9e6f, 900'000'000}, {2e7f, 2'000'000'000}, {1e-5f, 0}, {5e-3f, 1},
    };
    for (const auto& c : casos) {
        for (int signo : {1, -1}) {
            SCOPED_TRACE(testing::Message() << signo * c.valor);
            const float v = signo * c.valor;
            EXPECT_EQ(CentimosDe(1234.5677f), 123457);
            EnsuciaPila();
            EXPECT_EQ(CentimosDe(v), signo * c.centimos);
            EXPECT_EQ(CentimosDe(0.123456789), 12);
            EnsuciaPila();
            EXPECT_EQ(CentimosDe(double(v)), signo * CentimosDe(double(c.valor)));
            EXPECT_GT(CifrasDeImporte(98765.4321f, 1.2345678f, 21, 0).base, 0);
            EnsuciaPila();
            const Cifras f = CifrasDeImporte(v, 1, 0, v);
            EXPECT_EQ(f.base, signo * c.centimos);
            EXPECT_EQ(f.total, signo * c.centimos);
            EnsuciaPila();
            const Cifras g = CifrasDeImporte(1, v, 21, 0);
            EXPECT_EQ(g.base, signo * c.centimos);
            EXPECT_EQ(g.total, signo * (c.centimos * 121 + 50) / 100);
        }
    }
}

} // namespace prueba_importes_test
