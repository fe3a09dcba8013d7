#include "core/ficheros/libro.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_libro_test {

namespace {

// The two legs of a transfer of 100 from account "B" to account "K", with a
// different value in each column wherever the column allows it.
const char* const kLibroDosApuntes =
    "02 00"                                              // NumApuntes
    "03 00"                                              // IndiceCuentaOrigen
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // FechaApunte 41275, 41276
    "00 00 80 3F  00 00 00 40"                           // PrecioApunte 1, 2
    "00 00 40 40  00 00 80 40"                           // CantidadApunte 3, 4
    "00 00 A8 41  00 00 20 41"                           // IvaApunte 21, 10
    "FF FF 00 00"                                        // GastoApunte
    "FF FF FF FF"                                        // TransferenciaApunte
    "00 00 FF FF"                                        // PendienteApunte
    "00 00 C8 42  00 00 C8 42"                           // ImporteTransferenciaApunte 100, 100
    "01 00 02 00"                                        // SentidoTransferenciaApunte
    "05 00 05 00"                                        // CampañaApunte
    "02 00 01 00"                                        // NumeroApunte
    "FF FF 00 00"                                        // GeneralApunte
    "00 00 FF FF"                                        // OpcionParcelaApunte
    "00 00 00 00"                                        // Valor16Apunte
    "11 00 00 00"                                        // Valor17Apunte 17, 0
    "00 00 12 00"                                        // Valor18Apunte 0, 18
    "FF FF 00 00"                                        // AgregadoAlmacenApunte
    "00 00 00 3F  00 00 80 3E"                           // TotalApunte 0.5, 0.25
    "03 00 41 00 F1 00 6F 00  01 00 78 00"               // FincaApunte "Año", "x"
    "01 00 80 00  00 00"                                 // DestinatarioApunte "€", ""
    "01 00 43 00  01 00 63 00"                           // CategoriaApunte "C", "c"
    "01 00 54 00  01 00 74 00"                           // SubcategoriaApunte "T", "t"
    "00 00  01 00 6E 00"                                 // AnotacionesApunte "", "n"
    "01 00 42 00  01 00 42 00"                           // CuentaOrigenApunte "B", "B"
    "01 00 4B 00  01 00 4B 00"                           // CuentaFinalApunte "K", "K"
    "01 00 50 00  00 00"                                 // FormaPagoApunte "P", ""
    "01 00 56 00  01 00 76 00"                           // CultivoApunte "V", "v"
    "01 00 4C 00  00 00"                                 // LoteApunte "L", ""
    "01 00 4E 00  00 00"                                 // AlbaranApunte "N", ""
    "00 00  01 00 66 00"                                 // FicheroApunte "", "f"
    "00 00 00 00 00 00 00 00  00 00 00 00 20 2B E4 40"   // VencimientoApunte 0, 41305
    "00 00 1E 00"                                        // DiasApunte 0, 30
    "00 00 FF FF"                                        // AutomaticoApunte
    "00 00 00 00";                                       // FacturaApunte

struct EntornoLibro : Entorno {
    EntornoLibro() { m->SufijoExplotacion = QStringLiteral("Granja.Exp"); }
    QString Fichero() const { return Ruta(QStringLiteral("GI Granja.Exp")); }
};

} // namespace

