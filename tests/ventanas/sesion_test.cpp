// The session's changes of holding and campaign: the open hubs let go of
// the old data while it is still current, then the numbers change and the
// new files load; and the current-number rules.

#include "core/cargas.h"
#include "core/ficheros/estructura.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "support/ayuda.h"
#include "ventanas/sesion.h"
#include "ventanas/ventana_hub.h"

#include <gtest/gtest.h>

#include <QFile>

namespace prueba_sesion_test {

namespace {

// What a hub saw when it was told to let go: the current numbers and the
// farms still loaded.
struct Visto {
    int explotacion = -1;
    int campaña = -1;
    int fincas = -1;
};

class HubTestigo : public VentanaHub {
public:
    explicit HubTestigo(Modelo& m)
        : VentanaHub(m, nullptr, nullptr, "HubTestigo", QStringLiteral("Testigo"),
                     {QStringLiteral("Explotación: "), QStringLiteral("Sin explotación"), QStringLiteral("Sin campaña")}),
          m_(m)
    {
        Dispone();
    }
    void LimpiaGridsExplotacion() override { explotacion = {m_.ExplotacionActual, m_.CampañaActual, m_.Fincas.Num()}; }
    void LimpiaGridsCampaña() override { campaña = {m_.ExplotacionActual, m_.CampañaActual, m_.Fincas.Num()}; }

    Modelo& m_;
    Visto explotacion;
    Visto campaña;
};

// Holding "Norte" with two farms and campaigns "2021", "2022" (the first
// current), and holding "Sur" with one farm and campaign "2030"; "Norte" is
// open with its files written.
void DosExplotaciones(Modelo& m)
{
    PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2030")}, 1);
    m.Fincas.Crece();
    ASSERT_TRUE(GrabaFicheroFincas(m));
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    BorraTablasExplotacion(m);
    PreparaExplotacion(m, QStringLiteral("Norte"), {QStringLiteral("2021"), QStringLiteral("2022")}, 1);
    m.Fincas.Crece();
    m.Fincas.Crece();
    ASSERT_TRUE(GrabaFicheroFincas(m));
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    ASSERT_TRUE(GrabaFicheroGeneral(m));
}

} // namespace

TEST(Sesion, LosHubsSueltanLaExplotacionAntesDeQueCambie)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    HubTestigo hub(m);

    const int campañas = Sesion::AbreExplotacion(m, 1);

    EXPECT_EQ(hub.explotacion.explotacion, 2) << "the hub lets go while the old holding is current";
    EXPECT_EQ(hub.explotacion.campaña, 1);
    EXPECT_EQ(hub.explotacion.fincas, 2) << "and its tables are still loaded";
    EXPECT_EQ(hub.campaña.explotacion, 2);
    EXPECT_EQ(campañas, 1);
    EXPECT_EQ(m.ExplotacionActual, 1);
    EXPECT_EQ(m.CampañaActual, 1);
    EXPECT_EQ(m.Fincas.Num(), 1) << "the new holding's farms are read";
    EXPECT_EQ(m.SufijoCampaña, QStringLiteral("Sur Ejercicio 2030.Cam"));
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(otra->ExplotacionActual, 1) << "the general file records the holding opened";
    EXPECT_EQ(otra->CampañaActual, 1);
}

TEST(Sesion, LosHubsSueltanLaCampañaAntesDeQueCambie)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    HubTestigo hub(m);

    Sesion::AbreCampaña(m, 2);

    EXPECT_EQ(hub.campaña.campaña, 1);
    EXPECT_EQ(hub.campaña.explotacion, 2);
    EXPECT_EQ(hub.explotacion.explotacion, -1) << "a change of campaign keeps the holding's lists";
    EXPECT_EQ(m.CampañaActual, 2);
    EXPECT_EQ(m.Fincas.Num(), 2);
    EXPECT_EQ(m.SufijoCampaña, QStringLiteral("Norte Ejercicio 2022.Cam"));
}

TEST(Sesion, SinExplotacionesLaSesionQuedaSinExplotacion)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    HubTestigo hub(m);
    m.Explotaciones.Limpia();

    Sesion::CierraExplotacion(m);

    EXPECT_EQ(hub.explotacion.fincas, 2);
    EXPECT_EQ(m.ExplotacionActual, 0);
    EXPECT_EQ(m.Fincas.Num(), 0);
    EXPECT_TRUE(m.SufijoExplotacion.isEmpty());
    EXPECT_TRUE(m.RutaExplotacion.isEmpty());
}

