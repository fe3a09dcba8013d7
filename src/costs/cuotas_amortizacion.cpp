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

std::vector<CuotaDebida> CuotasDebidas(const Amortizacion& a, const PeriodoCuotas& periodo, double hoy)
{
    std::vector<CuotaDebida> cuotas;
    const int n = NumeroCuotas(a.AñosAmortizacion, a.PeriodoAmortizacion);
    if (n == 0)
        return cuotas;
    const QDate inicio = FechaDeDiaOle(a.FechaInicioAmortizacion);
    if (!inicio.isValid() || !FechaDeDiaOle(hoy).isValid())
        return cuotas;
    const qint64 diaHoy = NumeroDia(FechaDeDiaOle(hoy));
    const qint64 desde = periodo.todas ? 0 : NumeroDia(FechaDeDiaOle(periodo.desde));
    const qint64 hasta = periodo.todas ? 0 : NumeroDia(FechaDeDiaOle(periodo.hasta));
    const float cuota = CuotaAmortizacion(a.ValorAmortizacion, a.AñosAmortizacion, a.PeriodoAmortizacion);
    for (int k = PrimeraCuotaPosible(inicio, a.PeriodoAmortizacion, periodo); k < n; ++k) {
        const QDate fecha = FechaCuota(inicio, a.PeriodoAmortizacion, k);
        const qint64 dia = NumeroDia(fecha);
        // In date order: the first one not yet due, or past the campaign,
        // ends the investment's rows.
        if (dia > diaHoy || (!periodo.todas && dia >= hasta))
            break;
        if (!periodo.todas && dia < desde)
            continue;
        cuotas.push_back({k, DiaOle(fecha), k == n - 1 ? ImporteCuota(a, k) : cuota});
    }
    return cuotas;
}
