#include "book/grafico_mensual.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"

#include <algorithm>

int MesesDesdeInicioCampaña(QDate inicio, QDate hoy)
{
    return hoy.month() + 12 * (hoy.year() - inicio.year()) - inicio.month() + 1;
}

double MaximoEscalaGrafico(double mayor)
{
    static constexpr double kEscalas[] = {500,    1000,   2000,   3000,   4000,   5000,   6000,   8000,
                                          10000,  15000,  20000,  30000,  40000,  50000,  60000,  80000,
                                          100000, 200000, 300000, 400000, 500000, 600000, 800000, 1000000};
    for (double e : kEscalas)
        if (e > mayor)
            return e;
    return 1500000;
}

QString NumeroConBlanco(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

DatosGrafico CalculaGrafico(const Modelo& m, int primerAño, bool bianual, TipoRegistro tipo, int campaña)
{
    DatosGrafico d;
    d.meses = bianual ? 24 : 12;
    d.primerAño = primerAño;
    const QString año = NumeroConBlanco(primerAño);
    const QString siguiente = NumeroConBlanco(primerAño + 1);
    if (bianual) {
        d.periodo = QStringLiteral("Periodo: Enero de") + año + QStringLiteral(" a Diciembre de") + siguiente;
        d.tituloEje = QStringLiteral("AÑO: ") + año + QStringLiteral(" - ") + siguiente;
    } else {
        d.periodo = QStringLiteral("Periodo: Enero a Diciembre de") + año;
        d.tituloEje = QStringLiteral("AÑO: ") + año;
    }
    // The sums in cents of the amounts the book shows.
    std::array<Centimos, 24> gastos{};
    std::array<Centimos, 24> ingresos{};
    Centimos mayor = 0;
    // One pass over the book; each entry falls in at most one slot.
    for (int j = 1; j <= m.Apuntes.Num(); ++j) {
        const Apunte& a = m.Apuntes[j];
        if (campaña > 0 && a.CampañaApunte != campaña)
            continue;
        // A transfer moves money between accounts: neither spent nor earned.
        if (EsPierna(a))
            continue;
        const bool gasto = a.GastoApunte == -1;
        if ((gasto && tipo == TipoRegistro::Ingresos) || (!gasto && tipo == TipoRegistro::Gastos))
            continue;
        const QDate fecha = FechaDeDiaOle(a.FechaApunte);
        const int slot = (fecha.year() - primerAño) * 12 + fecha.month() - 1;
        if (!fecha.isValid() || slot < 0 || slot >= d.meses)
            continue;
        Centimos& suma = (gasto ? gastos : ingresos)[size_t(slot)];
        suma += CifrasDeApunte(a).total;
        // The largest sum the slots reach on the way, refunds included.
        mayor = std::max(mayor, suma);
    }
    for (size_t k = 0; k < gastos.size(); ++k) {
        d.gastos[k] = EnEuros(gastos[k]);
        d.ingresos[k] = EnEuros(ingresos[k]);
    }
    d.maximo = MaximoEscalaGrafico(EnEuros(mayor));
    return d;
}
