#pragma once
// The instalments of an investment depreciated in a straight line, as the
// investments window shows them and the crop cost sheet charges those that
// have fallen due. Pure functions: today is always given.

#include <QDate>
#include <QtGlobal>

#include <functional>
#include <vector>

struct Amortizacion;

// The instalment: value / years for annual instalments (period 1), value /
// (years × 12) for monthly ones (period 2), rounded to cents with a half
// going to the even digit. 0 for years of 0 or less, or another period.
float CuotaAmortizacion(float valor, float años, qint16 periodo);

// How many instalments the period gives: years × instalments a year, rounded
// up when it has a fraction (2.5 years give 3 annual instalments). 0 when
// no instalment is computed.
int NumeroCuotas(float años, qint16 periodo);

// Instalment k (from 0) of the investment: the instalment, except the last
// one of a period with a fraction, which is what is left of the value, so
// that the instalments add up to the value.
float ImporteCuota(const Amortizacion& a, int k);

// The date of instalment k: the start date moved on k years (annual) or k
// months (monthly). A day the month does not have becomes its last day
// (31 January, monthly, gives 28 or 29 February).
QDate FechaCuota(const QDate& inicio, qint16 periodo, int k);

// The day number dates are compared by: the Julian day number of the
// Gregorian calendar.
qint64 NumeroDia(const QDate& fecha);

// Which instalments the sheet takes: every one the investment gives (all
// campaigns), or those dated from `desde` to before `hasta` (one campaign,
// by that campaign's dates). Day numbers of the program (OLE dates).
struct PeriodoCuotas {
    bool todas = true;
    double desde = 0;
    double hasta = 0;
};

// One instalment fallen due.
struct CuotaDebida {
    int k = 0;
    double fecha = 0;
    float importe = 0;
};

// Which instalments of `a` within `periodo` fall on or before `hoy`: those
// numbered k = primera … primera + cuantas − 1. Their dates grow with k, so
// they are one run, found from the dates without walking the instalments
// (a monthly investment of decades has hundreds). None (cuantas 0) for an
// investment without instalments (a period of 0 years, a period kind other
// than annual or monthly).
struct RangoCuotas {
    int primera = 0;
    int cuantas = 0;
};
RangoCuotas CuotasDebidasDe(const Amortizacion& a, const PeriodoCuotas& periodo, double hoy);
// Instalment k of `a` (within its number): its date and amount.
CuotaDebida CuotaDe(const Amortizacion& a, int k);
// Instalments k = primera … primera + cuantas − 1 of `a` in order, each as
// CuotaDe gives it, handed to `cuota`: the start date, the number and the
// ordinary instalment are worked out once for the run, not for each of its
// hundreds.
void RecorreCuotas(const Amortizacion& a, int primera, int cuantas,
                   const std::function<void(const CuotaDebida&)>& cuota);

// The instalments of `a` within `periodo` that fall on or before `hoy`, in
// date order, as CuotasDebidasDe finds them.
std::vector<CuotaDebida> CuotasDebidas(const Amortizacion& a, const PeriodoCuotas& periodo, double hoy);
