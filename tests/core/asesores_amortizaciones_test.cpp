#include "core/ficheros/asesores_amortizaciones.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <string>

namespace prueba_asesores_amortizaciones_test {

namespace {

// Three advisers: the two kinds, then the four certification flags row by
// row, then the strings column by column.
const std::string kAsesoresHastaBanderas =
    "03 00"                                              // NumAsesores
    "FF FF 00 00 01 00"                                  // TipoAsesor -1, 0, 1
    "01 00 00 00 00 00"                                  // TipoTratadorAsesor 1, 0, 0
    "FF FF 00 00 00 00 00 00"                            // row 1: ecological, integrated, certified, Atria
    "00 00 FF FF FF FF 00 00"                            // row 2
    "00 00 00 00 00 00 FF FF";                           // row 3

const std::string kAsesoresTextos =
    "01 00 41 00  01 00 42 00  00 00"                    // NombreAsesor "A", "B", ""
    "01 00 54 00  00 00  01 00 55 00"                    // NombreTratadorAsesor "T", "", "U"
    "01 00 31 00  00 00  00 00"                          // RopoAsesor "1", "", ""
    "00 00  01 00 32 00  00 00"                          // CarnetTratadorAsesor "", "2", ""
    "00 00  00 00  01 00 51 00"                          // TipoCarnetTratadorAsesor "", "", "Q"
    "01 00 53 00  00 00  00 00"                          // NombreAsociacionAsesor "S", "", ""
    "01 00 67 00  00 00  00 00"                          // GrupoAsesor "g", "", ""
    "00 00  01 00 68 00  00 00"                          // GrupoTratadorAsesor "", "h", ""
    "00 00  00 00  03 00 41 00 F1 00 6F 00";             // GrupoAsociacionAsesor "", "", "Año"

const char* const kAmortizacionesDos =
    "02 00"                                              // NumAmortizaciones
    "04 00 4E 00 61 00 76 00 65 00  00 00"               // NombreAmortizacion "Nave", ""
    "01 00 56 00  00 00"                                 // CultivoAmortizacion "V", ""
    "00 00  01 00 63 00"                                 // ComentarioAmortizacion "", "c"
    "01 00 46 00  00 00"                                 // FincaAmortizacion "F", ""
    "00 00 FF FF"                                        // GeneralAmortizacion
    "00 00 48 41  00 00 C8 42"                           // ValorAmortizacion 12.5, 100
    "00 00 20 41  00 00 80 40"                           // AñosAmortizacion 10, 4
    "FF FF 00 00"                                        // InactivaAmortizacion
    "01 00 02 00"                                        // PeriodoAmortizacion yearly, monthly
    "00 00 00 00 60 27 E4 40  00 00 00 00 00 55 E4 40";  // FechaInicioAmortizacion 41275, 41640

struct EntornoExplotacion : Entorno {
    EntornoExplotacion() { m->SufijoExplotacion = QStringLiteral("Granja.Exp"); }
    QString Asesores() const { return Ruta(QStringLiteral("Asesores Granja.Exp")); }
    QString Amortizaciones() const { return Ruta(QStringLiteral("Amortizaciones Granja.Exp")); }
};

} // namespace

TEST(Asesores, TresAsesoresConLasBanderasFilaAFilaByteExacto)
{
    const QByteArray fichero = Hex((kAsesoresHastaBanderas + kAsesoresTextos).c_str());
    // 2 + 30 per adviser + 2 per character (13).
    ASSERT_EQ(fichero.size(), 2 + 30 * 3 + 2 * 13);

    EntornoExplotacion e;
    EscribeBytes(e.Asesores(), fichero);
    LeeFicheroAsesores(*e.m);
    ASSERT_EQ(e.m->Asesores.Num(), 3);
    const Asesor& a1 = e.m->Asesores[1];
    const Asesor& a2 = e.m->Asesores[2];
    const Asesor& a3 = e.m->Asesores[3];
    // The kinds are codes, kept as stored, the "not chosen yet" -1 included.
    EXPECT_EQ(a1.TipoAsesor, -1);
    EXPECT_EQ(a2.TipoAsesor, 0);
    EXPECT_EQ(a3.TipoAsesor, 1);
    EXPECT_EQ(a1.TipoTratadorAsesor, 1);
    EXPECT_EQ(a2.TipoTratadorAsesor, 0);

    const struct {
        const Asesor& a;
        qint16 ecologica, integrada, certificacion, atria;
    } banderas[] = {{a1, -1, 0, 0, 0}, {a2, 0, -1, -1, 0}, {a3, 0, 0, 0, -1}};
    for (const auto& b : banderas) {
        EXPECT_EQ(b.a.EcologicaAsesor, b.ecologica);
        EXPECT_EQ(b.a.IntegradaAsesor, b.integrada);
        EXPECT_EQ(b.a.CertificacionAsesor, b.certificacion);
        EXPECT_EQ(b.a.AtriaAsesor, b.atria);
    }

    EXPECT_EQ(a2.NombreAsesor, QStringLiteral("B"));
    EXPECT_EQ(a3.NombreTratadorAsesor, QStringLiteral("U"));
    EXPECT_EQ(a1.RopoAsesor, QStringLiteral("1"));
    EXPECT_EQ(a2.CarnetTratadorAsesor, QStringLiteral("2"));
    EXPECT_EQ(a3.TipoCarnetTratadorAsesor, QStringLiteral("Q"));
    EXPECT_EQ(a1.NombreAsociacionAsesor, QStringLiteral("S"));
    EXPECT_EQ(a1.GrupoAsesor, QStringLiteral("g"));
    EXPECT_EQ(a2.GrupoTratadorAsesor, QStringLiteral("h"));
    EXPECT_EQ(a3.GrupoAsociacionAsesor, QStringLiteral("Año"));

    CompruebaRegrabado(e, e.Asesores(), GrabaFicheroAsesores, fichero);
}

TEST(Asesores, FicheroCortadoDejaLosTextosVacios)
{
    EntornoExplotacion e;
    EscribeBytes(e.Asesores(), Hex(kAsesoresHastaBanderas.c_str()));
    LeeFicheroAsesores(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Asesores.Num(), 2);
    EXPECT_EQ(e.m->Asesores[1].NombreAsesor, QString());
}

TEST(Asesores, FicheroQueFaltaNoCambiaNada)
{
    EntornoExplotacion e;
    e.m->Asesores.Crece();
    e.m->Asesores[1].NombreAsesor = QStringLiteral("Ana");
    LeeFicheroAsesores(*e.m);
    ASSERT_EQ(e.m->Asesores.Num(), 1);
    EXPECT_EQ(e.m->Asesores[1].NombreAsesor, QStringLiteral("Ana"));
}

TEST(Amortizaciones, DosInversionesByteExacto)
{
    const QByteArray fichero = Hex(kAmortizacionesDos);
    // 2 + 30 per investment + 2 per character (7).
    ASSERT_EQ(fichero.size(), 2 + 30 * 2 + 2 * 7);

    EntornoExplotacion e;
    EscribeBytes(e.Amortizaciones(), fichero);
    LeeFicheroAmortizaciones(*e.m);
    ASSERT_EQ(e.m->Amortizaciones.Num(), 2);
    const Amortizacion& a = e.m->Amortizaciones[1];
    const Amortizacion& b = e.m->Amortizaciones[2];
    EXPECT_EQ(a.NombreAmortizacion, QStringLiteral("Nave"));
    EXPECT_EQ(a.CultivoAmortizacion, QStringLiteral("V"));
    EXPECT_EQ(b.ComentarioAmortizacion, QStringLiteral("c"));
    EXPECT_EQ(a.FincaAmortizacion, QStringLiteral("F"));
    EXPECT_EQ(a.GeneralAmortizacion, 0);
    EXPECT_EQ(b.GeneralAmortizacion, -1);
    EXPECT_EQ(a.ValorAmortizacion, 12.5f);
    EXPECT_EQ(b.ValorAmortizacion, 100.0f);
    EXPECT_EQ(a.AñosAmortizacion, 10.0f);
    EXPECT_EQ(b.AñosAmortizacion, 4.0f);
    EXPECT_EQ(a.InactivaAmortizacion, -1);
    EXPECT_EQ(b.InactivaAmortizacion, 0);
    EXPECT_EQ(a.PeriodoAmortizacion, 1);
    EXPECT_EQ(b.PeriodoAmortizacion, 2);
    EXPECT_EQ(a.FechaInicioAmortizacion, 41275);
    EXPECT_EQ(b.FechaInicioAmortizacion, 41640);

    CompruebaRegrabado(e, e.Amortizaciones(), GrabaFicheroAmortizaciones, fichero);
}

TEST(Amortizaciones, InversionSinTextosOcupaTreintaBytes)
{
    EntornoExplotacion e;
    e.m->Amortizaciones.Crece();
    Amortizacion& a = e.m->Amortizaciones[1];
    a.GeneralAmortizacion = -1;
    a.ValorAmortizacion = 100;
    a.AñosAmortizacion = 4;
    a.PeriodoAmortizacion = 2;
    a.FechaInicioAmortizacion = 41275;
    ASSERT_TRUE(GrabaFicheroAmortizaciones(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Amortizaciones())),
              HexDe(Hex("01 00  00 00 00 00 00 00 00 00  FF FF  00 00 C8 42  00 00 80 40  00 00  02 00"
                        "00 00 00 00 60 27 E4 40")));
}

