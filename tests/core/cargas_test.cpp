#include "core/cargas.h"
#include "core/rutas.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>

namespace prueba_cargas_test {

namespace {

// Two holdings; the first has a store movement, a book entry, a farm and one
// campaign with treatments and exclusion marks on disk; the second has none of
// these files.
void DosExplotaciones(Modelo& m)
{
    for (const char* n : {"Primera", "Segunda"}) {
        m.Explotaciones.Crece();
        m.Explotaciones.Ultima().NombreExplotacion = QString::fromUtf8(n);
        QDir().mkpath(m.RutaPrograma + QString::fromUtf8(n));
    }
    m.ExplotacionActual = 1;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    m.MovimientosAlmacen.Crece();
    m.RutaAnagrama = QStringLiteral("/logo.jpg");
    ASSERT_TRUE(GrabaFicheroAlmacen(m));
    m.Apuntes.Crece();
    ASSERT_TRUE(GrabaFicheroApuntes(m));
    m.Fincas.Crece();
    m.CosteFijoRiego = 2;
    ASSERT_TRUE(GrabaFicheroFincas(m));
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2013");
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    m.CampañaActual = 1;
    CalculaSufijoCampaña(m);
    m.Tratamientos.Crece();
    ASSERT_TRUE(GrabaFicheroTratamientos(m));
    CargaFicherosExplotacion(m);
    CargaFicherosCampaña(m);
}

void AbreExplotacion(Modelo& m, int h)
{
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    m.ExplotacionActual = h;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    m.CampañaActual = m.Campañas.Num(h);
    if (m.CampañaActual > 0) {
        CalculaSufijoCampaña(m);
        CargaFicherosCampaña(m);
    }
}

} // namespace

TEST(Cargas, OtraExplotacionSinFicherosNoMuestraNadaDeLaAnterior)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    ASSERT_EQ(m.Tratamientos.Num(), 1);
    ASSERT_EQ(m.Campañas.Num(1), 1);

    AbreExplotacion(m, 2);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
    EXPECT_TRUE(m.RutaAnagrama.isEmpty());
    EXPECT_EQ(m.Apuntes.Num(), 0);
    EXPECT_EQ(m.Fincas.Num(), 0);
    EXPECT_EQ(m.CosteFijoRiego, 0);
    EXPECT_EQ(m.Tratamientos.Num(), 0);
    EXPECT_EQ(m.Campañas.Num(1), 0);
    EXPECT_EQ(m.CampañaActual, 0) << "a holding without campaigns reads no campaign file";
    EXPECT_TRUE(m.SufijoCampaña.isEmpty());

    AbreExplotacion(m, 1);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.Tratamientos.Num(), 1);
    EXPECT_EQ(m.CampañaActual, 1);
}

TEST(Cargas, CampañaSinOperacionesNoGuardaMarcasDeLaAnterior)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    m.NumGastosGeneralesOperacion = 1;
    m.ExcluidoGastoGeneralOperacion.Crece();
    m.ExcluidoGastoGeneralOperacion[1] = -1;
    BorraTablasCampaña(m);
    EXPECT_EQ(m.NumGastosGeneralesOperacion, 0);
    EXPECT_EQ(m.ExcluidoGastoGeneralOperacion.Num(), 0);
    m.ModoParcela = -1;
    BorraTablasCampaña(m);
    EXPECT_EQ(m.ModoParcela, -1) << "the plot mode waits for the next irrigation file";
}

TEST(Cargas, TrasLimpiarUnaFilaNuevaEmpiezaVacia)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Asesores.Crece();
    m.Asesores[1].NombreAsesor = QStringLiteral("Ana");
    m.Ordenes.Crece();
    m.EdicionOrden.Nuevo = -1;
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    m.Asesores.Crece();
    m.Ordenes.Crece();
    EXPECT_TRUE(m.Asesores[1].NombreAsesor.isEmpty());
    EXPECT_EQ(m.EdicionOrden.Nuevo, 0);
    EXPECT_EQ(m.CultivoElegidoApunte, QStringLiteral("0"));
}

}  // namespace prueba_cargas_test
