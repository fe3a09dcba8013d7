#include "base/textos.h"
#include "printing/periodo_impresion.h"

#include <gtest/gtest.h>

namespace prueba_periodo_impresion_test {

namespace {

double D(int y, int m, int d) { return DiaOle(QDate(y, m, d)); }

std::string Texto(double dia) { return TextoFechaCorta(dia).toStdString(); }

TEST(PeriodoImpresion, PresetsYDiasElegidos)
{
    const struct {
        const char* caso;
        QDate hoy;
        int periodo;
        double desde, hasta;       // days picked in the calendar
        double esperadoDesde, esperadoHasta;
    } casos[] = {
        {"último mes, 31 de marzo de año común", {2023, 3, 31}, 1, 0, 0, D(2023, 3, 1), D(2023, 3, 31)},
        {"último mes cruza febrero bisiesto", {2024, 3, 1}, 1, 0, 0, D(2024, 1, 31), D(2024, 3, 1)},
        {"último mes cruza febrero común", {2023, 3, 1}, 1, 0, 0, D(2023, 1, 30), D(2023, 3, 1)},
        {"último mes cruza el año", {2024, 1, 10}, 1, 0, 0, D(2023, 12, 11), D(2024, 1, 10)},
        {"trimestre, 1 de enero", {2023, 1, 1}, 2, 0, 0, D(2023, 1, 1), D(2023, 3, 31)},
        {"trimestre, 31 de marzo", {2023, 3, 31}, 2, 0, 0, D(2023, 1, 1), D(2023, 3, 31)},
        {"trimestre, 1 de abril", {2023, 4, 1}, 2, 0, 0, D(2023, 4, 1), D(2023, 6, 30)},
        {"trimestre, 30 de junio", {2023, 6, 30}, 2, 0, 0, D(2023, 4, 1), D(2023, 6, 30)},
        {"trimestre, 1 de julio", {2023, 7, 1}, 2, 0, 0, D(2023, 7, 1), D(2023, 9, 30)},
        {"trimestre, 30 de septiembre", {2023, 9, 30}, 2, 0, 0, D(2023, 7, 1), D(2023, 9, 30)},
        {"trimestre, 1 de octubre", {2023, 10, 1}, 2, 0, 0, D(2023, 10, 1), D(2023, 12, 31)},
        {"trimestre, 31 de octubre", {2023, 10, 31}, 2, 0, 0, D(2023, 10, 1), D(2023, 12, 31)},
        {"semestre, 30 de junio", {2023, 6, 30}, 3, 0, 0, D(2023, 1, 1), D(2023, 6, 30)},
        {"semestre, 1 de julio", {2023, 7, 1}, 3, 0, 0, D(2023, 7, 1), D(2023, 12, 31)},
        {"semestre, 31 de diciembre", {2023, 12, 31}, 3, 0, 0, D(2023, 7, 1), D(2023, 12, 31)},
        {"último año es el año natural", {2023, 5, 15}, 4, 0, 0, D(2023, 1, 1), D(2023, 12, 31)},
        {"toda la campaña", {2023, 5, 15}, 5, 0, 0, D(2000, 1, 1), D(2023, 12, 31)},
        {"un preset sustituye los días elegidos", {2023, 5, 15}, 4, D(2021, 2, 3), D(2021, 2, 4), D(2023, 1, 1),
         D(2023, 12, 31)},
        {"sin preset ni días", {2023, 5, 15}, 0, 0, 0, D(2000, 1, 1), D(2023, 12, 31)},
        {"sin preset, solo Desde", {2023, 5, 15}, 0, D(2023, 2, 1), 0, D(2023, 2, 1), D(2023, 12, 31)},
        {"sin preset, solo Hasta", {2023, 5, 15}, 0, 0, D(2022, 8, 9), D(2000, 1, 1), D(2022, 8, 9)},
        {"sin preset, los dos días", {2023, 5, 15}, 0, D(2021, 2, 3), D(2022, 8, 9), D(2021, 2, 3), D(2022, 8, 9)},
        {"días invertidos se devuelven tal cual", {2023, 5, 15}, 0, D(2022, 8, 9), D(2021, 2, 3), D(2022, 8, 9),
         D(2021, 2, 3)},
        {"número de preset desconocido", {2023, 5, 15}, 9, D(2021, 2, 3), 0, D(2021, 2, 3), D(2023, 12, 31)},
    };
    for (const auto& c : casos) {
        const PeriodoFechas p = CalculaPeriodoImpresion(c.periodo, c.hoy, c.desde, c.hasta);
        EXPECT_EQ(Texto(p.Desde), Texto(c.esperadoDesde)) << c.caso;
        EXPECT_EQ(Texto(p.Hasta), Texto(c.esperadoHasta)) << c.caso;
        // Whole days: a listing compares them with stored dates at midnight.
        EXPECT_EQ(p.Desde, c.esperadoDesde) << c.caso;
        EXPECT_EQ(p.Hasta, c.esperadoHasta) << c.caso;
    }
}

} // namespace

}  // namespace prueba_periodo_impresion_test
