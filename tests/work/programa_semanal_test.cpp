#include "base/textos.h"
#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "support/ayuda.h"
#include "work/programa_semanal.h"

#include <gtest/gtest.h>

#include <QFile>

namespace prueba_programa_semanal_test {

constexpr LugarPrograma kSector1{false, 1};
constexpr LugarPrograma kSector2{false, 2};
constexpr LugarPrograma kFinca1{true, 1};

double Dia(int año, int mes, int dia)
{
    return DiaOle(QDate(año, mes, dia));
}

// Sectors A (flow 4, 0.5 ha) and B (flow 0, 2 ha), and the farm "F" of
// both, 3 ha; the fertilisers "Nitro" (10 % N, 0.5 a kg) and "Mix".
void Prepara(Modelo& m)
{
    m.Parcelas.Redimensiona(2);
    m.Parcelas[1].NombreParcela = QStringLiteral("A");
    m.Parcelas[1].CaudalParcela = 4;
    m.Parcelas[1].SuperficieUtilParcela = 0.5f;
    m.Parcelas[1].CultivoParcela = QStringLiteral("Olivo");
    m.Parcelas[2].NombreParcela = QStringLiteral("B");
    m.Parcelas[2].SuperficieUtilParcela = 2;
    m.Parcelas[2].CultivoParcela = QStringLiteral("Vid");
    m.Fincas.Redimensiona(1);
    Finca& f = m.Fincas[1];
    f.NombreFinca = QStringLiteral("F");
    f.SuperficieFinca = 3;
    f.NumParcelasFinca = 2;
    f.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("A");
    f.ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("B");
    m.Fertilizantes.Redimensiona(2);
    m.Fertilizantes[1].NombreComercialFertilizante = QStringLiteral("Nitro");
    m.Fertilizantes[1].NitrogenoFertilizante = 10;
    m.Fertilizantes[1].PrecioFertilizante = 0.5f;
    m.Fertilizantes[2].NombreComercialFertilizante = QStringLiteral("Mix");
    m.Fertilizantes[2].FosforoFertilizante = 20;
    m.Fertilizantes[2].MagnesioFertilizante = 5;
    m.Fertilizantes[2].PrecioFertilizante = 1.255f;
}

// ------------------------------------------------------------ calendar

TEST(ProgramaSemanal, FechasDeLasSemanasEnElAñoDado)
{
    const struct {
        int semana;
        int mes;
        int dia;
    } casos[] = {{0, 1, 1},  {4, 1, 28}, {5, 2, 5},  {8, 2, 26},   {13, 4, 1},   {17, 4, 29},
                 {22, 6, 4}, {26, 7, 2}, {30, 8, 1}, {43, 11, 1}, {47, 11, 29}, {51, 12, 27}};
    for (const auto& c : casos)
        EXPECT_EQ(FechaSemanaPrograma(c.semana, 2024), Dia(2024, c.mes, c.dia)) << c.semana;
}

TEST(ProgramaSemanal, ElAñoEsElDeLaCampañaNoElDeHoy)
{
    Entorno e;
    PreparaExplotacion(*e.m, QStringLiteral("X"), {QStringLiteral("2022")}, 1);
    e.m->Campañas.Fila(1, 1).FechaInicioCampaña = Dia(2022, 1, 1);
    EXPECT_EQ(InicioPrograma(*e.m, Dia(2025, 6, 3)), Dia(2022, 1, 1));
    // A campaign without a start date takes today's year.
    e.m->Campañas.Fila(1, 1).FechaInicioCampaña = 0;
    EXPECT_EQ(InicioPrograma(*e.m, Dia(2025, 6, 3)), Dia(2025, 1, 1));
}

// A campaign from October to September: the weeks before its start's day
// of the year fall in the year after, so that every week lies within it.
TEST(ProgramaSemanal, LasSemanasCaenDentroDeUnaCampañaQueEmpiezaEnOtoño)
{
    const struct {
        int semana;
        QDate fecha;
    } casos[] = {{0, QDate(2026, 1, 1)},  {17, QDate(2026, 4, 29)}, {38, QDate(2026, 9, 26)},
                 {39, QDate(2025, 10, 3)}, {51, QDate(2025, 12, 27)}};
    for (const auto& c : casos)
        EXPECT_EQ(FechaSemanaCampaña(c.semana, DiaOle(QDate(2025, 10, 1))), DiaOle(c.fecha)) << c.semana;
    // A campaign of the calendar year keeps every week in its year.
    EXPECT_EQ(FechaSemanaCampaña(0, DiaOle(QDate(2024, 1, 1))), DiaOle(QDate(2024, 1, 1)));
    EXPECT_EQ(FechaSemanaCampaña(51, DiaOle(QDate(2024, 1, 1))), DiaOle(QDate(2024, 12, 27)));
}

TEST(ProgramaSemanal, EtiquetasDelCalendario)
{
    const struct {
        int semanaRiego;
        const char* mes;
        const char* semana;
        bool primera;
    } casos[] = {
        {0, "Enero", "Sem-1", true},    {4, "Enero", "Sem-5", false},   {5, "Febrero", "Sem-1", true},
        {17, "Mayo", "Sem-1", true},    {21, "Mayo", "Sem-5", false},   {30, "Julio", "Sem-5", false},
        {43, "Octubre", "Sem-5", false}, {44, "Noviembre", "Sem-1", true}, {51, "Diciembre", "Sem-4", false},
    };
    for (const auto& c : casos) {
        const SemanaCalendario s = CalendarioSemana(c.semanaRiego);
        EXPECT_EQ(s.mes, QString::fromUtf8(c.mes)) << c.semanaRiego;
        EXPECT_EQ(s.semana, QString::fromUtf8(c.semana)) << c.semanaRiego;
        EXPECT_EQ(s.primeraDelMes, c.primera) << c.semanaRiego;
    }
}

// ------------------------------------------------------------ irrigation

TEST(ProgramaSemanal, SemanaDeRiegoSegunLoQueSeTeclea)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    RiegoSemana w = SemanaRiego(m, kSector1, 3);
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Horas, 1, 4, 0.5f));
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Minutos, 30, 4, 0.5f));
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Riegos, 2, 4, 0.5f));
    EXPECT_EQ(w.Litros, 12.0f);
    EXPECT_EQ(w.Volumen, 60.0f);

    // Litres at flow 2: one irrigation of 3 h 45.
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Litros, 7.5, 2, 0.5f));
    EXPECT_EQ(w.Horas, 3);
    EXPECT_EQ(w.Minutos, 45);
    EXPECT_EQ(w.Riegos, 1);
    EXPECT_EQ(w.Volumen, 37.5f);
    // Minutes that round up to 60 are a whole hour: 7.99 litres at flow 4
    // take 1.9975 hours, 2 h 0, not 1 h 60.
    RiegoSemana otra = SemanaRiego(m, kSector1, 4);
    EXPECT_TRUE(CalculaSemanaRiego(otra, CampoRiego::Litros, 7.99, 4, 0.5f));
    EXPECT_EQ(otra.Horas, 2);
    EXPECT_EQ(otra.Minutos, 0);
    EXPECT_EQ(otra.Litros, 7.99f);

    // No irrigations are one.
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Riegos, 0, 2, 0.5f));
    EXPECT_EQ(w.Riegos, 1);

    // Without a flow the typed value stays and the rest does not follow;
    // litres still give the volume.
    EXPECT_FALSE(CalculaSemanaRiego(w, CampoRiego::Horas, 5, 0, 0.5f));
    EXPECT_EQ(w.Horas, 5);
    EXPECT_EQ(w.Litros, 7.5f);
    EXPECT_TRUE(CalculaSemanaRiego(w, CampoRiego::Litros, 10, 0, 0.5f));
    EXPECT_EQ(w.Volumen, 50.0f);
    EXPECT_EQ(w.Horas, 5);
}