TEST(Sesion, EliminarUnaCampañaSubeLasSiguientesYAbreLaUltima)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    HubTestigo hub(m);

    Sesion::EliminaCampaña(m);

    EXPECT_EQ(hub.campaña.campaña, 1) << "the deleted campaign is let go before the list moves";
    ASSERT_EQ(m.Campañas.Num(2), 1);
    EXPECT_EQ(m.Campañas.Nombre(2, 1), QStringLiteral("2022"));
    EXPECT_EQ(m.CampañaActual, 1);
    EXPECT_EQ(m.SufijoCampaña, QStringLiteral("Norte Ejercicio 2022.Cam"));
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    LeeFicheroCampañas(*otra);
    EXPECT_EQ(otra->Campañas.Num(2), 1) << "the campaign list is written";

    Sesion::EliminaCampaña(m);
    EXPECT_EQ(m.Campañas.Num(2), 0);
    EXPECT_EQ(m.CampañaActual, 0);
    EXPECT_TRUE(m.SufijoCampaña.isEmpty()) << "nothing may be stored under a deleted campaign's name";
}

TEST(Sesion, ReglasDelNumeroActual)
{
    struct Caso {
        int explotaciones, explotacion, campañas, campaña;
        int explotacionEsperada, campañaEsperada;
    };
    const Caso casos[] = {
        {2, 1, 3, 2, 1, 2},   // within range: kept
        {2, 0, 3, 2, 2, 2},   // no holding: the last one
        {2, 5, 3, 2, 2, 2},   // past the holdings: the last one
        {2, 2, 3, 0, 2, 3},   // no campaign: the last one
        {2, 2, 3, 7, 2, 3},   // past the campaigns: the last one
        {2, 2, 0, 1, 2, 0},   // a holding without campaigns: none
        {0, 3, 0, 4, 0, 4},   // no holdings: no holding, the campaign untouched
    };
    for (const Caso& c : casos) {
        Modelo m;
        for (int h = 1; h <= c.explotaciones; ++h) {
            m.Explotaciones.Crece();
            m.Campañas.NumCampañas[size_t(h)] = qint16(c.campañas);
        }
        m.ExplotacionActual = c.explotacion;
        m.CampañaActual = c.campaña;
        EXPECT_EQ(Sesion::AjustaExplotacionActual(m), c.explotacion != c.explotacionEsperada);
        EXPECT_EQ(Sesion::AjustaCampañaActual(m), c.campaña != c.campañaEsperada);
        EXPECT_EQ(m.ExplotacionActual, c.explotacionEsperada) << c.explotaciones << " " << c.explotacion;
        EXPECT_EQ(m.CampañaActual, c.campañaEsperada) << c.campañas << " " << c.campaña;
    }
}

TEST(Sesion, ReglasDelHubDeExplotaciones)
{
    struct Caso {
        const char* paso;   // "carga", "activa" or "elimina N"
        int explotaciones, explotacion;
        int esperada;
        bool grabada;
        bool eliminadaActual = false;
    };
    const Caso casos[] = {
        {"carga", 0, 0, 1, true},    // none yet: holding 1, before there is any
        {"carga", 3, 0, 1, true},
        {"carga", 3, 2, 2, false},
        {"activa", 1, 0, 1, true},   // just one: that one
        {"activa", 1, 1, 1, true},   // the one holding is made current again
        {"activa", 3, 5, 3, true},   // past the holdings: the last one
        {"activa", 3, 0, 0, false},  // several and none chosen: left so
        {"activa", 0, 0, 0, false},
        {"elimina 1", 3, 2, 1, true},         // a holding before the current one
        {"elimina 3", 3, 2, 2, false},        // one after it
        {"elimina 2", 3, 2, 2, false, true},  // the current one: the caller replaces it
    };
    for (const Caso& c : casos) {
        Entorno e;
        Modelo& m = *e.m;
        for (int h = 1; h <= c.explotaciones; ++h)
            m.Explotaciones.Crece();
        m.ExplotacionActual = c.explotacion;
        const QString paso = QString::fromUtf8(c.paso);
        bool eliminadaActual = false;
        if (paso == QStringLiteral("carga"))
            Sesion::AjustaExplotacionAlCargarHub(m);
        else if (paso == QStringLiteral("activa"))
            Sesion::AjustaExplotacionAlActivarHub(m);
        else
            eliminadaActual = Sesion::ExplotacionEliminada(m, paso.section(QLatin1Char(' '), 1).toInt());
        EXPECT_EQ(m.ExplotacionActual, c.esperada) << c.paso << " " << c.explotaciones << " " << c.explotacion;
        EXPECT_EQ(QFile::exists(e.Ruta(QStringLiteral("General .Ges"))), c.grabada) << c.paso << " " << c.explotacion;
        EXPECT_EQ(eliminadaActual, c.eliminadaActual) << c.paso;
    }
}

} // namespace prueba_sesion_test