TEST(Amortizaciones, FicheroCortadoDejaLoQueFaltaACero)
{
    // Cut inside the second value: the strings and flags are whole.
    EntornoExplotacion e;
    EscribeBytes(e.Amortizaciones(), Hex(kAmortizacionesDos).left(2 + 30 + 4 + 4 + 2));
    LeeFicheroAmortizaciones(*e.m);
    ASSERT_EQ(e.m->Amortizaciones.Num(), 2);
    EXPECT_EQ(e.m->Amortizaciones[2].GeneralAmortizacion, -1);
    EXPECT_EQ(e.m->Amortizaciones[1].ValorAmortizacion, 12.5f);
    EXPECT_EQ(e.m->Amortizaciones[2].ValorAmortizacion, 0.0f);
    EXPECT_EQ(e.m->Amortizaciones[1].PeriodoAmortizacion, 0);
    EXPECT_EQ(e.m->Amortizaciones[2].FechaInicioAmortizacion, 0);
}

TEST(Amortizaciones, FicheroQueFaltaNoCambiaNada)
{
    EntornoExplotacion e;
    e.m->Amortizaciones.Crece();
    e.m->Amortizaciones[1].NombreAmortizacion = QStringLiteral("Tractor");
    LeeFicheroAmortizaciones(*e.m);
    ASSERT_EQ(e.m->Amortizaciones.Num(), 1);
    EXPECT_EQ(e.m->Amortizaciones[1].NombreAmortizacion, QStringLiteral("Tractor"));
}

}  // namespace prueba_asesores_amortizaciones_test
