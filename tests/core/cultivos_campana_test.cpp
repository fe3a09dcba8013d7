#include "core/ficheros.h"
#include "core/ficheros/cultivos_campana.h"
#include "core/ficheros/parcelas.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_cultivos_campana_test {

namespace {

// A campaign "C" whose files lie in the program folder.
struct CarpetaCampaña : Entorno {
    CarpetaCampaña() { m->SufijoCampaña = QStringLiteral("C.Cam"); }
    QString Cultivos() const { return Ruta(QStringLiteral("Cultivos C.Cam")); }
    QString Plantilla() const { return Ruta(QStringLiteral("Cultivos Campa\u00F1a.Cul")); }
    void ConParcela()
    {
        m->Parcelas.Crece();
        m->Parcelas[1].NombreParcela = QStringLiteral("P1");
    }
};

// One crop, "Vid", with two plots, in each file's own order.
const char* const kCultivoCampaña =
    "01 00"
    "00 00 00 00 60 27 E4 40"                     // FechaCultivoCampaña 41275
    "00 00 40 41"                                 // DuracionCultivoCampaña 12
    "00 00 40 40"                                 // SuperficieCultivoCampaña 3
    "02 00"                                       // NumParcelasCultivoCampaña
    "00 00 80 3F  00 00 00 40"                    // plot areas 1, 2
    "03 00 56 00 69 00 64 00"                     // "Vid"
    "02 00 50 00 31 00  02 00 50 00 32 00"        // "P1", "P2"
    "09 00 45 00 63 00 6F 00 6C 00 F3 00 67 00 69 00 63 00 61 00";   // "Ecológica"

const char* const kCultivoModelo =
    "01 00"
    "03 00 56 00 69 00 64 00"                     // "Vid"
    "00 00 00 00 60 27 E4 40"                     // 41275
    "00 00 40 41"                                 // 12
    "00 00 40 40"                                 // 3
    "02 00"
    "02 00 50 00 31 00  02 00 50 00 32 00"        // "P1", "P2"
    "00 00 80 3F  00 00 00 40"                    // 1, 2
    "09 00 45 00 63 00 6F 00 6C 00 F3 00 67 00 69 00 63 00 61 00";

void CompruebaVid(const Tabla<CultivoCampaña>& t)
{
    ASSERT_EQ(t.Num(), 1);
    const CultivoCampaña& c = t[1];
    EXPECT_EQ(c.NombreCultivoCampaña, QStringLiteral("Vid"));
    EXPECT_EQ(c.FechaCultivoCampaña, 41275);
    EXPECT_EQ(c.DuracionCultivoCampaña, 12.0f);
    EXPECT_EQ(c.SuperficieCultivoCampaña, 3.0f);
    EXPECT_EQ(c.CertificacionCultivoCampaña, QStringLiteral("Ecológica"));
    ASSERT_EQ(c.NumParcelasCultivoCampaña, 2);
    EXPECT_EQ(c.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña, QStringLiteral("P1"));
    EXPECT_EQ(c.ParcelasCultivoCampaña[1].SuperficieParcelaCultivoCampaña, 1.0f);
    EXPECT_EQ(c.ParcelasCultivoCampaña[2].NombreParcelaCultivoCampaña, QStringLiteral("P2"));
    EXPECT_EQ(c.ParcelasCultivoCampaña[2].SuperficieParcelaCultivoCampaña, 2.0f);
}

QByteArray Veces(const char* hex, int n)
{
    return Hex(hex).repeated(n);
}

} // namespace

TEST(CultivosCampaña, UnCultivoConDosParcelas)
{
    CarpetaCampaña e;
    EscribeBytes(e.Cultivos(), Hex(kCultivoCampaña));
    LeeFicheroCultivosCampaña(*e.m);
    CompruebaVid(e.m->CultivosCampaña);

    CompruebaRegrabado(e, e.Cultivos(), GrabaFicheroCultivosCampaña, Hex(kCultivoCampaña));
}

