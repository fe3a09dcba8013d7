// The cross-compliance annex of the notebook: only the kinds with rows, each
// on its own page; the two planting tables with their own filters; a
// planting with both seedlings and seed on two lines; rows without their
// key texts left out with their numbers skipped.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "statutory/cuaderno.h"
#include "support/filas.h"
#include "support/registro_impreso.h"

#include <gtest/gtest.h>

namespace anexo_condicionalidad_test {

namespace {

const char* const kTitulosAnexo[] = {"PLANTACIÓN DEL CULTIVO",
                                     "GESTIÓN DE MALEZAS Y RESTOS DE COSECHA",
                                     "ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN",
                                     "MANTENIMIENTO/REVISIONES DE EQUIPOS E INSTALACIONES",
                                     "LIMPIEZA, D.D.D.",
                                     "GESTIÓN DE RESIDUOS",
                                     "OTRAS ACTUACIONES"};

class AnexoCondicionalidad : public ::testing::Test, public RegistroImpreso {
protected:
    Plantacion& Planta(float plantones, float semilla, const QString& vivero)
    {
        Plantacion& pl = NuevaFila(m.Plantaciones);
        pl.FechaPlantacion = 45000;
        pl.FincaPlantacion = QStringLiteral("Norte");
        pl.CultivoPlantacion = QStringLiteral("Olivo");
        pl.PlantonesPlantacion = plantones;
        pl.SemillaPlantacion = semilla;
        pl.ViveroPlantacion = vivero;
        pl.LotePlantacion = QStringLiteral("V%1").arg(m.Plantaciones.Num());
        return pl;
    }
};

TEST_F(AnexoCondicionalidad, SoloResiduosUnaTablaEnSuPagina)
{
    Residuo& r = NuevaFila(m.Residuos);
    r.TipoResiduo = QStringLiteral("Envases");
    r.EmpresaResiduo = QStringLiteral("Sigfito");
    ImprimeAnexoCondicionalidad(m, p);

    for (const char* titulo : kTitulosAnexo)
        EXPECT_EQ(Cuenta(QString::fromUtf8(titulo)), QString::fromUtf8(titulo) == QStringLiteral("GESTIÓN DE RESIDUOS") ? 1 : 0)
            << titulo;
    EXPECT_EQ(Pagina(QStringLiteral("Envases")), 0);
    EXPECT_EQ(Doc().paginas.size(), 2u);   // the page closed, the next begun
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

TEST_F(AnexoCondicionalidad, SinNadaNoHayPagina)
{
    ImprimeAnexoCondicionalidad(m, p);
    EXPECT_TRUE(Textos().isEmpty());
}

TEST_F(AnexoCondicionalidad, PlantacionSinPlantonesNiSemillaSoloEnLaSegundaTabla)
{
    Planta(500, 0, QStringLiteral("Viveros del Sur")).ObservacionesPlantacion = QStringLiteral("Primera");
    Planta(0, 0, QStringLiteral("Vivero Norte")).ObservacionesPlantacion = QStringLiteral("Sin cantidad");
    NuevaFila(m.Residuos).TipoResiduo = QStringLiteral("Envases");
    ImprimeAnexoCondicionalidad(m, p);

    // The first table holds row 1 only; the second both, without a title.
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"), 0)), T({" 1", TextoFechaLocalOVacia(45000), "Norte", "Olivo", " 500 Und."}));
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"), 1)), T({" 1", "Viveros del Sur", "V1"}));
    EXPECT_EQ(Cuenta(QStringLiteral(" 2")), 1);
    EXPECT_EQ(T(Linea(QStringLiteral(" 2"))), T({" 2", "Vivero Norte", "V2"}));
    const QStringList t = Textos();
    const auto observacion = t.indexOf(QStringLiteral("Observaciones de nº orden:  2 Sin cantidad"));
    const auto procedencia = t.indexOf(QStringLiteral("Procedencia de la planta"));
    EXPECT_GE(observacion, 0) << T(t);
    EXPECT_LT(observacion, procedencia);
    EXPECT_EQ(Cuenta(QStringLiteral("PLANTACIÓN DEL CULTIVO")), 1);
    // Both planting tables share a page; the waste starts the next one.
    EXPECT_EQ(Pagina(QStringLiteral("Procedencia de la planta")), 0);
    EXPECT_EQ(Pagina(QStringLiteral("GESTIÓN DE RESIDUOS")), 1);
    EXPECT_EQ(Columna(QStringLiteral("V2")), 64);
}

// A planting row whose second mark and seed quantity go on to the lines
// below has one frame around all its lines: its top above the first line's
// texts, its sides down past the last's, so that no text of the row stands
// outside it.
TEST_F(AnexoCondicionalidad, UnaFilaDeDosLineasEnUnSoloMarco)
{
    Planta(500, 20, QStringLiteral("Vivero")).OmgSiPlantacion = -1;
    m.Plantaciones[1].OmgNoPlantacion = -1;
    ImprimeAnexoCondicionalidad(m, p);
    const OperacionImpresa* numero = Busca(Doc(), QStringLiteral(" 1"));
    const OperacionImpresa* kg = Busca(Doc(), QStringLiteral(" 20 Kg."));
    ASSERT_TRUE(numero && kg);
    ASSERT_GT(kg->y, numero->y);
    std::vector<OperacionImpresa> rayas;
    for (const OperacionImpresa& o : Doc().paginas[0].operaciones)
        if (o.tipo == OperacionImpresa::Tipo::Linea && o.y > numero->y - 5 && o.y < kg->y + 5)
            rayas.push_back(o);
    ASSERT_GE(rayas.size(), 3u);
    // The top rule across, then the right side down from it.
    EXPECT_DOUBLE_EQ(rayas[0].y, numero->y - 0.5);
    EXPECT_DOUBLE_EQ(rayas[1].x, rayas[1].x2);
    EXPECT_DOUBLE_EQ(rayas[1].y2, kg->y + 4.5);
    // Every vertical of the row reaches the foot of its second line.
    for (const OperacionImpresa& r : rayas) {
        if (r.x == r.x2) {
            EXPECT_DOUBLE_EQ(qMax(r.y, r.y2), kg->y + 4.5) << r.x;
        }
    }
}

TEST_F(AnexoCondicionalidad, PlantonesYSemillaPasanALaLineaSiguiente)
{
    Plantacion& pl = Planta(500, 20, QStringLiteral("Vivero"));
    pl.MarcoPlantacion = QStringLiteral("6x6");
    pl.OmgNoPlantacion = -1;
    pl.TratadaSiPlantacion = -1;
    pl.TratadaNoPlantacion = -1;
    pl.ProductoSemillaPlantacion = QStringLiteral("Tiram");
    ImprimeAnexoCondicionalidad(m, p);

    const OperacionImpresa* und = Busca(Doc(), QStringLiteral(" 500 Und."));
    const OperacionImpresa* kg = Busca(Doc(), QStringLiteral(" 20 Kg."));
    const OperacionImpresa* marco = Busca(Doc(), QStringLiteral("6x6"));
    ASSERT_TRUE(und && kg && marco);
    EXPECT_EQ(Columna(QStringLiteral(" 500 Und.")), 108);
    EXPECT_EQ(Columna(QStringLiteral(" 20 Kg.")), 109);
    EXPECT_EQ(Columna(QStringLiteral("6x6")), 124);
    EXPECT_EQ(Columna(QStringLiteral("No")), 98);
    EXPECT_DOUBLE_EQ(kg->y, und->y + 4);
    EXPECT_DOUBLE_EQ(marco->y, kg->y);
    // Both marks of the seed treatment: "No" from the next line on, the
    // product after it there.
    const OperacionImpresa* si = Busca(Doc(), QStringLiteral("Si"));
    const OperacionImpresa* no = Busca(Doc(), QStringLiteral("No"), 1);
    const OperacionImpresa* producto = Busca(Doc(), QStringLiteral("Tiram"));
    ASSERT_TRUE(si && no && producto);
    EXPECT_EQ(Columna(QStringLiteral("No"), 1), 96);
    EXPECT_DOUBLE_EQ(no->y, si->y + 4);
    EXPECT_DOUBLE_EQ(producto->y, no->y);
}

TEST_F(AnexoCondicionalidad, FilasSinSusDosTextosFueraConSuNumeroSaltado)
{
    for (const auto& [instalacion, tipo] : {std::pair{"Almacén", ""}, {"", ""}, {"", "Pintura"}}) {
        Mantenimiento& mt = NuevaFila(m.Mantenimientos);
        mt.InstalacionMantenimiento = QString::fromUtf8(instalacion);
        mt.TipoMantenimiento = QString::fromUtf8(tipo);
        mt.ObservacionesMantenimiento = QStringLiteral("Obs");
    }
    ImprimeAnexoCondicionalidad(m, p);

    EXPECT_EQ(Cuenta(QStringLiteral(" 1")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral(" 2")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral(" 3")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  2 Obs")), 1);
}

} // namespace

} // namespace anexo_condicionalidad_test
