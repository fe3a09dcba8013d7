// The instalments of an investment and the lists, totals and listing of the
// crop cost sheet, over a small holding built in each test; the exclusion
// marks following their entries when rows come and go.

#include "base/textos.h"
#include "book/book.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/cuotas_amortizacion.h"
#include "costs/hoja_costes.h"
#include "support/ayuda.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace prueba_hoja_costes_test {

namespace {

double Dia(int y, int mes, int d) { return DiaOle(QDate(y, mes, d)); }

Amortizacion Inversion(float valor, float años, qint16 periodo, double inicio, qint16 general = -1,
                       const QString& cultivo = QStringLiteral("Explotación"))
{
    Amortizacion a;
    a.NombreAmortizacion = QStringLiteral("Nave");
    a.ValorAmortizacion = valor;
    a.AñosAmortizacion = años;
    a.PeriodoAmortizacion = periodo;
    a.FechaInicioAmortizacion = inicio;
    a.GeneralAmortizacion = general;
    a.CultivoAmortizacion = cultivo;
    a.FincaAmortizacion = general ? QStringLiteral("Explotación") : QStringLiteral("Finca Norte");
    return a;
}

QStringList Fechas(const std::vector<CuotaDebida>& cuotas)
{
    QStringList f;
    for (const CuotaDebida& c : cuotas)
        f << TextoFechaCorta(c.fecha);
    return f;
}

} // namespace

TEST(CuotasAmortizacion, ImporteYNumeroDeCuotas)
{
    const struct {
        float valor;
        float años;
        qint16 periodo;
        float cuota;
        int cuotas;
    } casos[] = {
        {1000, 3, 1, 333.33f, 3},  {1000, 3, 2, 27.78f, 36}, {0.25f, 2, 1, 0.12f, 2}, // the half goes to even
        {1000, 2.5f, 1, 400, 3},   {1000, 0, 1, 0, 0},       {1000, -1, 2, 0, 0},
        {1000, 3, 0, 0, 0},        {1200, 0.5f, 2, 200, 6},
    };
    for (const auto& c : casos) {
        EXPECT_FLOAT_EQ(CuotaAmortizacion(c.valor, c.años, c.periodo), c.cuota) << c.valor << " " << c.años;
        EXPECT_EQ(NumeroCuotas(c.años, c.periodo), c.cuotas) << c.valor << " " << c.años;
    }
}

// A period with a fraction pays its last instalment as what is left, so the
// instalments add up to the value; whole periods pay equal instalments.
TEST(CuotasAmortizacion, LasCuotasSumanElValor)
{
    const struct {
        float años;
        qint16 periodo;
        std::vector<float> cuotas;
    } casos[] = {{2.5f, 1, {400, 400, 200}}, {3.5f, 1, {285.71f, 285.71f, 285.71f, 142.87f}}, {2, 1, {500, 500}}};
    for (const auto& c : casos) {
        const Amortizacion a = Inversion(1000, c.años, c.periodo, Dia(2000, 1, 1));
        ASSERT_EQ(NumeroCuotas(c.años, c.periodo), int(c.cuotas.size()));
        double suma = 0;
        for (size_t k = 0; k < c.cuotas.size(); ++k) {
            EXPECT_FLOAT_EQ(ImporteCuota(a, int(k)), c.cuotas[k]) << c.años << " k=" << k;
            suma += ImporteCuota(a, int(k));
        }
        EXPECT_NEAR(suma, 1000, 0.005) << c.años;
    }
}