TEST(Libro, FicheroDeUnaTransferenciaByteExacto)
{
    const QByteArray fichero = Hex(kLibroDosApuntes);
    // 4 + 90 per entry + 2 per character (20 characters in all).
    ASSERT_EQ(fichero.size(), 4 + 90 * 2 + 2 * 20);

    EntornoLibro e;
    EscribeBytes(e.Fichero(), fichero);
    LeeFicheroApuntes(*e.m);
    ASSERT_EQ(e.m->Apuntes.Num(), 2);
    EXPECT_EQ(e.m->IndiceCuentaOrigen, 3);

    const Apunte& o = e.m->Apuntes[1];
    EXPECT_EQ(o.FechaApunte, 41275);
    EXPECT_EQ(o.PrecioApunte, 1.0f);
    EXPECT_EQ(o.CantidadApunte, 3.0f);
    EXPECT_EQ(o.IvaApunte, 21.0f);
    EXPECT_EQ(o.GastoApunte, -1);
    EXPECT_EQ(o.TransferenciaApunte, -1);
    EXPECT_EQ(o.PendienteApunte, 0);
    EXPECT_EQ(o.ImporteTransferenciaApunte, 100.0f);
    EXPECT_EQ(o.SentidoTransferenciaApunte, 1);
    EXPECT_EQ(o.CampañaApunte, 5);
    EXPECT_EQ(o.NumeroApunte, 2);
    EXPECT_EQ(o.GeneralApunte, -1);
    EXPECT_EQ(o.OpcionParcelaApunte, 0);
    EXPECT_EQ(o.Valor17Apunte, 17);
    EXPECT_EQ(o.Valor18Apunte, 0);
    EXPECT_EQ(o.AgregadoAlmacenApunte, -1);
    EXPECT_EQ(o.TotalApunte, 0.5f);
    EXPECT_EQ(o.FincaApunte, QStringLiteral("Año"));
    EXPECT_EQ(o.DestinatarioApunte, QStringLiteral("€"));
    EXPECT_EQ(o.CategoriaApunte, QStringLiteral("C"));
    EXPECT_EQ(o.SubcategoriaApunte, QStringLiteral("T"));
    EXPECT_EQ(o.AnotacionesApunte, QString());
    EXPECT_EQ(o.CuentaOrigenApunte, QStringLiteral("B"));
    EXPECT_EQ(o.CuentaFinalApunte, QStringLiteral("K"));
    EXPECT_EQ(o.FormaPagoApunte, QStringLiteral("P"));
    EXPECT_EQ(o.CultivoApunte, QStringLiteral("V"));
    EXPECT_EQ(o.LoteApunte, QStringLiteral("L"));
    EXPECT_EQ(o.AlbaranApunte, QStringLiteral("N"));
    EXPECT_EQ(o.FicheroApunte, QString());
    EXPECT_EQ(o.VencimientoApunte, 0);
    EXPECT_EQ(o.DiasApunte, 0);
    EXPECT_EQ(o.AutomaticoApunte, 0);

    const Apunte& d = e.m->Apuntes[2];
    EXPECT_EQ(d.FechaApunte, 41276);
    EXPECT_EQ(d.PrecioApunte, 2.0f);
    EXPECT_EQ(d.CantidadApunte, 4.0f);
    EXPECT_EQ(d.IvaApunte, 10.0f);
    EXPECT_EQ(d.GastoApunte, 0);
    EXPECT_EQ(d.PendienteApunte, -1);
    EXPECT_EQ(d.SentidoTransferenciaApunte, 2);
    EXPECT_EQ(d.NumeroApunte, 1);
    EXPECT_EQ(d.OpcionParcelaApunte, -1);
    EXPECT_EQ(d.Valor17Apunte, 0);
    EXPECT_EQ(d.Valor18Apunte, 18);
    EXPECT_EQ(d.TotalApunte, 0.25f);
    EXPECT_EQ(d.FincaApunte, QStringLiteral("x"));
    EXPECT_EQ(d.DestinatarioApunte, QString());
    EXPECT_EQ(d.AnotacionesApunte, QStringLiteral("n"));
    EXPECT_EQ(d.FormaPagoApunte, QString());
    EXPECT_EQ(d.CultivoApunte, QStringLiteral("v"));
    EXPECT_EQ(d.FicheroApunte, QStringLiteral("f"));
    EXPECT_EQ(d.VencimientoApunte, 41305);
    EXPECT_EQ(d.DiasApunte, 30);
    EXPECT_EQ(d.AutomaticoApunte, -1);
    EXPECT_EQ(d.FacturaApunte, 0);

    CompruebaRegrabado(e, e.Fichero(), GrabaFicheroApuntes, fichero);
}

