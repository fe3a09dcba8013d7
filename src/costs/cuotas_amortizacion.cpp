#include "costs/cuotas_amortizacion.h"

#include "base/textos.h"
#include "core/ficheros/asesores_amortizaciones.h"

#include <algorithm>
#include <cmath>

namespace {

int CuotasPorAño(qint16 periodo) { return periodo == 1 ? 1 : periodo == 2 ? 12 : 0; }

// years × instalments a year, the product of Singles as stored; a product
// within a hair of a whole number is that number.
double PeriodosAmortizacion(float años, qint16 periodo)
{
    const double producto = double(años) * CuotasPorAño(periodo);
    const double entero = std::round(producto);
    return std::fabs(producto - entero) < 1e-4 ? entero : producto;
}

// The first instalment that can fall within the campaign: those of an
// earlier month (monthly) or year (annual) than its start fall before it,
// so the walk need not date them one by one. 0 with every campaign.
int PrimeraCuotaPosible(const QDate& inicio, qint16 periodo, const PeriodoCuotas& p)
{
    const QDate desde = FechaDeDiaOle(p.desde);
    if (p.todas || !desde.isValid())
        return 0;
    const qint64 años = qint64(desde.year()) - inicio.year();
    const qint64 k = periodo == 1 ? años : años * 12 + desde.month() - inicio.month();
    return int(std::clamp<qint64>(k, 0, 1000000));
}

} // namespace

float CuotaAmortizacion(float valor, float años, qint16 periodo)
{
    const int porAño = CuotasPorAño(periodo);
    if (porAño == 0 || !(años > 0))
        return 0;
    const float cuota = valor / (años * float(porAño));
    return float(RedondeaPar(double(cuota), 2));
}

int NumeroCuotas(float años, qint16 periodo)
{
    if (CuotasPorAño(periodo) == 0 || !(años > 0))
        return 0;
    const double n = std::ceil(PeriodosAmortizacion(años, periodo));
    return n > 1e6 ? 1000000 : int(n);
}

float ImporteCuota(const Amortizacion& a, int k)
{
    const float cuota = CuotaAmortizacion(a.ValorAmortizacion, a.AñosAmortizacion, a.PeriodoAmortizacion);
    const int n = NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion);
    const double periodos = PeriodosAmortizacion(a.AñosAmortizacion, a.PeriodoAmortizacion);
    if (k != n - 1 || periodos == std::floor(periodos))
        return cuota;
    return float(RedondeaPar(double(a.ValorAmortizacion) - double(cuota) * (n - 1), 2));
}

QDate FechaCuota(const QDate& inicio, qint16 periodo, int k)
{
    const int meses = periodo == 1 ? 12 * k : k;
    const int indice = inicio.month() - 1 + meses;
    const int año = inicio.year() + indice / 12;
    const int mes = indice % 12 + 1;
    const int dias = QDate(año, mes, 1).daysInMonth();
    return QDate(año, mes, qMin(inicio.day(), dias));
}

qint64 NumeroDia(const QDate& fecha)
{
    double y = fecha.year();
    double m = fecha.month();
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const double a = std::floor(y / 100);
    const double b = 2 - a + std::floor(a / 4);
    return qint64(std::floor(std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + fecha.day() + b
                             - 1524.5 + 0.5));
}

RangoCuotas CuotasDebidasDe(const Amortizacion& a, const PeriodoCuotas& periodo, double hoy)
{
    const int n = NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion);
    if (n == 0)
        return {};
    const QDate inicio = FechaDeDiaOle(a.FechaInicioAmortizacion);
    if (!inicio.isValid() || !FechaDeDiaOle(hoy).isValid())
        return {};
    const qint16 p = a.PeriodoAmortizacion;
    const auto dia = [&](int k) { return NumeroDia(FechaCuota(inicio, p, k)); };
    // The last day an instalment may fall on: today, and before the
    // campaign's end.
    qint64 tope = NumeroDia(FechaDeDiaOle(hoy));
    if (!periodo.todas)
        tope = qMin(tope, NumeroDia(FechaDeDiaOle(periodo.hasta)) - 1);
    // The instalment of the last day's month (monthly) or year (annual),
    // or the one before when it falls after that day.
    const QDate ultimo = QDate::fromJulianDay(tope);
    if (!ultimo.isValid())
        return {};
    const qint64 años = qint64(ultimo.year()) - inicio.year();
    qint64 fin = p == 1 ? años : años * 12 + ultimo.month() - inicio.month();
    fin = qMin<qint64>(fin, n - 1);
    if (fin >= 0 && dia(int(fin)) > tope)
        --fin;
    // The first one on or after the campaign's start.
    int primera = PrimeraCuotaPosible(inicio, p, periodo);
    if (!periodo.todas && primera <= fin && dia(primera) < NumeroDia(FechaDeDiaOle(periodo.desde)))
        ++primera;
    if (fin < primera)
        return {};
    return {primera, int(fin) - primera + 1};
}

CuotaDebida CuotaDe(const Amortizacion& a, int k)
{
    CuotaDebida d;
    RecorreCuotas(a, k, 1, [&d](const CuotaDebida& c) { d = c; });
    return d;
}

void RecorreCuotas(const Amortizacion& a, int primera, int cuantas,
                   const std::function<void(const CuotaDebida&)>& cuota)
{
    if (cuantas < 1)
        return;
    const int n = NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion);
    const QDate inicio = FechaDeDiaOle(a.FechaInicioAmortizacion);
    const float ordinaria = CuotaAmortizacion(a.ValorAmortizacion, a.AñosAmortizacion, a.PeriodoAmortizacion);
    for (int k = primera; k < primera + cuantas; ++k) {
        const QDate fecha = FechaCuota(inicio, a.PeriodoAmortizacion, k);
        cuota({k, DiaOle(fecha), k == n - 1 ? ImporteCuota(a, k) : ordinaria});
    }
}

std::vector<CuotaDebida> CuotasDebidas(const Amortizacion& a, const PeriodoCuotas& periodo, double hoy)
{
    const RangoCuotas r = CuotasDebidasDe(a, periodo, hoy);
    std::vector<CuotaDebida> cuotas;
    cuotas.reserve(size_t(r.cuantas));
    RecorreCuotas(a, r.primera, r.cuantas, [&cuotas](const CuotaDebida& c) { cuotas.push_back(c); });
    return cuotas;
}