TEST(ProgramaSemanal, CaudalYSuperficieDelLugar)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    EXPECT_EQ(CaudalLugar(m, kSector1), 4.0f);
    EXPECT_EQ(SuperficieLugar(m, kSector1), 0.5f);
    // The farm's members have flows 4 and 0.
    EXPECT_EQ(CaudalLugar(m, kFinca1), 2.0f);
    EXPECT_EQ(SuperficieLugar(m, kFinca1), 3.0f);
    m.Fincas[1].ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("no está");
    m.Fincas[1].ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("tampoco");
    EXPECT_EQ(CaudalLugar(m, kFinca1), 0.0f);

    // The farm's crop is its last member's found among the sectors.
    m.Fincas[1].ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("B");
    m.Fincas[1].ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("A");
    RefrescaCultivoFinca(m, kFinca1);
    EXPECT_EQ(m.Fincas[1].CultivoFinca, QStringLiteral("Olivo"));
}

TEST(ProgramaSemanal, SemanaSinVolumenPierdeSuMarca)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    SemanaRiego(m, kSector1, 4).Terminado = -1;
    SemanaRiego(m, kSector1, 5).Terminado = -1;
    SemanaRiego(m, kSector1, 5).Volumen = 1;
    QuitaTerminadosSinVolumen(m, kSector1);
    EXPECT_EQ(SemanaRiego(m, kSector1, 4).Terminado, 0);
    EXPECT_EQ(SemanaRiego(m, kSector1, 5).Terminado, -1);
}