TEST(CultivosCampaña, LaPlantillaOrdenaLosMismosCamposASuManera)
{
    CarpetaCampaña e;
    EscribeBytes(e.Plantilla(), Hex(kCultivoModelo));
    LeeFicheroCultivosModelo(*e.m);
    CompruebaVid(e.m->CultivosModelo);
    EXPECT_EQ(e.m->CultivosCampaña.Num(), 0);

    CompruebaRegrabado(e, e.Plantilla(), GrabaFicheroCultivosModelo, Hex(kCultivoModelo));
}

TEST(CultivosCampaña, CopiasEntreElPlanYLaPlantilla)
{
    // The plan of a campaign with plots goes to the template...
    CarpetaCampaña e;
    e.ConParcela();
    EscribeBytes(e.Cultivos(), Hex(kCultivoCampaña));
    LeeFicheroCultivosCampaña(*e.m);
    CopiaCultivosAModelo(*e.m);
    ASSERT_TRUE(GrabaFicheroCultivosModelo(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Plantilla())), HexDe(Hex(kCultivoModelo)));

    // ...and from the template into the empty plan of another campaign.
    CarpetaCampaña f;
    f.ConParcela();
    EscribeBytes(f.Plantilla(), Hex(kCultivoModelo));
    LeeFicheroCultivosModelo(*f.m);
    CopiaModeloACultivos(*f.m);
    ASSERT_TRUE(GrabaFicheroCultivosCampaña(*f.m));
    EXPECT_EQ(HexDe(LeeBytes(f.Cultivos())), HexDe(Hex(kCultivoCampaña)));
}

TEST(CultivosCampaña, SinParcelasNingunaCopiaHaceNada)
{
    CarpetaCampaña e;
    EscribeBytes(e.Plantilla(), Hex(kCultivoModelo));
    LeeFicheroCultivosModelo(*e.m);
    CopiaModeloACultivos(*e.m);
    EXPECT_EQ(e.m->CultivosCampaña.Num(), 0);

    // A crop added in a campaign without plots leaves the template alone.
    e.m->CultivosCampaña.Crece();
    e.m->CultivosCampaña[1].NombreCultivoCampaña = QStringLiteral("Trigo");
    CopiaCultivosAModelo(*e.m);
    CompruebaVid(e.m->CultivosModelo);
}

TEST(CultivosCampaña, BorrarElUltimoCultivoEscribeCuentaCeroEnAmbos)
{
    CarpetaCampaña e;
    e.ConParcela();
    EscribeBytes(e.Cultivos(), Hex(kCultivoCampaña));
    EscribeBytes(e.Plantilla(), Hex(kCultivoModelo));
    LeeFicheroCultivosCampaña(*e.m);
    e.m->CultivosCampaña.Borra(1);
    ASSERT_TRUE(GrabaFicheroCultivosCampaña(*e.m));
    CopiaCultivosAModelo(*e.m);
    ASSERT_TRUE(GrabaFicheroCultivosModelo(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Cultivos())), "00 00");
    EXPECT_EQ(HexDe(LeeBytes(e.Plantilla())), "00 00");
}