TEST(Libro, LibroVacioGuardaLaPosicionDeLaCuenta)
{
    EntornoLibro e;
    // Entries left from before are dropped by a file with none.
    e.m->Apuntes.Crece();
    EscribeBytes(e.Fichero(), Hex("00 00 07 00"));
    LeeFicheroApuntes(*e.m);
    EXPECT_EQ(e.m->Apuntes.Num(), 0);
    EXPECT_EQ(e.m->IndiceCuentaOrigen, 7);

    e.m->IndiceCuentaOrigen = 2;
    ASSERT_TRUE(GrabaFicheroApuntes(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero())), HexDe(Hex("00 00 02 00")));
}

TEST(Libro, LaColaDeUnFicheroMasLargoNoSeLee)
{
    // One entry, then what a longer book left behind.
    QByteArray fichero = Hex("01 00  00 00"                   // one entry, account position 0
                             "00 00 00 00 60 27 E4 40"        // FechaApunte 41275
                             "00 00 80 3F  00 00 40 40  00 00 A8 41"   // price, quantity, tax rate
                             "FF FF  00 00  00 00"            // expense, transfer, pending
                             "00 00 00 00"                    // transfer amount
                             "00 00  00 00  00 00  00 00  00 00  00 00  00 00  00 00"   // leg .. Valor18Apunte
                             "00 00"                          // AgregadoAlmacenApunte
                             "00 00 00 00"                    // TotalApunte
                             "00 00 00 00 00 00 00 00 00 00 00 00"   // twelve empty strings
                             "00 00 00 00 00 00 00 00 00 00 00 00"
                             "00 00 00 00 00 00 00 00"        // VencimientoApunte
                             "00 00  00 00  FF FF");          // days, automatic, from an invoice
    ASSERT_EQ(fichero.size(), 4 + 90);
    fichero += Hex(kLibroDosApuntes).mid(100);

    EntornoLibro e;
    EscribeBytes(e.Fichero(), fichero);
    LeeFicheroApuntes(*e.m);
    ASSERT_EQ(e.m->Apuntes.Num(), 1);
    EXPECT_EQ(e.m->Apuntes[1].FechaApunte, 41275);
    EXPECT_EQ(e.m->Apuntes[1].GastoApunte, -1);
    EXPECT_EQ(e.m->Apuntes[1].FacturaApunte, -1);
    EXPECT_EQ(e.m->Apuntes[1].FincaApunte, QString());
}

TEST(Libro, FicheroCortadoDejaLoQueFaltaACero)
{
    // Cut inside the second entry's price: dates are whole, the rest is zero.
    const QByteArray fichero = Hex(kLibroDosApuntes).left(4 + 16 + 4 + 2);
    EntornoLibro e;
    EscribeBytes(e.Fichero(), fichero);
    LeeFicheroApuntes(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Apuntes.Num(), 1);
    EXPECT_EQ(e.m->IndiceCuentaOrigen, 3);
    EXPECT_EQ(e.m->Apuntes[1].PrecioApunte, 1.0f);
    EXPECT_EQ(e.m->Apuntes[1].GastoApunte, 0);
    EXPECT_EQ(e.m->Apuntes[1].FincaApunte, QString());
}

TEST(Libro, FicheroQueFaltaNoCambiaNada)
{
    EntornoLibro e;
    e.m->Apuntes.Crece();
    e.m->Apuntes[1].CategoriaApunte = QStringLiteral("Abonos");
    e.m->IndiceCuentaOrigen = 4;
    LeeFicheroApuntes(*e.m);
    ASSERT_EQ(e.m->Apuntes.Num(), 1);
    EXPECT_EQ(e.m->Apuntes[1].CategoriaApunte, QStringLiteral("Abonos"));
    EXPECT_EQ(e.m->IndiceCuentaOrigen, 4);
}

}  // namespace prueba_libro_test