// The year's volume and cost, as the two windows show them, add the 52
// weeks as a person adds them: in single precision 52 weeks of 1234.56 m3
// made 64,197.09 and 52 weeks costing 999.99 made 51,999.45.
TEST(ProgramaSemanal, LosTotalesDelAñoNoDerivan)
{
    const struct {
        LugarPrograma lugar;
        float semana;
        const char* volumen;
        const char* coste;
    } casos[] = {
        {kSector1, 1234.56f, "64,197.12", "64,197.12"},
        {kFinca1, 999.99f, "51,999.48", "51,999.48"},
    };
    for (const auto& c : casos) {
        Entorno e;
        Modelo& m = *e.m;
        Prepara(m);
        for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k)
            SemanaRiego(m, c.lugar, k).Volumen = c.semana;
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s)
            SemanaAbonado(m, c.lugar, s).Coste = c.semana;
        EXPECT_EQ(TextoImporte(VolumenTotalRiego(m, c.lugar)), QString::fromUtf8(c.volumen)) << c.semana;
        EXPECT_EQ(TextoImporte(CosteTotalAbonado(m, c.lugar)), QString::fromUtf8(c.coste)) << c.semana;
    }
}

// A week done with a volume.
void Terminada(Modelo& m, LugarPrograma l, int k, float volumen)
{
    RiegoSemana w = SemanaRiego(m, l, k);
    w.Volumen = volumen;
    w.Terminado = -1;
}

TEST(ProgramaSemanal, CadaSemanaDeRiegoPasaUnaVezPorLugar)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    // A row typed in the notebook for A, week 0 but another day.
    m.Riegos.Crece();
    m.Riegos[1].FincaRiego = QStringLiteral("A");
    m.Riegos[1].PorParcelaRiego = -1;
    m.Riegos[1].FechaRiego = Dia(2024, 3, 5);
    Terminada(m, kSector1, 0, 10);
    Terminada(m, kSector1, 7, 20);
    Terminada(m, kSector2, 7, 30);
    Terminada(m, kFinca1, 7, 40);

    EXPECT_EQ(PasaRiegosAlCuaderno(m, kSector1, Dia(2024, 1, 1)), 2);
    EXPECT_EQ(m.EdicionRiego.Modificado, -1);
    // B's week 7 is not A's, nor the farm's.
    EXPECT_EQ(PasaRiegosAlCuaderno(m, kSector2, Dia(2024, 1, 1)), 1);
    EXPECT_EQ(PasaRiegosAlCuaderno(m, kFinca1, Dia(2024, 1, 1)), 1);
    EXPECT_EQ(PasaRiegosAlCuaderno(m, kSector1, Dia(2024, 1, 1)), 0);
    EXPECT_EQ(PasaRiegosAlCuaderno(m, kFinca1, Dia(2024, 1, 1)), 0);
    ASSERT_EQ(m.Riegos.Num(), 5);

    const Riego& semana0 = m.Riegos[2];
    EXPECT_EQ(semana0.FechaRiego, Dia(2024, 1, 1));
    EXPECT_EQ(semana0.FincaRiego, QStringLiteral("A"));
    EXPECT_EQ(semana0.CultivoRiego, QStringLiteral("Olivo"));
    EXPECT_EQ(semana0.PorParcelaRiego, -1);
    EXPECT_EQ(semana0.DosisRiego, 10.0f);
    const Riego& finca = m.Riegos[5];
    EXPECT_EQ(finca.PorParcelaRiego, 0);
    EXPECT_EQ(finca.SemanaFincaRiego, 7);
    EXPECT_EQ(finca.SemanaParcelaRiego, 0);
    EXPECT_EQ(finca.FechaRiego, Dia(2024, 2, 19));
}

// ------------------------------------------------------------ fertiliser

