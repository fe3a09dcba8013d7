#include "core/ficheros.h"
#include "core/ficheros/parcelas.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <QDir>

namespace prueba_parcelas_test {

namespace {

// A campaign "C" whose files lie in the program folder.
struct CarpetaCampaña : Entorno {
    CarpetaCampaña() { m->SufijoCampaña = QStringLiteral("C.Cam"); }
    QString Parcelas() const { return Ruta(QStringLiteral("Parcelas C.Cam")); }
    QString Plantilla() const { return Ruta(QStringLiteral("Parcelas.Ges")); }
};

// One plot with two catchment points and one enclosure.
const char* const kUnaParcela =
    "01 00"
    "00 00 80 40"                 // CaudalParcela 4
    "00 00 C0 3F"                 // SuperficieUtilParcela 1.5
    "FF FF 00 00 00 00 FF FF"     // zones 1 to 4
    "02 00"                       // NumCaptacionesParcela
    // point 1: area 0.5, X 100, Y 200, depth 10, distance 2, inside, not "not inside"
    "00 00 00 3F 00 00 C8 42 00 00 48 43 00 00 20 41 00 00 00 40 FF FF 00 00"
    // point 2: area 1, X 3, Y 4, depth 0, distance 0.25, "not inside"
    "00 00 80 3F 00 00 40 40 00 00 80 40 00 00 00 00 00 00 80 3E 00 00 FF FF"
    "01 00"                       // NumRecintosParcela
    // province 4, municipality 13, polygon 7, parcel 42, enclosure 3, area 1.5, slope 2.5
    "04 00 0D 00 07 00 2A 00 03 00 00 00 C0 3F 00 00 20 40"
    "02 00 50 00 31 00"                             // NombreParcela "P1"
    "03 00 56 00 69 00 64 00"                       // CultivoParcela "Vid"
    "05 00 4E 00 ED 00 6A 00 61 00 72 00"           // TerminoParcela "Níjar"
    "00 00"                                         // ParajeParcela
    "0A 00 41 00 69 00 72 00 65 00 20 00 6C 00 69 00 62 00 72 00 65 00"   // "Aire libre"
    "00 00"                                         // ObservacionesParcela
    "04 00 50 00 6F 00 7A 00 6F 00"                 // point names: "Pozo"
    "05 00 42 00 61 00 6C 00 73 00 61 00"           //              "Balsa"
    "02 00 54 00 41 00"                             // land use "TA"
    "05 00 68 00 2E 00 70 00 64 00 66 00";          // sheet "h.pdf"

void CompruebaUnaParcela(const Tabla<Parcela>& t)
{
    ASSERT_EQ(t.Num(), 1);
    const Parcela& p = t[1];
    EXPECT_EQ(p.CaudalParcela, 4.0f);
    EXPECT_EQ(p.SuperficieUtilParcela, 1.5f);
    EXPECT_EQ(p.Zona1Parcela, -1);
    EXPECT_EQ(p.Zona2Parcela, 0);
    EXPECT_EQ(p.Zona3Parcela, 0);
    EXPECT_EQ(p.Zona4Parcela, -1);
    ASSERT_EQ(p.NumCaptacionesParcela, 2);
    const CaptacionParcela& c1 = p.CaptacionesParcela[1];
    EXPECT_EQ(c1.SuperficieCaptacionParcela, 0.5f);
    EXPECT_EQ(c1.CoordXCaptacionParcela, 100.0f);
    EXPECT_EQ(c1.CoordYCaptacionParcela, 200.0f);
    EXPECT_EQ(c1.ProfundidadCaptacionParcela, 10.0f);
    EXPECT_EQ(c1.DistanciaCaptacionParcela, 2.0f);
    EXPECT_EQ(c1.IncluidaCaptacionParcela, -1);
    EXPECT_EQ(c1.NoIncluidaCaptacionParcela, 0);
    EXPECT_EQ(c1.NombreCaptacionParcela, QStringLiteral("Pozo"));
    const CaptacionParcela& c2 = p.CaptacionesParcela[2];
    EXPECT_EQ(c2.DistanciaCaptacionParcela, 0.25f);
    EXPECT_EQ(c2.IncluidaCaptacionParcela, 0);
    EXPECT_EQ(c2.NoIncluidaCaptacionParcela, -1);
    EXPECT_EQ(c2.NombreCaptacionParcela, QStringLiteral("Balsa"));
    ASSERT_EQ(p.NumRecintosParcela, 1);
    const RecintoParcela& r = p.RecintosParcela[1];
    EXPECT_EQ(r.ProvinciaRecintoParcela, 4);
    EXPECT_EQ(r.MunicipioRecintoParcela, 13);
    EXPECT_EQ(r.PoligonoRecintoParcela, 7);
    EXPECT_EQ(r.ParcelaRecintoParcela, 42);
    EXPECT_EQ(r.NumeroRecintoParcela, 3);
    EXPECT_EQ(r.SuperficieRecintoParcela, 1.5f);
    EXPECT_EQ(r.PendienteRecintoParcela, 2.5f);
    EXPECT_EQ(r.UsoRecintoParcela, QStringLiteral("TA"));
    EXPECT_EQ(r.FicheroRecintoParcela, QStringLiteral("h.pdf"));
    EXPECT_EQ(p.NombreParcela, QStringLiteral("P1"));
    EXPECT_EQ(p.CultivoParcela, QStringLiteral("Vid"));
    EXPECT_EQ(p.TerminoParcela, QStringLiteral("Níjar"));
    EXPECT_TRUE(p.ParajeParcela.isEmpty());
    EXPECT_EQ(p.ProteccionParcela, QStringLiteral("Aire libre"));
    EXPECT_TRUE(p.ObservacionesParcela.isEmpty());
}

QByteArray Veces(const char* hex, int n)
{
    return Hex(hex).repeated(n);
}

} // namespace

TEST(Parcelas, UnaParcelaConDosPuntosYUnRecinto)
{
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), Hex(kUnaParcela));
    LeeFicheroParcelas(*e.m);
    CompruebaUnaParcela(e.m->Parcelas);

    CompruebaRegrabado(e, e.Parcelas(), GrabaFicheroParcelas, Hex(kUnaParcela));
}

