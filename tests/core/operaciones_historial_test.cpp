#include "core/ficheros/operaciones_historial.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <QFile>

#include <vector>

namespace prueba_operaciones_historial_test {

namespace {

const CampañaDePrueba kCampaña{QStringLiteral("Huerta Ejercicio 2013.Cam")};

std::vector<int> Marcas(const Tabla<qint16>& lista)
{
    return std::vector<int>(lista.begin(), lista.end());
}

// A book of `apuntes` entries and `labores` tillage rows in memory: the room
// of the mark lists as the campaign load leaves it.
void Tablas(Modelo& m, int apuntes, int labores)
{
    m.Apuntes.Redimensiona(apuntes);
    m.Labores.Redimensiona(labores);
}

} // namespace

TEST(Operaciones, ByteExactoConLaSegundaDeTresExcluida)
{
    const QByteArray fichero = Hex(
        "03 00 00 00 02 00"   // three general rows, no common rows, two crop rows
        "00 00 FF FF 00 00"   // the second general expense excluded
        "FF FF 00 00");       // the first crop operation excluded
    ASSERT_EQ(fichero.size(), 6 + 2 * (3 + 0 + 2));
    Entorno e;
    Tablas(*e.m, 3, 2);
    kCampaña.LeeDe(e, "Operaciones ", fichero, LeeFicheroOperaciones);

    EXPECT_EQ(e.m->NumGastosGeneralesOperacion, 3);
    EXPECT_EQ(e.m->NumGastosComunesOperacion, 0);
    EXPECT_EQ(e.m->NumGastosCultivoOperacion, 2);
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoGeneralOperacion), (std::vector<int>{0, -1, 0}));
    // The common list has room for every book entry although none was stored.
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoComunOperacion), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoCultivoOperacion), (std::vector<int>{-1, 0}));

    kCampaña.CompruebaGrabado(e, "Operaciones ", GrabaFicheroOperaciones, fichero);
}

TEST(Operaciones, CuentasMayoresQueLasListasEnMemoriaSeRecortanSinDesalinear)
{
    // Entries removed since the marks were stored: the book has 2 entries and
    // the notebook 1 costed row, the file still counts 4, 3 and 2 rows.
    const QByteArray fichero = Hex(
        "04 00 03 00 02 00"
        "FF FF 00 00 FF FF FF FF"   // general: rows 3 and 4 have no room
        "00 00 FF FF FF FF"         // common: row 3 has no room
        "00 00 FF FF");             // crop: row 2 has no room
    Entorno e;
    Tablas(*e.m, 2, 0);
    e.m->Tratamientos.Crece();
    kCampaña.LeeDe(e, "Operaciones ", fichero, LeeFicheroOperaciones);

    EXPECT_EQ(Marcas(e.m->ExcluidoGastoGeneralOperacion), (std::vector<int>{-1, 0}));
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoComunOperacion), (std::vector<int>{0, -1}));
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoCultivoOperacion), (std::vector<int>{0}));
    EXPECT_EQ(e.m->NumGastosGeneralesOperacion, 2);
    EXPECT_EQ(e.m->NumGastosComunesOperacion, 2);
    EXPECT_EQ(e.m->NumGastosCultivoOperacion, 1);

    kCampaña.CompruebaGrabado(e, "Operaciones ", GrabaFicheroOperaciones,
                     Hex("02 00 02 00 01 00  FF FF 00 00  00 00 FF FF  00 00"));
}

TEST(Operaciones, LasFilasQueElFicheroNoAlcanzaQuedanIncluidas)
{
    Entorno e;
    Tablas(*e.m, 4, 0);
    DimensionaMarcasOperacion(*e.m);
    for (qint16& marca : e.m->ExcluidoGastoGeneralOperacion)
        marca = -1;
    e.m->NumGastosComunesOperacion = 7;
    kCampaña.LeeDe(e, "Operaciones ", Hex("01 00 00 00 00 00 FF FF"), LeeFicheroOperaciones);
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoGeneralOperacion), (std::vector<int>{-1, 0, 0, 0}));
    EXPECT_EQ(e.m->NumGastosComunesOperacion, 0);
    EXPECT_EQ(e.m->ExcluidoGastoCultivoOperacion.Num(), 0);
}