TEST(ProgramaSemanal, UnidadesYCosteDeLaSemana)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    AbonadoSemana w = SemanaAbonado(m, kSector1, 10);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AñadeAbono(m, w, QStringLiteral("Nitro"), 100));
    EXPECT_FLOAT_EQ(w.Nitrogeno, 30);
    EXPECT_FLOAT_EQ(w.Coste, 150);
    QuitaAbono(m, w, 2);
    EXPECT_FLOAT_EQ(w.Nitrogeno, 20);
    EXPECT_EQ(w.NumAbonos, 2);
    EXPECT_TRUE(w.Abono[3].isEmpty());

    // The totals follow the register's current prices; a fertiliser no
    // longer there counts 0.
    ASSERT_TRUE(AñadeAbono(m, w, QStringLiteral("Mix"), 10));
    EXPECT_FLOAT_EQ(w.Fosforo, 2);
    EXPECT_FLOAT_EQ(w.Magnesio, 0.5f);
    m.Fertilizantes[1].PrecioFertilizante = 1;
    m.Fertilizantes[2].NombreComercialFertilizante = QStringLiteral("Otro");
    RecalculaSemanaAbonado(m, w);
    EXPECT_FLOAT_EQ(w.Coste, 200);
    EXPECT_FLOAT_EQ(w.Fosforo, 0);
    EXPECT_EQ(TextoUnidades(w), QStringLiteral(" 20- 0- 0- 0- 0- 0"));
}

TEST(ProgramaSemanal, DiezAbonosComoMucho)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    AbonadoSemana w = SemanaAbonado(m, kFinca1, 52);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(AñadeAbono(m, w, QStringLiteral("Nitro"), float(i)));
    EXPECT_FALSE(AñadeAbono(m, w, QStringLiteral("Mix"), 1));
    EXPECT_EQ(w.NumAbonos, 10);
    EXPECT_EQ(w.Abono[10], QStringLiteral("Nitro"));
    VaciaSemana(w);
    EXPECT_EQ(w.NumAbonos, 0);
    EXPECT_EQ(w.Nitrogeno, 0.0f);
    EXPECT_TRUE(w.Abono[1].isEmpty());
}

TEST(ProgramaSemanal, LaMarcaDeLaSemanaUnoVaEnLaPosicion52)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    SemanaAbonado(m, kSector1, 1).Terminado = -1;
    SemanaAbonado(m, kSector1, 2).Terminado = -1;
    const auto& semanas = m.ProgramasParcelas[1].ProgramaAbonado;
    EXPECT_EQ(semanas[52].TerminadoParcelaProgramaAbonado, -1);
    EXPECT_EQ(semanas[1].TerminadoParcelaProgramaAbonado, -1);
    EXPECT_EQ(semanas[2].TerminadoParcelaProgramaAbonado, 0);
}

TEST(ProgramaSemanal, SemanasDeAbonadoPasanConSusDiezHuecos)
{
    Entorno e;
    Modelo& m = *e.m;
    Prepara(m);
    AbonadoSemana uno = SemanaAbonado(m, kSector1, 1);
    AñadeAbono(m, uno, QStringLiteral("Mix"), 3);   // 3.765: 3.76 in the notebook
    uno.Programado = uno.Terminado = -1;
    AbonadoSemana finca = SemanaAbonado(m, kFinca1, 52);
    AñadeAbono(m, finca, QStringLiteral("Mix"), 3);
    AñadeAbono(m, finca, QStringLiteral("Nitro"), 7);
    finca.Terminado = -1;
    // The farm's week 52 done in the notebook for sector "F" does not count.
    m.Abonados.Crece();
    m.Abonados[1].FincaAbonado = QStringLiteral("F");
    m.Abonados[1].PorParcelaAbonado = -1;
    m.Abonados[1].SemanaParcelaAbonado = 52;

    EXPECT_EQ(PasaAbonadosAlCuaderno(m, kSector1, Dia(2024, 1, 1)), 1);
    EXPECT_EQ(PasaAbonadosAlCuaderno(m, kFinca1, Dia(2024, 1, 1)), 1);
    EXPECT_EQ(PasaAbonadosAlCuaderno(m, kSector1, Dia(2024, 1, 1)), 0);
    EXPECT_EQ(PasaAbonadosAlCuaderno(m, kFinca1, Dia(2024, 1, 1)), 0);
    EXPECT_EQ(m.EdicionAbonado.Modificado, -1);
    ASSERT_EQ(m.Abonados.Num(), 3);

    const Abonado& a = m.Abonados[2];
    EXPECT_EQ(a.FechaAbonado, Dia(2024, 1, 1));
    EXPECT_EQ(a.SemanaParcelaAbonado, 1);
    EXPECT_EQ(a.PorParcelaAbonado, -1);
    EXPECT_EQ(a.CultivoAbonado, QStringLiteral("Olivo"));
    EXPECT_EQ(a.ProductoAbonado[1], QStringLiteral("Mix"));
    EXPECT_EQ(a.CantidadAbonado[1], 3.0f);
    EXPECT_EQ(a.CosteAbonado, 3.76f);
    const Abonado& b = m.Abonados[3];
    EXPECT_EQ(b.FechaAbonado, Dia(2024, 12, 27));
    EXPECT_EQ(b.SemanaFincaAbonado, 52);
    EXPECT_EQ(b.PorParcelaAbonado, 0);
    EXPECT_EQ(b.ProductoAbonado[2], QStringLiteral("Nitro"));
    EXPECT_EQ(b.CantidadAbonado[2], 7.0f);
    EXPECT_EQ(b.CosteAbonado, 1.255f * 3 + 0.5f * 7);
    EXPECT_TRUE(SemanasAbonadoPasadas(m, kFinca1)[51]);
    EXPECT_FALSE(SemanasAbonadoPasadas(m, kSector2)[0]);
}