TEST(CuotasAmortizacion, FechasPorMesesYAños)
{
    const struct {
        QDate inicio;
        qint16 periodo;
        int k;
        QDate fecha;
    } casos[] = {
        {{2025, 11, 15}, 2, 0, {2025, 11, 15}}, {{2025, 11, 15}, 2, 1, {2025, 12, 15}},
        {{2025, 11, 15}, 2, 2, {2026, 1, 15}},  {{2025, 11, 15}, 2, 3, {2026, 2, 15}},
        {{2025, 1, 31}, 2, 1, {2025, 2, 28}},   {{2024, 1, 31}, 2, 1, {2024, 2, 29}},
        {{2025, 1, 31}, 2, 2, {2025, 3, 31}},   {{2024, 2, 29}, 1, 1, {2025, 2, 28}},
        {{2020, 12, 30}, 1, 2, {2022, 12, 30}}, {{2021, 2, 10}, 1, 3, {2024, 2, 10}},
        {{2020, 12, 1}, 2, 25, {2023, 1, 1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FechaCuota(c.inicio, c.periodo, c.k), c.fecha) << c.inicio.toString().toStdString() << " k=" << c.k;
}

// The day number is the Julian day: one a day, across months, leap days and
// centuries.
TEST(CuotasAmortizacion, NumeroDiaEsElDiaJuliano)
{
    EXPECT_EQ(NumeroDia(QDate(2000, 1, 1)), 2451545);
    for (QDate d(1899, 12, 28); d <= QDate(1900, 3, 2); d = d.addDays(1))
        EXPECT_EQ(NumeroDia(d), d.toJulianDay()) << d.toString().toStdString();
    for (QDate d(2023, 12, 25); d <= QDate(2024, 3, 3); d = d.addDays(1))
        EXPECT_EQ(NumeroDia(d), d.toJulianDay()) << d.toString().toStdString();
}

TEST(CuotasAmortizacion, CuotasDebidasPorHoyYCampaña)
{
    const PeriodoCuotas todas;
    const PeriodoCuotas año2026{false, Dia(2026, 1, 1), Dia(2026, 12, 31)};
    const PeriodoCuotas año2024{false, Dia(2024, 1, 1), Dia(2025, 1, 1)};
    const struct {
        const char* caso;
        Amortizacion a;
        PeriodoCuotas periodo;
        double hoy;
        QStringList fechas;
    } casos[] = {
        {"annual from 1 March two years ago", Inversion(1000, 10, 1, Dia(2024, 3, 1)), todas, Dia(2026, 3, 1),
         {"01/03/2024", "01/03/2025", "01/03/2026"}},
        {"the third not due the day before", Inversion(1000, 10, 1, Dia(2024, 3, 1)), todas, Dia(2026, 2, 28),
         {"01/03/2024", "01/03/2025"}},
        {"monthly from 15 November into the next year", Inversion(1000, 10, 2, Dia(2025, 11, 15)), todas,
         Dia(2026, 2, 20), {"15/11/2025", "15/12/2025", "15/01/2026", "15/02/2026"}},
        {"monthly from 31 January, the month's last day", Inversion(1000, 10, 2, Dia(2025, 1, 31)), todas,
         Dia(2025, 4, 30), {"31/01/2025", "28/02/2025", "31/03/2025", "30/04/2025"}},
        {"no start date: every instalment due", Inversion(1000, 3, 1, 0), todas, Dia(2026, 1, 1),
         {"30/12/1899", "30/12/1900", "30/12/1901"}},
        {"a 1 January to 31 December campaign, 12 monthly", Inversion(1200, 10, 2, Dia(2025, 6, 1)), año2026,
         Dia(2027, 6, 1),
         {"01/01/2026", "01/02/2026", "01/03/2026", "01/04/2026", "01/05/2026", "01/06/2026", "01/07/2026",
          "01/08/2026", "01/09/2026", "01/10/2026", "01/11/2026", "01/12/2026"}},
        {"the filtered campaign's dates, from the asset's own count", Inversion(1000, 10, 1, Dia(2019, 6, 1)),
         año2024, Dia(2026, 12, 15), {"01/06/2024"}},
        {"beyond the asset's count nothing", Inversion(1000, 3, 1, Dia(2019, 6, 1)), año2024, Dia(2026, 12, 15),
         {}},
        {"a campaign still to come, nothing due", Inversion(1000, 10, 1, Dia(2019, 6, 1)), año2026,
         Dia(2026, 5, 31), {}},
        {"a period of 0 years", Inversion(1000, 0, 1, Dia(2019, 6, 1)), todas, Dia(2026, 5, 31), {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Fechas(CuotasDebidas(c.a, c.periodo, c.hoy)), c.fechas) << c.caso;
    const auto dos = CuotasDebidas(Inversion(1000, 2.5f, 1, Dia(2020, 1, 1)), todas, Dia(2026, 1, 1));
    ASSERT_EQ(dos.size(), 3u);
    EXPECT_FLOAT_EQ(dos[2].importe, 200);
    EXPECT_EQ(dos[2].k, 2);
}

// The instalments due are found from the dates, not by walking them: on
// every day of two years, as many as fall on or before it, from the first,
// and none past the period's count.
TEST(CuotasAmortizacion, LasDebidasCadaDiaSonLasQueYaCayeron)
{
    const QDate inicios[] = {{2025, 1, 31}, {2024, 2, 29}, {2025, 6, 15}, {2025, 12, 31}};
    for (const QDate& inicio : inicios)
        for (const qint16 periodo : {qint16(1), qint16(2)}) {
            const Amortizacion a = Inversion(1000, 1.5f, periodo, DiaOle(inicio));
            const int n = NumeroCuotas(1.5f, periodo);
            for (QDate hoy(2025, 1, 1); hoy <= QDate(2026, 12, 31); hoy = hoy.addDays(1)) {
                int caidas = 0;
                while (caidas < n && FechaCuota(inicio, periodo, caidas) <= hoy)
                    ++caidas;
                const RangoCuotas r = CuotasDebidasDe(a, PeriodoCuotas{}, DiaOle(hoy));
                ASSERT_EQ(r.cuantas, caidas) << inicio.toString(Qt::ISODate).toStdString() << " period " << periodo
                                             << " on " << hoy.toString(Qt::ISODate).toStdString();
                if (caidas > 0) {
                    EXPECT_EQ(r.primera, 0);
                }
            }
        }
}

// A campaign's instalments are those of every campaign dated from its start
// to before its end: whatever the start day (a month's last day, a leap
// day, a year's end) and wherever the campaign starts in its month.
TEST(CuotasAmortizacion, LasDeUnaCampañaSonLasDeTodasEnSusFechas)
{
    const QDate inicios[] = {{2001, 1, 31}, {2004, 2, 29}, {2010, 12, 31}, {2019, 12, 1}, {2025, 6, 15},
                             {2026, 12, 31}};
    const std::pair<QDate, QDate> campañas[] = {{{2026, 1, 1}, {2026, 12, 31}}, {{2025, 10, 15}, {2026, 10, 15}},
                                                 {{2024, 2, 29}, {2025, 3, 1}},  {{2010, 12, 31}, {2011, 1, 31}},
                                                 {{1999, 1, 1}, {2000, 1, 1}},   {{2026, 12, 31}, {2027, 12, 31}}};
    const double hoy = Dia(2026, 12, 31);
    for (const QDate& inicio : inicios)
        for (const qint16 periodo : {qint16(1), qint16(2)})
            for (const auto& [desde, hasta] : campañas) {
                const Amortizacion a = Inversion(10000, 30, periodo, DiaOle(inicio));
                std::vector<CuotaDebida> esperadas;
                for (const CuotaDebida& c : CuotasDebidas(a, PeriodoCuotas{}, hoy))
                    if (c.fecha >= DiaOle(desde) && c.fecha < DiaOle(hasta))
                        esperadas.push_back(c);
                const auto cuotas = CuotasDebidas(a, PeriodoCuotas{false, DiaOle(desde), DiaOle(hasta)}, hoy);
                const std::string caso = inicio.toString(Qt::ISODate).toStdString() + " period "
                    + std::to_string(periodo) + " from " + desde.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(cuotas.size(), esperadas.size()) << caso;
                for (size_t i = 0; i < cuotas.size(); ++i) {
                    EXPECT_EQ(cuotas[i].k, esperadas[i].k) << caso;
                    EXPECT_EQ(cuotas[i].fecha, esperadas[i].fecha) << caso;
                    EXPECT_EQ(cuotas[i].importe, esperadas[i].importe) << caso;
                }
            }
}

class HojaCostesTest : public ::testing::Test {
protected:
    HojaCostesTest()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
        m.Campañas.Fila(1, 1).FechaInicioCampaña = Dia(2025, 1, 1);
        m.Campañas.Fila(1, 1).FechaFinCampaña = Dia(2026, 1, 1);
        m.Campañas.Fila(1, 2).FechaInicioCampaña = Dia(2026, 1, 1);
        m.Campañas.Fila(1, 2).FechaFinCampaña = Dia(2027, 1, 1);
        s.cultivo = QStringLiteral("Olivo");
        s.filtro = 2;
        s.porcentaje = 12.5f;
        s.hoy = Dia(2026, 12, 15);
    }
    int Apunte_(float importe, const char* cultivo, qint16 general = 0, qint16 campaña = 2, qint16 gasto = -1,
                float cantidad = 1)
    {
        m.Apuntes.Crece();
        Apunte& a = m.Apuntes.Ultima();
        a.FechaApunte = Dia(2026, 3, 1);
        a.GastoApunte = gasto;
        a.PrecioApunte = importe;
        a.CantidadApunte = cantidad;
        a.GeneralApunte = general;
        a.CampañaApunte = campaña;
        a.CultivoApunte = QString::fromUtf8(cultivo);
        a.SubcategoriaApunte = QStringLiteral("Gasoil");
        a.CategoriaApunte = QStringLiteral("Combustible");
        a.FincaApunte = general ? QStringLiteral("Explotación") : QStringLiteral("Finca Norte");
        return m.Apuntes.Num();
    }
    QList<int> Numeros(const ListaCostes& l) const
    {
        QList<int> n;
        for (int r = 1; r <= l.NumFilas(); ++r)
            n << l.Fila(m, r).numero;
        return n;
    }
    QStringList Conceptos(const ListaCostes& l) const
    {
        QStringList c;
        for (int r = 1; r <= l.NumFilas(); ++r)
            c << l.Fila(m, r).concepto;
        return c;
    }
    void Marca(ListaHoja lista, int posicion)
    {
        DimensionaMarcasOperacion(m);
        MarcasHoja(m, lista)[posicion] = -1;
    }

    Entorno e;
    Modelo& m = *e.m;
    SeleccionCostes s;
};

// Every crop bears its share of the general expenses: the grand total adds
// the share, not the whole sum.
TEST_F(HojaCostesTest, ParteDeLosGastosGeneralesYGastosTotales)
{
    Apunte_(100, "Explotación", -1);
    Apunte_(300, "Explotación", -1);
    Apunte_(80, "Olivo");
    m.Labores.Crece();
    m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
    m.Labores.Ultima().CosteLabor = 20;
    const HojaCostes h = RellenaHoja(m, s);
    const TotalesHoja t = CalculaTotales(m, h, s.porcentaje);
    EXPECT_FLOAT_EQ(t.SumaGastosGenerales, 400);
    EXPECT_FLOAT_EQ(t.ParteGastosGenerales, 50);
    EXPECT_FLOAT_EQ(t.TotalGastosComunes, 80);
    EXPECT_FLOAT_EQ(t.TotalGastosOperaciones, 20);
    EXPECT_FLOAT_EQ(t.GastosTotales, 150);
    EXPECT_EQ(Numeros(h.Lista(ListaHoja::Generales)), (QList<int>{1, 2}));
    EXPECT_FLOAT_EQ(h.Lista(ListaHoja::Generales).filas[0].importe, -100);
}

// An income, another campaign's entry, another crop (in another case) and an
// amount that is not a number add nothing.
TEST_F(HojaCostesTest, LoQueNoEntraEnLasListas)
{
    Apunte_(80, "Olivo");
    Apunte_(50, "Olivo", 0, 1);
    Apunte_(60, "olivo");
    Apunte_(70, "Olivo", 0, 2, 0);
    const int raro = Apunte_(1, "Olivo");
    m.Apuntes[raro].PrecioApunte = std::numeric_limits<float>::infinity();
    m.Apuntes[raro].CantidadApunte = 0;
    const ListaCostes l = RellenaGastosComunes(m, s);
    EXPECT_EQ(Numeros(l), (QList<int>{1, raro}));
    EXPECT_EQ(l.total, 8000);
    s.filtro = 0;
    EXPECT_EQ(Numeros(RellenaGastosComunes(m, s)), (QList<int>{1, 2, raro}));
}

// The ten tables in their order, harvests before planting; a cost of 0 is
// left out; a work report costs its labour plus its machinery.
TEST_F(HojaCostesTest, OperacionesEnElOrdenDeLasDiezTablas)
{
    const QString olivo = QStringLiteral("Olivo");
    m.Partes.Crece();
    m.Partes.Ultima().CultivoParte = olivo;
    m.Partes.Ultima().CosteManoObraParte = 30;
    m.Partes.Ultima().CosteMaquinariaParte = 12;
    m.Plantaciones.Crece();
    m.Plantaciones.Ultima().CultivoPlantacion = olivo;
    m.Plantaciones.Ultima().CostePlantacion = 5;
    m.Cosechas.Crece();
    m.Cosechas.Ultima().CultivoCosecha = olivo;
    m.Cosechas.Ultima().CosteCosecha = 7;
    m.Tratamientos.Crece();
    m.Tratamientos.Ultima().CultivoTratamiento = olivo;
    m.Tratamientos.Ultima().CosteTratamiento = 9;
    m.Tratamientos.Crece();
    m.Tratamientos.Ultima().CultivoTratamiento = olivo;   // no cost
    m.Riegos.Crece();
    m.Riegos.Ultima().CultivoRiego = QStringLiteral("Vid");
    m.Riegos.Ultima().CosteRiego = 4;
    const ListaCostes l = RellenaGastosOperaciones(m, s);
    EXPECT_EQ(Conceptos(l), (QStringList{"Operaciones de tratamientos", "Operaciones de recolección",
                                         "Operaciones de plantación", "Partes de trabajo (M. de obra)"}));
    EXPECT_EQ(Numeros(l), (QList<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(l.filas[3].importe, -42);
    EXPECT_EQ(l.total, 6300);
    // Marks by position across the tables: treatments 1-2, the riego 3,
    // harvest 4, planting 5, work report 6.
    EXPECT_EQ(l.filas[1].marca, 4);
    EXPECT_EQ(l.filas[3].marca, 6);
}

// Only the loaded campaign has a notebook: it shows under its own filter and
// under "Todas", whether or not the book has entries there.
TEST_F(HojaCostesTest, LasOperacionesSonDeLaCampañaCargada)
{
    m.Labores.Crece();
    m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
    m.Labores.Ultima().CosteLabor = 20;
    Apunte_(10, "Olivo", 0, 1);
    for (const auto& [filtro, filas] : {std::pair{2, 1}, std::pair{0, 1}, std::pair{1, 0}}) {
        s.filtro = filtro;
        EXPECT_EQ(RellenaGastosOperaciones(m, s).filas.size(), size_t(filas)) << filtro;
    }
}

TEST_F(HojaCostesTest, CuotasTrasLosApuntesConSusNumeros)
{
    Apunte_(100, "Explotación", -1);
    Apunte_(80, "Olivo");
    m.Amortizaciones.Crece();
    m.Amortizaciones.Ultima() = Inversion(1000, 10, 1, Dia(2025, 3, 1));
    m.Amortizaciones.Crece();
    m.Amortizaciones.Ultima() = Inversion(500, 5, 1, Dia(2024, 2, 1), 0, QStringLiteral("Olivo"));
    m.Amortizaciones.Crece();
    m.Amortizaciones.Ultima() = Inversion(500, 5, 1, Dia(2024, 2, 1), 0, QStringLiteral("Vid"));
    m.Amortizaciones.Crece();
    m.Amortizaciones.Ultima() = Inversion(500, 5, 1, Dia(2024, 2, 1));
    m.Amortizaciones.Ultima().InactivaAmortizacion = -1;
    s.filtro = 0;
    const HojaCostes h = RellenaHoja(m, s);
    const ListaCostes& g = h.Lista(ListaHoja::Generales);
    EXPECT_EQ(Numeros(g), (QList<int>{1, 3, 4}));
    EXPECT_EQ(g.filasMarcables, 1);
    EXPECT_EQ(g.Fila(m, 2).categoria, QStringLiteral("Amortizaciones"));
    EXPECT_EQ(g.total, 30000);
    const ListaCostes& c = h.Lista(ListaHoja::Comunes);
    EXPECT_EQ(Numeros(c), (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(c.total, 38000);
    // An instalment is never struck out, whatever the mark at its number.
    Marca(ListaHoja::Comunes, 1);
    Marca(ListaHoja::Comunes, 2);
    EXPECT_EQ(RellenaGastosComunes(m, s).total, 30000);
}

// A mark belongs to its entry: crop A's struck entry leaves crop B's rows
// alone, and stays on it after a new entry and after an earlier one goes.
TEST_F(HojaCostesTest, LaMarcaEsDelApunte)
{
    Apunte_(10, "Vid");
    Apunte_(20, "Olivo");
    const int a = Apunte_(30, "Olivo");
    Apunte_(40, "Vid");
    Marca(ListaHoja::Comunes, a);
    EXPECT_EQ(RellenaGastosComunes(m, s).total, 2000);
    s.cultivo = QStringLiteral("Vid");
    EXPECT_EQ(RellenaGastosComunes(m, s).total, 5000);
    s.cultivo = QStringLiteral("Olivo");
    Apunte_(50, "Olivo");
    m.Apuntes.Borra(1);
    ASSERT_TRUE(MarcasTrasQuitarApuntes(m, {1}));
    const ListaCostes l = RellenaGastosComunes(m, s);
    EXPECT_EQ(l.total, 7000);
    ASSERT_EQ(l.filas.size(), 3u);
    EXPECT_TRUE(Excluida(m, ListaHoja::Comunes, l.filas[1]));
}

// A notebook row added or removed before a struck row moves its mark with it;
// the loaded campaign's file is rewritten, its counts the lists' room.
TEST_F(HojaCostesTest, LaMarcaSigueALaFilaDelCuaderno)
{
    Entorno e;
    Modelo& n = *e.m;
    PreparaExplotacion(n, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
    for (int k = 0; k < 2; ++k) {
        n.Riegos.Crece();
        n.Riegos.Ultima().CultivoRiego = QStringLiteral("Olivo");
        n.Riegos.Ultima().CosteRiego = float(10 + k);
    }
    DimensionaMarcasOperacion(n);
    n.ExcluidoGastoCultivoOperacion[2] = -1;   // the second irrigation
    n.Labores.Crece();
    ASSERT_TRUE(MarcasTrasCambioCuaderno(n, &n.Labores, 1, 1));
    EXPECT_EQ(n.ExcluidoGastoCultivoOperacion[3], -1);
    EXPECT_EQ(n.ExcluidoGastoCultivoOperacion[2], 0);
    EXPECT_EQ(LeeBytes(RutaFicheroCampaña(n, QStringLiteral("Operaciones "))),
              Hex("00 00 00 00 03 00  00 00 00 00 FF FF"));
    n.Riegos.Borra(1);
    ASSERT_TRUE(MarcasTrasCambioCuaderno(n, &n.Riegos, 1, -1));
    EXPECT_EQ(LeeBytes(RutaFicheroCampaña(n, QStringLiteral("Operaciones "))), Hex("00 00 00 00 02 00  00 00 FF FF"));
    // A row added after the struck one moves nothing and writes nothing.
    QFile::remove(RutaFicheroCampaña(n, QStringLiteral("Operaciones ")));
    n.Partes.Crece();
    ASSERT_TRUE(MarcasTrasCambioCuaderno(n, &n.Partes, 1, 1));
    EXPECT_FALSE(QFile::exists(RutaFicheroCampaña(n, QStringLiteral("Operaciones "))));
    // A table outside the ten moves nothing.
    ASSERT_TRUE(MarcasTrasCambioCuaderno(n, &n.Fincas, 1, 1));
    EXPECT_EQ(n.ExcluidoGastoCultivoOperacion[2], -1);
}

// The book is the holding's: removing an entry moves the marks of every
// campaign, the other campaigns' in their files by their own counts.
TEST_F(HojaCostesTest, QuitarApuntesMueveLasMarcasDeOtrasCampañas)
{
    Entorno e;
    Modelo& n = *e.m;
    PreparaExplotacion(n, QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
    const QString otra = n.RutaExplotacion + QStringLiteral("Operaciones ") + SufijoDeCampaña(n, 1);
    // Two general marks (rows 1 and 3), one common (row 3), two operation marks.
    EscribeBytes(otra, Hex("03 00 03 00 02 00  FF FF 00 00 FF FF  00 00 00 00 FF FF  FF FF 00 00"));
    for (int k = 0; k < 3; ++k)
        n.Apuntes.Crece();
    n.Apuntes.Borra(2);
    ASSERT_TRUE(MarcasTrasQuitarApuntes(n, {2}));
    EXPECT_EQ(LeeBytes(otra), Hex("02 00 02 00 02 00  FF FF FF FF  00 00 FF FF  FF FF 00 00"));
    // Nothing moves when the removed entry is past every set mark.
    EscribeBytes(otra, Hex("01 00 00 00 00 00  FF FF"));
    ASSERT_TRUE(MarcasTrasQuitarApuntes(n, {2}));
    EXPECT_EQ(LeeBytes(otra), Hex("01 00 00 00 00 00  FF FF"));
}

// The book's one removal of entries takes the marks along.
TEST_F(HojaCostesTest, ElLibroAlQuitarUnApunteMueveLasMarcas)
{
    Apunte_(10, "Olivo");
    const int a = Apunte_(20, "Olivo");
    Marca(ListaHoja::Comunes, a);
    const QString otra = m.RutaExplotacion + QStringLiteral("Operaciones ") + SufijoDeCampaña(m, 1);
    EscribeBytes(otra, Hex("00 00 02 00 00 00  00 00 FF FF"));
    EXPECT_TRUE(QuitaApunte(m, 1).grabado);
    EXPECT_EQ(m.ExcluidoGastoComunOperacion[1], -1);
    EXPECT_EQ(LeeBytes(otra), Hex("00 00 01 00 00 00  FF FF"));
    EXPECT_EQ(LeeBytes(RutaFicheroCampaña(m, QStringLiteral("Operaciones "))),
              Hex("01 00 01 00 00 00  00 00 FF FF"));
}

// The listing: the general lines weighted by the share, the crop's own and
// its operations in full; a struck line is missing and the numbers close up.
TEST_F(HojaCostesTest, ListadoDeGastosEIngresos)
{
    s.porcentaje = 25;
    Apunte_(200, "Explotación", -1);
    const int comun = Apunte_(80, "Olivo");
    Apunte_(99, "Olivo");
    m.Labores.Crece();
    m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
    m.Labores.Ultima().CosteLabor = 40;
    Marca(ListaHoja::Comunes, comun + 1);
    double total = 0;
    const auto lineas = ListadoGastos(m, RellenaHoja(m, s), s.porcentaje, &total);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_FLOAT_EQ(lineas[0].importe, -50);
    EXPECT_FLOAT_EQ(lineas[1].importe, -80);
    EXPECT_FLOAT_EQ(lineas[2].importe, -40);
    EXPECT_EQ(lineas[2].numero, 3);
    EXPECT_FLOAT_EQ(total, 170);

    Apunte_(500, "Olivo", 0, 2, 0, 2);
    Apunte_(700, "Olivo", 0, 2, 0, 0);   // quantity 0: not listed
    Apunte_(300, "Olivo", 0, 1, 0, 1);   // another campaign
    const auto ingresos = ListadoIngresos(m, s, &total);
    ASSERT_EQ(ingresos.size(), 1u);
    EXPECT_FLOAT_EQ(ingresos[0].importe, 1000);
    EXPECT_FLOAT_EQ(total, 1000);
    EXPECT_EQ(CuentaIngresos(m, QStringLiteral("Olivo")), 3);
}

// Entries whose tax falls on half a cent: each row shows the book's total,
// the list's total is the sum of its rows as shown, and the grand total the
// sum of the three figures shown; the final listing's total is the sum of
// its lines.
TEST_F(HojaCostesTest, LosTotalesSonLaSumaDeLasFilasMostradas)
{
    const EnEspañol español;
    s.porcentaje = 100;
    Apunte_(3000, "Explotación", -1);
    const int a = Apunte_(1.25f, "Olivo", 0, 2, -1, 30);
    m.Apuntes[a].IvaApunte = 21;
    m.Apuntes[a].TotalApunte = 45.375f;
    const int b = Apunte_(0.85f, "Olivo", 0, 2, -1, 120);
    m.Apuntes[b].IvaApunte = 21;
    m.Apuntes[b].TotalApunte = float(120.0 * double(0.85f) * 121 / 100);
    m.Labores.Crece();
    m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
    m.Labores.Ultima().CosteLabor = 3.025f;
    const HojaCostes h = RellenaHoja(m, s);
    const ListaCostes& comunes = h.Lista(ListaHoja::Comunes);
    ASSERT_EQ(comunes.NumFilas(), 2);
    EXPECT_EQ(TextoColumnaLinea(comunes.Fila(m, 1), 5), QStringLiteral("-45,38"));
    EXPECT_EQ(TextoColumnaLinea(comunes.Fila(m, 2), 5), QStringLiteral("-123,42"));
    EXPECT_EQ(TextoColumnaLinea(h.Lista(ListaHoja::Operaciones).Fila(m, 1), 5), QStringLiteral("-3,03"));
    const TotalesHoja t = CalculaTotales(m, h, s.porcentaje);
    EXPECT_EQ(TextoImporte(t.TotalGastosComunes), QStringLiteral("168,80"));
    EXPECT_EQ(TextoImporte(t.TotalGastosOperaciones), QStringLiteral("3,03"));
    EXPECT_EQ(TextoImporte(t.GastosTotales), QStringLiteral("3.171,83"));

    double total = 0;
    const auto lineas = ListadoGastos(m, h, s.porcentaje, &total);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(TextoColumnaLinea(lineas[2], 5), QStringLiteral("-123,42"));
    EXPECT_EQ(TextoImporte(total), QStringLiteral("3.171,83"));

    m.Apuntes[a].GastoApunte = 0;
    m.Apuntes[b].GastoApunte = 0;
    const auto ingresos = ListadoIngresos(m, s, &total);
    ASSERT_EQ(ingresos.size(), 2u);
    EXPECT_EQ(TextoColumnaLinea(ingresos[0], 5), QStringLiteral("45,38"));
    EXPECT_EQ(TextoImporte(total), QStringLiteral("168,80"));
}

// The crop's share of the general expenses is the sum of the listing's
// general lines, each row's share to the cent: 25 % of 45,38 and 123,42 are
// lines of 11,35 and 30,86, so the sheet bears 42,21 (not 42,20, the share
// of their sum) and its grand total is the listing's. Likewise with
// instalments (10,02 a month at 25 % is 2,51 a line; the last of an
// investment, what is left of its value, its own share) and a struck row.
TEST_F(HojaCostesTest, LaParteEsLaSumaDeLasLineasDelListado)
{
    const EnEspañol español;
    s.porcentaje = 25;
    Apunte_(45.38f, "Explotación", -1);
    Apunte_(123.42f, "Explotación", -1);
    Apunte_(80, "Olivo");
    m.Labores.Crece();
    m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
    m.Labores.Ultima().CosteLabor = 20;
    const auto compara = [&](const char* caso) {
        SCOPED_TRACE(caso);
        const HojaCostes h = RellenaHoja(m, s);
        const TotalesHoja t = CalculaTotales(m, h, s.porcentaje);
        double total = 0;
        const auto lineas = ListadoGastos(m, h, s.porcentaje, &total);
        const ListaCostes& g = h.Lista(ListaHoja::Generales);
        size_t generales = 0;
        for (int r = 1; r <= g.NumFilas(); ++r)
            generales += Excluida(m, ListaHoja::Generales, g.Fila(m, r)) ? 0 : 1;
        Centimos parte = 0;
        for (size_t i = 0; i < lineas.size() && i < generales; ++i)
            parte -= CentimosDe(lineas[i].importe);
        EXPECT_EQ(CentimosDe(t.ParteGastosGenerales), parte);
        EXPECT_EQ(TextoImporte(t.GastosTotales), TextoImporte(total));
        return std::pair(t, lineas);
    };
    const auto [t, lineas] = compara("two expenses");
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(TextoColumnaLinea(lineas[0], 5), QStringLiteral("-11,35"));
    EXPECT_EQ(TextoColumnaLinea(lineas[1], 5), QStringLiteral("-30,86"));
    EXPECT_EQ(TextoImporte(t.SumaGastosGenerales), QStringLiteral("168,80"));
    EXPECT_EQ(TextoImporte(t.ParteGastosGenerales), QStringLiteral("42,21"));
    EXPECT_EQ(TextoImporte(t.GastosTotales), QStringLiteral("142,21"));

    s.filtro = 0;
    s.hoy = Dia(2030, 1, 1);
    for (const Amortizacion& a : {Inversion(120.24f, 1, 2, Dia(2025, 1, 10)),
                                  Inversion(1234.56f, 2.55f, 2, Dia(2024, 1, 31)),
                                  Inversion(500, 5, 1, Dia(2024, 2, 1), 0, QStringLiteral("Olivo"))}) {
        m.Amortizaciones.Crece();
        m.Amortizaciones.Ultima() = a;
    }
    Marca(ListaHoja::Generales, 1);
    const auto [conCuotas, conCuotasLineas] = compara("instalments and a struck row");
    ASSERT_EQ(conCuotasLineas.size(), 1 + 12 + 31 + 1 + 5 + 1u);
    EXPECT_EQ(TextoColumnaLinea(conCuotasLineas[1], 5), QStringLiteral("-2,51"));
    // 30,86 + 12 × 2,51 + 30 × 10,09 (40,35 a month) + 6,02 (24,06 left).
    EXPECT_EQ(TextoImporte(conCuotas.ParteGastosGenerales), QStringLiteral("369,70"));
}

// The listing walks each list's instalments in one run: its lines are the
// rows the sheet shows one by one, the struck ones left out, the general
// ones weighted by the share, numbered on across the lists; a last
// instalment that is what is left of the value, and the blank rows of an
// investment gone since the sheet was filled, come out as the sheet shows
// them.
TEST_F(HojaCostesTest, ElListadoSonLasFilasDeLaHoja)
{
    s.filtro = 0;
    s.porcentaje = 37.5f;
    s.hoy = Dia(2030, 1, 1);
    Apunte_(100, "Explotación", -1);
    const int tachado = Apunte_(80, "Olivo");
    Apunte_(60, "Olivo");
    const Amortizacion inversiones[] = {
        Inversion(1000, 2.5f, 1, Dia(2023, 5, 31)),
        Inversion(1234.56f, 2.55f, 2, Dia(2024, 1, 31), 0, QStringLiteral("Olivo")),
        Inversion(900, 10, 2, Dia(2025, 8, 31)),
        Inversion(500, 5, 1, Dia(2024, 2, 1), 0, QStringLiteral("Olivo")),   // gone after the fill
    };
    for (const Amortizacion& a : inversiones) {
        m.Amortizaciones.Crece();
        m.Amortizaciones.Ultima() = a;
    }
    Marca(ListaHoja::Comunes, tachado);
    const HojaCostes h = RellenaHoja(m, s);
    m.Amortizaciones.Redimensiona(3);

    // Each line to the cent, the general ones their share; the total the
    // sum of the lines.
    std::vector<LineaListado> esperadas;
    Centimos suma = 0;
    for (const ListaHoja lista : {ListaHoja::Generales, ListaHoja::Comunes, ListaHoja::Operaciones}) {
        const ListaCostes& l = h.Lista(lista);
        for (int r = 1; r <= l.NumFilas(); ++r) {
            const LineaHoja f = l.Fila(m, r);
            if (Excluida(m, lista, f))
                continue;
            const Centimos c =
                CentimosDe(lista == ListaHoja::Generales ? f.importe * double(s.porcentaje) / 100 : f.importe);
            esperadas.push_back({int(esperadas.size()) + 1, f.fecha, f.concepto, f.categoria, f.finca, EnEuros(c)});
            suma -= c;
        }
    }
    ASSERT_GT(h.Lista(ListaHoja::Generales).NumFilas(), 40);
    ASSERT_EQ(h.Lista(ListaHoja::Comunes).NumFilas(), 2 + 31 + 5);

    double total = 0;
    const std::vector<LineaListado> lineas = ListadoGastos(m, h, s.porcentaje, &total);
    ASSERT_EQ(lineas.size(), esperadas.size());
    for (size_t i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineas[i].numero, esperadas[i].numero);
        EXPECT_EQ(lineas[i].fecha, esperadas[i].fecha);
        EXPECT_EQ(lineas[i].concepto, esperadas[i].concepto);
        EXPECT_EQ(lineas[i].categoria, esperadas[i].categoria);
        EXPECT_EQ(lineas[i].finca, esperadas[i].finca);
        EXPECT_EQ(lineas[i].importe, esperadas[i].importe);
    }
    EXPECT_EQ(total, EnEuros(suma));
    // What is left of the value, the last of the 31 monthly instalments.
    const Amortizacion mensual = Inversion(1234.56f, 2.55f, 2, Dia(2024, 1, 31));
    ASSERT_NE(ImporteCuota(mensual, 30), ImporteCuota(mensual, 29));
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [&](const LineaListado& l) { return l.importe == -EnEuros(CentimosDe(ImporteCuota(mensual, 30))); }),
              1);
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(), [](const LineaListado& l) { return l.concepto.isEmpty(); }),
              5);
}

} // namespace prueba_hoja_costes_test