TEST(Operaciones, CuentasNegativasYFicheroCortado)
{
    const struct {
        const char* bytes;
        int generales, comunes, cultivo;
        std::vector<int> marcasComunes;
    } casos[] = {
        {"FF FF 01 00 00 00 FF FF", 0, 1, 0, {-1, 0}},  // a negative count holds no marks
        {"02 00 02 00", 2, 2, 0, {0, 0}},              // cut after two counts: all included
        {"", 0, 0, 0, {0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        Entorno e;
        Tablas(*e.m, 2, 1);
        kCampaña.LeeDe(e, "Operaciones ", Hex(c.bytes), LeeFicheroOperaciones);
        EXPECT_EQ(e.m->NumGastosGeneralesOperacion, c.generales);
        EXPECT_EQ(e.m->NumGastosComunesOperacion, c.comunes);
        EXPECT_EQ(e.m->NumGastosCultivoOperacion, c.cultivo);
        EXPECT_EQ(Marcas(e.m->ExcluidoGastoComunOperacion), c.marcasComunes);
        EXPECT_EQ(Marcas(e.m->ExcluidoGastoGeneralOperacion), (std::vector<int>{0, 0}));
    }
}

TEST(Operaciones, SinFicheroLasMarcasQuedanComoEstaban)
{
    Entorno e;
    e.m->SufijoCampaña = kCampaña.sufijo;
    Tablas(*e.m, 1, 0);
    DimensionaMarcasOperacion(*e.m);
    e.m->NumGastosGeneralesOperacion = 1;
    e.m->ExcluidoGastoGeneralOperacion[1] = -1;
    Tablas(*e.m, 5, 5);
    LeeFicheroOperaciones(*e.m);
    EXPECT_EQ(e.m->NumGastosGeneralesOperacion, 1);
    EXPECT_EQ(Marcas(e.m->ExcluidoGastoGeneralOperacion), (std::vector<int>{-1}));
    EXPECT_EQ(e.m->ExcluidoGastoCultivoOperacion.Num(), 0);
}

TEST(Operaciones, ElEscritorNoPasaDelFinalDeLasListas)
{
    // The book grew after the campaign was loaded and the sheet counted more
    // rows than the lists were sized for: the missing marks go out as 0.
    Entorno e;
    Tablas(*e.m, 1, 0);
    DimensionaMarcasOperacion(*e.m);
    e.m->ExcluidoGastoGeneralOperacion[1] = -1;
    e.m->NumGastosGeneralesOperacion = 3;
    e.m->NumGastosComunesOperacion = -4;
    e.m->NumGastosCultivoOperacion = 1;
    e.m->SufijoCampaña = kCampaña.sufijo;
    kCampaña.CompruebaGrabado(e, "Operaciones ", GrabaFicheroOperaciones,
                     Hex("03 00 00 00 01 00  FF FF 00 00 00 00  00 00"));
}

TEST(Operaciones, LaListaDeOperacionesCabeLasFilasDeLasDiezTablasDeCostes)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Apuntes.Redimensiona(7);
    m.Labores.Crece();
    m.Tratamientos.Crece();
    m.Analisis.Crece();
    m.Abonados.Crece();
    m.Riegos.Crece();
    m.Plantaciones.Crece();
    m.Cosechas.Crece();
    m.Estructurales.Crece();
    m.Rastrojos.Crece();
    m.Partes.Redimensiona(2);
    // Tables without costs on the sheet add no room.
    m.Revisiones.Crece();
    m.Mantenimientos.Crece();
    m.Desinfecciones.Crece();
    m.Residuos.Crece();
    m.Actuaciones.Crece();
    const CapacidadOperacion c = CapacidadMarcasOperacion(m);
    EXPECT_EQ(c.GastosGenerales, 7);
    EXPECT_EQ(c.GastosComunes, 7);
    EXPECT_EQ(c.GastosCultivo, 11);
}

TEST(Historial, ByteExactoConDosEntradasDeLaMismaFecha)
{
    const QByteArray fichero = Hex(
        "03 00"                          // NumHistoriales
        "00 00 00 00 60 27 E4 40"        // FechaHistorial 41275
        "00 00 00 00 80 27 E4 40"        //                41276
        "00 00 00 00 80 27 E4 40"        //                41276
        "05 00 02 00 01 00"              // IndiceHistorial 5, 2, 1
        "02 00 47 00 49 00"              // "GI"
        "05 00 52 00 69 00 65 00 67 00 6F 00"                 // "Riego"
        "07 00 4C 00 61 00 62 00 6F 00 72 00 65 00 6F 00");   // "Laboreo"
    ASSERT_EQ(fichero.size(), 2 + 12 * 3 + 2 * (2 + 5 + 7));
    Entorno e;
    kCampaña.LeeDe(e, "Historial ", fichero, LeeFicheroHistorial);

    ASSERT_EQ(e.m->Historiales.Num(), 3);
    EXPECT_EQ(e.m->Historiales[1].FechaHistorial, 41275);
    EXPECT_EQ(e.m->Historiales[1].IndiceHistorial, 5);
    EXPECT_EQ(e.m->Historiales[1].TipoHistorial, QStringLiteral("GI"));
    // Equal dates stay in the order the history window gave them.
    EXPECT_EQ(e.m->Historiales[2].TipoHistorial, QStringLiteral("Riego"));
    EXPECT_EQ(e.m->Historiales[2].IndiceHistorial, 2);
    EXPECT_EQ(e.m->Historiales[3].FechaHistorial, 41276);
    EXPECT_EQ(e.m->Historiales[3].TipoHistorial, QStringLiteral("Laboreo"));
    EXPECT_EQ(e.m->Historiales[3].IndiceHistorial, 1);

    kCampaña.CompruebaGrabado(e, "Historial ", GrabaFicheroHistorial, fichero);
}

TEST(Historial, IndiceVacioSeGrabaConCuentaCero)
{
    // A campaign loaded without an index, stored before the history window
    // was ever opened.
    Entorno e;
    e.m->SufijoCampaña = kCampaña.sufijo;
    kCampaña.CompruebaGrabado(e, "Historial ", GrabaFicheroHistorial, Hex("00 00"));
}

TEST(Historial, SinFicheroOCortado)
{
    Entorno e;
    e.m->SufijoCampaña = kCampaña.sufijo;
    e.m->Historiales.Crece();
    e.m->Historiales[1].TipoHistorial = QStringLiteral("Cosecha");
    LeeFicheroHistorial(*e.m);
    ASSERT_EQ(e.m->Historiales.Num(), 1);
    EXPECT_EQ(e.m->Historiales[1].TipoHistorial, QStringLiteral("Cosecha"));

    // Cut inside the position column: the dates are whole, the kinds empty.
    kCampaña.LeeDe(e, "Historial ", Hex("02 00  00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40  09 00 03"),
          LeeFicheroHistorial);
    ASSERT_EQ(e.m->Historiales.Num(), 2);
    EXPECT_EQ(e.m->Historiales[2].FechaHistorial, 41276);
    EXPECT_EQ(e.m->Historiales[1].IndiceHistorial, 9);
    EXPECT_EQ(e.m->Historiales[2].IndiceHistorial, 3);
    EXPECT_TRUE(e.m->Historiales[1].TipoHistorial.isEmpty());
}

}  // namespace prueba_operaciones_historial_test