TEST(Parcelas, LaPlantillaTieneLaMismaDisposicion)
{
    CarpetaCampaña e;
    EscribeBytes(e.Plantilla(), Hex(kUnaParcela));
    LeeFicheroParcelasModelo(*e.m);
    CompruebaUnaParcela(e.m->ParcelasModelo);
    EXPECT_EQ(e.m->Parcelas.Num(), 0);

    CompruebaRegrabado(e, e.Plantilla(), GrabaFicheroParcelasModelo, Hex(kUnaParcela));
}

TEST(Parcelas, PlantillaYFicheroDeCampañaDelMismoConjuntoSonIguales)
{
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), Hex(kUnaParcela));
    LeeFicheroParcelas(*e.m);
    CopiaParcelasAModelo(*e.m);
    EXPECT_EQ(HexDe(LeeBytes(e.Plantilla())), HexDe(Hex(kUnaParcela)));
}

TEST(Parcelas, MasPuntosYRecintosDeLosQueCabenNoDescolocanLoQueSigue)
{
    // One plot with 11 catchment points and 21 enclosures.
    const QByteArray bytes = Hex("01 00  00 00 80 40  00 00 C0 3F  00 00 00 00 00 00 00 00  0B 00")
                             + Veces("00 00 80 3F 00 00 00 40 00 00 40 40 00 00 80 40 00 00 20 41 FF FF 00 00", 11)
                             + Hex("15 00") + Veces("04 00 0D 00 07 00 2A 00 03 00 00 00 C0 3F 00 00 20 40", 21)
                             + Hex("02 00 50 00 31 00  03 00 56 00 69 00 64 00  00 00 00 00 00 00 00 00")
                             + Veces("01 00 50 00", 11)     // point names "P"
                             + Veces("01 00 55 00", 21)     // land uses "U"
                             + Veces("01 00 46 00", 20) + Hex("02 00 46 00 46 00");   // sheets, the 21st "FF"
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), bytes);
    LeeFicheroParcelas(*e.m);
    ASSERT_EQ(e.m->Parcelas.Num(), 1);
    const Parcela& p = e.m->Parcelas[1];
    EXPECT_EQ(p.NumCaptacionesParcela, 10);
    EXPECT_EQ(p.CaptacionesParcela[10].DistanciaCaptacionParcela, 10.0f);
    EXPECT_EQ(p.CaptacionesParcela[10].IncluidaCaptacionParcela, -1);
    EXPECT_EQ(p.NumRecintosParcela, 20);
    EXPECT_EQ(p.RecintosParcela[20].ParcelaRecintoParcela, 42);
    EXPECT_EQ(p.RecintosParcela[20].PendienteRecintoParcela, 2.5f);
    EXPECT_EQ(p.NombreParcela, QStringLiteral("P1"));
    EXPECT_EQ(p.CultivoParcela, QStringLiteral("Vid"));
    EXPECT_EQ(p.CaptacionesParcela[10].NombreCaptacionParcela, QStringLiteral("P"));
    EXPECT_EQ(p.RecintosParcela[20].UsoRecintoParcela, QStringLiteral("U"));
    EXPECT_EQ(p.RecintosParcela[1].UsoRecintoParcela, QStringLiteral("U"));
    EXPECT_EQ(p.RecintosParcela[1].FicheroRecintoParcela, QStringLiteral("F"));
    EXPECT_EQ(p.RecintosParcela[20].FicheroRecintoParcela, QStringLiteral("F"));
    EXPECT_EQ(p.RecintosParcela[0].FicheroRecintoParcela, QString()) << "the spare element holds nothing";
    EXPECT_EQ(p.CaptacionesParcela[0].NombreCaptacionParcela, QString());
}

