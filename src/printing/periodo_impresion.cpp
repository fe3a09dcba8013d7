#include "printing/periodo_impresion.h"

#include "base/textos.h"

const QStringList& NombresPeriodoImpresion()
{
    static const QStringList nombres = {
        QStringLiteral("Último mes"),      QStringLiteral("Trimestre actual"), QStringLiteral("Semestre actual"),
        QStringLiteral("Último año"),      QStringLiteral("Toda la campaña"),
    };
    return nombres;
}

PeriodoFechas CalculaPeriodoImpresion(int periodo, const QDate& hoy, double desde, double hasta)
{
    const int y = hoy.year();
    const int mes = hoy.month();
    const double inicioCampaña = DiaOle(QDate(2000, 1, 1));
    const double finAño = DiaOle(QDate(y, 12, 31));

    switch (periodo) {
    case 1:
        return {DiaOle(hoy.addDays(-30)), DiaOle(hoy)};
    case 2: {
        const int primerMes = (mes - 1) / 3 * 3 + 1;
        const QDate inicio(y, primerMes, 1);
        return {DiaOle(inicio), DiaOle(inicio.addMonths(3).addDays(-1))};
    }
    case 3:
        if (mes <= 6)
            return {DiaOle(QDate(y, 1, 1)), DiaOle(QDate(y, 6, 30))};
        return {DiaOle(QDate(y, 7, 1)), finAño};
    case 4:
        return {DiaOle(QDate(y, 1, 1)), finAño};
    case 5:
        return {inicioCampaña, finAño};
    default:
        return {desde != 0 ? desde : inicioCampaña, hasta != 0 ? hasta : finAño};
    }
}