// ------------------------------------------------------------ the file

const QString kSufijo = QStringLiteral("X Ejercicio 2024.Cam");

QByteArray Ceros(qsizetype n)
{
    return QByteArray(n, '\0');
}

// Block sizes of one place, from the item table.
constexpr qsizetype kBloqueRiego = 728;
constexpr qsizetype kBloqueAbonado = 1144;
constexpr qsizetype kBloqueNombres = 1040;
constexpr qsizetype kBloqueKilos = 2080;
constexpr qsizetype kBloqueRiegos = 104;
constexpr qsizetype kBloqueSuelo = 624;

// Two sectors and one farm, every block in its order; sector 2's week 0
// hours, the farm's week 1 name in slot 1, sector 1's week 52 irrigations.
QByteArray DosSectoresYUnaFinca()
{
    QByteArray sectores = Ceros(2 * kBloqueRiego);
    sectores.replace(14, 2, Hex("02 00"));   // week 0, sector 2: hours
    QByteArray finca = Ceros(kBloqueRiego);
    QByteArray nombres = Hex("03 00 41 00 42 00 43 00") + Ceros(kBloqueNombres - 2);   // slot 1, week 1: "ABC"
    QByteArray riegos = Ceros(2 * kBloqueRiegos);
    riegos.replace(51 * 4, 2, Hex("03 00"));   // week 51, sector 1: irrigations
    return sectores + finca + Ceros(2 * kBloqueAbonado) + Ceros(2 * kBloqueNombres) + Ceros(2 * kBloqueKilos)
           + Ceros(kBloqueAbonado) + nombres + Ceros(kBloqueKilos) + riegos + Ceros(kBloqueRiegos)
           + Ceros(2 * kBloqueSuelo) + Ceros(kBloqueSuelo);
}

TEST(ProgramaSemanal, FicheroDeDosSectoresYUnaFincaIdaYVuelta)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("X"), {QStringLiteral("2024")}, 1);
    Prepara(m);
    const QString ruta = RutaFicheroCampaña(m, QStringLiteral("Programacion "));
    const QByteArray fichero = DosSectoresYUnaFinca();
    ASSERT_EQ(fichero.size(), 5720 * 3 + 6);
    EscribeBytes(ruta, fichero);

    ASSERT_EQ(AbreProgramacion(m), LecturaProgramacion::Exacta);
    EXPECT_EQ(SemanaRiego(m, kSector2, 0).Horas, 2);
    EXPECT_EQ(SemanaRiego(m, kSector1, 51).Riegos, 3);
    EXPECT_EQ(SemanaAbonado(m, kFinca1, 1).Abono[1], QStringLiteral("ABC"));
    EscribeBytes(ruta, QByteArray());
    ASSERT_TRUE(GrabaFicheroProgramacion(m));
    EXPECT_EQ(HexDe(LeeBytes(ruta)), HexDe(fichero));
}

TEST(ProgramaSemanal, FicheroDeOtrasCuentasSeDetectaYNoSeToca)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaExplotacion(m, QStringLiteral("X"), {QStringLiteral("2024")}, 1);
    Prepara(m);
    const QString ruta = RutaFicheroCampaña(m, QStringLiteral("Programacion "));
    // Written for three sectors and no farm: 17160 bytes, as for two and one.
    QByteArray tres = Ceros(5720 * 3);
    tres[0] = 1;
    EscribeBytes(ruta, tres);
    m.Fincas.Redimensiona(0);
    EXPECT_EQ(AbreProgramacion(m), LecturaProgramacion::Desigual);
    EXPECT_EQ(m.ProgramasParcelas.Num(), 0);
    EXPECT_EQ(SemanaRiego(m, kSector1, 0).Horas, 0);
    EXPECT_EQ(LeeBytes(ruta), tres);

    QFile::remove(ruta);
    EXPECT_EQ(AbreProgramacion(m), LecturaProgramacion::Falta);
}

} // namespace prueba_programa_semanal_test