TEST(Parcelas, SoloLasPrimerasDoscientasParcelasGuardanPuntos)
{
    // 201 plots; the 201st claims one catchment point. Its point is read
    // into nothing and the enclosure counts that follow stay in place.
    const int n = 201;
    QByteArray bytes = Hex("C9 00") + Veces("00 00 00 00", 2 * n) + Veces("00 00 00 00 00 00 00 00", n)
                       + Veces("00 00", n - 1) + Hex("01 00")
                       + Hex("00 00 80 3F 00 00 00 40 00 00 40 40 00 00 80 40 00 00 20 41 FF FF 00 00")
                       + Veces("00 00", n - 1) + Hex("01 00")
                       + Hex("04 00 0D 00 07 00 2A 00 03 00 00 00 C0 3F 00 00 20 40")
                       + Veces("00 00", n - 1) + Hex("02 00 50 00 31 00") + Veces("00 00", 5 * n)
                       + Hex("01 00 50 00")                             // the point's name
                       + Hex("02 00 54 00 41 00 05 00 68 00 2E 00 70 00 64 00 66 00");
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), bytes);
    LeeFicheroParcelas(*e.m);
    ASSERT_EQ(e.m->Parcelas.Num(), n);
    const Parcela& p = e.m->Parcelas[n];
    EXPECT_EQ(p.NumCaptacionesParcela, 0);
    EXPECT_EQ(p.NumRecintosParcela, 1);
    EXPECT_EQ(p.RecintosParcela[1].ProvinciaRecintoParcela, 4);
    EXPECT_EQ(p.RecintosParcela[1].PendienteRecintoParcela, 2.5f);
    EXPECT_EQ(p.NombreParcela, QStringLiteral("P1"));
    EXPECT_EQ(p.RecintosParcela[1].UsoRecintoParcela, QStringLiteral("TA"));
    EXPECT_EQ(p.RecintosParcela[1].FicheroRecintoParcela, QStringLiteral("h.pdf"));

    // A point put on such a plot in memory is not written either.
    e.m->Parcelas[n].NumCaptacionesParcela = 1;
    ASSERT_TRUE(GrabaFicheroParcelas(*e.m));
    const QByteArray escrito = LeeBytes(e.Parcelas());
    EXPECT_EQ(escrito.size(), bytes.size() - 24 - 4);
    EXPECT_EQ(HexDe(escrito.mid(2 + 16 * n + 2 * (n - 1), 2)), "00 00");
}

TEST(Parcelas, FicheroCortadoDejaLoDemasACero)
{
    // The file ends inside the first catchment point.
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), Hex(kUnaParcela).left(2 + 8 + 8 + 2 + 12));
    LeeFicheroParcelas(*e.m);
    ASSERT_EQ(e.m->Parcelas.Num(), 1);
    const Parcela& p = e.m->Parcelas[1];
    EXPECT_EQ(p.Zona4Parcela, -1);
    EXPECT_EQ(p.NumCaptacionesParcela, 2);
    EXPECT_EQ(p.CaptacionesParcela[1].CoordYCaptacionParcela, 200.0f);
    EXPECT_EQ(p.CaptacionesParcela[1].ProfundidadCaptacionParcela, 0.0f);
    EXPECT_EQ(p.NumRecintosParcela, 0);
    EXPECT_TRUE(p.NombreParcela.isEmpty());
}

TEST(Parcelas, FicheroQueFaltaDejaLasTablasComoEstaban)
{
    CarpetaCampaña e;
    e.m->Parcelas.Crece();
    e.m->Parcelas[1].NombreParcela = QStringLiteral("A");
    e.m->ParcelasModelo.Crece();
    e.m->ParcelasModelo.Crece();
    LeeFicheroParcelas(*e.m);
    LeeFicheroParcelasModelo(*e.m);
    ASSERT_EQ(e.m->Parcelas.Num(), 1);
    EXPECT_EQ(e.m->Parcelas[1].NombreParcela, QStringLiteral("A"));
    EXPECT_EQ(e.m->ParcelasModelo.Num(), 2);
}