TEST(CultivosCampaña, MasDeCienParcelasPorCultivoSeQuedanEnCien)
{
    // One crop claiming 101 plots; the names and certification after the
    // surplus must still be read in place, in both layouts.
    const QByteArray campaña = Hex("01 00  00 00 00 00 60 27 E4 40  00 00 40 41  00 00 40 40  65 00")
                               + Veces("00 00 00 40", 101) + Hex("03 00 56 00 69 00 64 00")
                               + Veces("01 00 50 00", 101) + Hex("02 00 50 00 49 00");
    const QByteArray modelo = Hex("01 00  03 00 56 00 69 00 64 00  00 00 00 00 60 27 E4 40"
                                  "00 00 40 41  00 00 40 40  65 00")
                              + Veces("01 00 50 00", 101) + Veces("00 00 00 40", 101) + Hex("02 00 50 00 49 00");
    CarpetaCampaña e;
    EscribeBytes(e.Cultivos(), campaña);
    EscribeBytes(e.Plantilla(), modelo);
    LeeFicheroCultivosCampaña(*e.m);
    LeeFicheroCultivosModelo(*e.m);
    for (const Tabla<CultivoCampaña>* t : {&e.m->CultivosCampaña, &e.m->CultivosModelo}) {
        ASSERT_EQ(t->Num(), 1);
        const CultivoCampaña& c = (*t)[1];
        EXPECT_EQ(c.NumParcelasCultivoCampaña, 100);
        EXPECT_EQ(c.ParcelasCultivoCampaña[100].SuperficieParcelaCultivoCampaña, 2.0f);
        EXPECT_EQ(c.ParcelasCultivoCampaña[100].NombreParcelaCultivoCampaña, QStringLiteral("P"));
        EXPECT_TRUE(c.ParcelasCultivoCampaña[0].NombreParcelaCultivoCampaña.isEmpty());
        EXPECT_EQ(c.NombreCultivoCampaña, QStringLiteral("Vid"));
        EXPECT_EQ(c.CertificacionCultivoCampaña, QStringLiteral("PI"));
    }
}

TEST(CultivosCampaña, SoloLosPrimerosCienCultivosGuardanParcelas)
{
    // 101 crops; the 101st claims one plot, which is read into nothing.
    const int n = 101;
    const QByteArray bytes = Hex("65 00") + Veces("00 00 00 00 00 00 00 00", n) + Veces("00 00 00 00", 2 * n)
                             + Veces("00 00", n - 1) + Hex("01 00")
                             + Hex("00 00 00 40")                              // the plot's area
                             + Veces("00 00", n - 1) + Hex("03 00 56 00 69 00 64 00")
                             + Hex("02 00 50 00 31 00")                        // the plot's name
                             + Veces("00 00", n - 1) + Hex("02 00 50 00 49 00");
    CarpetaCampaña e;
    EscribeBytes(e.Cultivos(), bytes);
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->CultivosCampaña.Num(), n);
    const CultivoCampaña& c = e.m->CultivosCampaña[n];
    EXPECT_EQ(c.NumParcelasCultivoCampaña, 0);
    EXPECT_EQ(c.NombreCultivoCampaña, QStringLiteral("Vid"));
    EXPECT_EQ(c.CertificacionCultivoCampaña, QStringLiteral("PI"));

    ASSERT_TRUE(GrabaFicheroCultivosCampaña(*e.m));
    EXPECT_EQ(LeeBytes(e.Cultivos()).size(), bytes.size() - 4 - 6);
}

TEST(CultivosCampaña, FicheroCortadoYFicheroQueFalta)
{
    CarpetaCampaña e;
    e.m->CultivosCampaña.Crece();
    e.m->CultivosModelo.Crece();
    LeeFicheroCultivosCampaña(*e.m);
    LeeFicheroCultivosModelo(*e.m);
    EXPECT_EQ(e.m->CultivosCampaña.Num(), 1);
    EXPECT_EQ(e.m->CultivosModelo.Num(), 1);

    // The file ends after the first plot area.
    EscribeBytes(e.Cultivos(), Hex(kCultivoCampaña).left(2 + 8 + 4 + 4 + 2 + 4));
    LeeFicheroCultivosCampaña(*e.m);
    ASSERT_EQ(e.m->CultivosCampaña.Num(), 1);
    const CultivoCampaña& c = e.m->CultivosCampaña[1];
    EXPECT_EQ(c.SuperficieCultivoCampaña, 3.0f);
    EXPECT_EQ(c.NumParcelasCultivoCampaña, 2);
    EXPECT_EQ(c.ParcelasCultivoCampaña[1].SuperficieParcelaCultivoCampaña, 1.0f);
    EXPECT_EQ(c.ParcelasCultivoCampaña[2].SuperficieParcelaCultivoCampaña, 0.0f);
    EXPECT_TRUE(c.NombreCultivoCampaña.isEmpty());
}

}  // namespace prueba_cultivos_campana_test
