#include "core/ficheros/entradas_cuaderno.h"
#include "core/modelo.h"
#include "support/ayuda.h"
#include "work/costes_parte.h"

#include <gtest/gtest.h>

#include <limits>

namespace prueba_costes_parte_test {

struct ConMaestros : Entorno {
    ConMaestros()
    {
        Trabajador(QStringLiteral("Ana"), 10, 15, 3);
        Trabajador(QStringLiteral("Luis"), 8, 12, 5.01f);
        Trabajador(QStringLiteral("Ana"), 99, 99, 99);
        m->Maquinas.Crece();
        m->Maquinas.Ultima().NombreMaquina = QStringLiteral("Tractor");
        m->Maquinas.Ultima().CosteMaquina = 20;
    }
    void Trabajador(const QString& nombre, float normal, float extra, float social)
    {
        m->Personas.Crece();
        Persona& p = m->Personas.Ultima();
        p.NombrePersona = nombre;
        p.CostoNormalPersona = normal;
        p.CostoExtraPersona = extra;
        p.CostoSocialPersona = social;
    }
};

TEST(CostesParte, ManoDeObraConSeguridadSocialSoloEnHorasNormalesYMaquinaria)
{
    ConMaestros e;
    TarifasParte t;
    BuscaTarifasTrabajador(*e.m, QStringLiteral("Ana"), t);
    BuscaCosteMaquina(*e.m, QStringLiteral("Tractor"), t);
    Parte p;
    p.HorasNormalParte = 8;
    p.HorasExtraParte = 2;
    p.HorasMaquinariaParte = 3;
    // The first worker of the name.
    EXPECT_FLOAT_EQ(CosteManoObra(p, t), 134);
    EXPECT_FLOAT_EQ(CosteMaquinaria(p, t), 60);
    EXPECT_FALSE(PideRevisarSeguridadSocial(t));
}

TEST(CostesParte, SeguridadSocialPorEncimaDeCincoPideRevision)
{
    ConMaestros e;
    struct Caso {
        float social;
        bool pide;
    };
    for (const Caso c : {Caso{5, false}, Caso{5.01f, true}, Caso{0, false}}) {
        e.m->Personas[2].CostoSocialPersona = c.social;
        TarifasParte t;
        BuscaTarifasTrabajador(*e.m, QStringLiteral("Luis"), t);
        EXPECT_EQ(PideRevisarSeguridadSocial(t), c.pide) << c.social;
    }
}

// A worker who left the staff master: the report keeps its stored cost, and
// the rates of the report looked at before are not carried over.
TEST(CostesParte, UnTrabajadorQueYaNoEstaNoHeredaTarifasYConservaElCoste)
{
    ConMaestros e;
    TarifasParte t;
    BuscaTarifasTrabajador(*e.m, QStringLiteral("Ana"), t);
    BuscaCosteMaquina(*e.m, QStringLiteral("Tractor"), t);
    Parte p;
    p.HorasNormalParte = 4;
    p.HorasMaquinariaParte = 1;
    p.CosteManoObraParte = 77;
    p.CosteMaquinariaParte = 11;
    BuscaTarifasTrabajador(*e.m, QStringLiteral("Pedro"), t);
    BuscaCosteMaquina(*e.m, QStringLiteral("Cosechadora"), t);
    EXPECT_FALSE(t.trabajadorHallado);
    EXPECT_FALSE(t.maquinaHallada);
    EXPECT_EQ(t.normal + t.extra + t.social + t.maquina, 0);
    RecalculaCostesHallados(p, t);
    EXPECT_FLOAT_EQ(p.CosteManoObraParte, 77);
    EXPECT_FLOAT_EQ(p.CosteMaquinariaParte, 11);
    // Found again: recomputed with today's rates.
    BuscaTarifasTrabajador(*e.m, QStringLiteral("Ana"), t);
    RecalculaCostesHallados(p, t);
    EXPECT_FLOAT_EQ(p.CosteManoObraParte, 52);
    EXPECT_FLOAT_EQ(p.CosteMaquinariaParte, 11);
}

TEST(CostesParte, TiempoDeSusCajas)
{
    struct Caso {
        const char* horas;
        const char* minutos;
        bool redondea;
        std::optional<double> tiempo;
    };
    const Caso casos[] = {
        {"2", "30", false, 2.5},
        {"", "20", true, 0.33},
        {"", "20", false, 20.0 / 60},
        {"0", "59", false, 59.0 / 60},
        {"1", "60", false, std::nullopt},
        {"1", "-5", false, std::nullopt},
        {"abc", "", false, 0.0},
        {" 3x", "15", false, 3.25},
        {"1.5", "", false, 1.5},
    };
    for (const Caso& c : casos) {
        const auto t = TiempoDeCajas(QString::fromUtf8(c.horas), QString::fromUtf8(c.minutos), c.redondea);
        ASSERT_EQ(t.has_value(), c.tiempo.has_value()) << c.horas << "/" << c.minutos;
        if (t) {
            EXPECT_DOUBLE_EQ(*t, *c.tiempo) << c.horas << "/" << c.minutos;
        }
    }
}

TEST(CostesParte, UnTiempoGuardadoSeParteEnHorasYMinutos)
{
    EXPECT_EQ(HorasYMinutos(2.5), std::make_pair(2, 30));
    EXPECT_EQ(HorasYMinutos(double(0.33f)), std::make_pair(0, 20));
    EXPECT_EQ(HorasYMinutos(double(float(20.0 / 60))), std::make_pair(0, 20));
    EXPECT_EQ(HorasYMinutos(0), std::make_pair(0, 0));
    // 2 h 59.9 min stored unrounded: 3 h 0, not 2 h 60.
    EXPECT_EQ(HorasYMinutos(double(float(2 + 59.9 / 60))), std::make_pair(3, 0));
}

// A stored time a box cannot show (not a number, an infinity, a Single at
// its limits, more hours than an int holds once the minutes round up) shows
// as 0 h 0 min; the largest time a box holds still shows as it is.
TEST(CostesParte, UnTiempoGuardadoImposibleSeMuestraComoCero)
{
    const struct {
        double horas;
        std::pair<int, int> cajas;
    } casos[] = {
        {std::numeric_limits<double>::quiet_NaN(), {0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0}},
        {-std::numeric_limits<double>::infinity(), {0, 0}},
        {double(std::numeric_limits<float>::max()), {0, 0}},
        {-double(std::numeric_limits<float>::max()), {0, 0}},
        {2147483647.999, {0, 0}},
        {2147483648.0, {0, 0}},
        {-2147483649.0, {0, 0}},
        {2147483646.5, {2147483646, 30}},
        {-2147483648.0, {-2147483647 - 1, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.horas);
        EXPECT_EQ(HorasYMinutos(c.horas), c.cajas);
    }
}

} // namespace prueba_costes_parte_test