TEST(Parcelas, LaPlantillaLlevaLasParcelasAOtraExplotacion)
{
    // Plots accepted in one holding's campaign...
    CarpetaCampaña e;
    EscribeBytes(e.Parcelas(), Hex(kUnaParcela));
    LeeFicheroParcelas(*e.m);
    CopiaParcelasAModelo(*e.m);

    // ...seed a new campaign of another holding in a later run, crop names
    // included, and that campaign's file is the same set.
    auto otro = std::make_unique<Modelo>();
    otro->RutaPrograma = e.m->RutaPrograma;
    otro->RutaExplotacion = e.m->RutaPrograma + QStringLiteral("Y/");
    otro->SufijoCampaña = QStringLiteral("Y Ejercicio 2.Cam");
    QDir().mkpath(otro->RutaExplotacion);
    LeeFicheroParcelasModelo(*otro);
    CopiaModeloAParcelas(*otro);
    CompruebaUnaParcela(otro->Parcelas);
    ASSERT_TRUE(GrabaFicheroParcelas(*otro));
    EXPECT_EQ(HexDe(LeeBytes(otro->RutaExplotacion + QStringLiteral("Parcelas Y Ejercicio 2.Cam"))),
              HexDe(Hex(kUnaParcela)));
}

TEST(Parcelas, CopiasConTablasVacias)
{
    CarpetaCampaña e;
    // A campaign without plots changes neither the template nor its file.
    e.m->ParcelasModelo.Crece();
    CopiaParcelasAModelo(*e.m);
    EXPECT_EQ(e.m->ParcelasModelo.Num(), 1);
    EXPECT_FALSE(ExisteFicheroRegular(e.Plantilla()));

    // An empty template leaves the plots as they are; seeding then writes a
    // file whose count is 0.
    CarpetaCampaña f;
    LeeFicheroParcelasModelo(*f.m);
    CopiaModeloAParcelas(*f.m);
    EXPECT_EQ(f.m->Parcelas.Num(), 0);
    ASSERT_TRUE(GrabaFicheroParcelas(*f.m));
    EXPECT_EQ(HexDe(LeeBytes(f.Parcelas())), "00 00");
}

TEST(Parcelas, LaCopiaALaPlantillaSustituyeTodasLasFilas)
{
    CarpetaCampaña e;
    for (int k = 0; k < 3; ++k)
        e.m->ParcelasModelo.Crece();
    e.m->ParcelasModelo[1].NombreParcela = QStringLiteral("vieja");
    e.m->Parcelas.Crece();
    e.m->Parcelas[1].NombreParcela = QStringLiteral("nueva");
    e.m->Parcelas[1].NumRecintosParcela = 2;
    e.m->Parcelas[1].RecintosParcela[2].UsoRecintoParcela = QStringLiteral("OV");
    CopiaParcelasAModelo(*e.m);
    ASSERT_EQ(e.m->ParcelasModelo.Num(), 1);
    EXPECT_EQ(e.m->ParcelasModelo[1].NombreParcela, QStringLiteral("nueva"));
    EXPECT_EQ(e.m->ParcelasModelo[1].RecintosParcela[2].UsoRecintoParcela, QStringLiteral("OV"));
    e.m->ParcelasModelo.Limpia();
    LeeFicheroParcelasModelo(*e.m);
    ASSERT_EQ(e.m->ParcelasModelo.Num(), 1);
    EXPECT_EQ(e.m->ParcelasModelo[1].RecintosParcela[2].UsoRecintoParcela, QStringLiteral("OV"));
}

TEST(Parcelas, LaPlantillaSeCreaAlArrancarSoloSiFalta)
{
    const struct {
        bool existe;
        int parcelas;
        QByteArray esperado;
    } casos[] = {
        {false, 1, Hex("01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                       "01 00 41 00 00 00 00 00 00 00 00 00 00 00")},
        {false, 0, QByteArray()},
        {true, 1, Hex("00 00 AB CD")},
    };
    for (const auto& c : casos) {
        CarpetaCampaña e;
        if (c.existe)
            EscribeBytes(e.Plantilla(), Hex("00 00 AB CD"));
        for (int k = 1; k <= c.parcelas; ++k) {
            e.m->Parcelas.Crece();
            e.m->Parcelas[k].NombreParcela = QStringLiteral("A");
        }
        CreaFicheroParcelasModelo(*e.m);
        EXPECT_EQ(ExisteFicheroRegular(e.Plantilla()), c.existe || c.parcelas > 0);
        EXPECT_EQ(HexDe(LeeBytes(e.Plantilla())), HexDe(c.esperado)) << c.existe << " " << c.parcelas;
    }
}

}  // namespace prueba_parcelas_test
