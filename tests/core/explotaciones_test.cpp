#include "core/ficheros/explotaciones.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

namespace prueba_explotaciones_test {

namespace {

const QString kExplotaciones = QStringLiteral("Explotaciones .Ges");

// Two holdings, written by hand from the item table.
const char* const kDosExplotaciones =
    "02 00"
    "FF FF 00 00"                               // CertificacionExplotacion 1, 2
    // six flags of holding 1, then of holding 2
    "FF FF 00 00 00 00 FF FF 00 00 00 00"
    "00 00 FF FF FF FF 00 00 FF FF FF FF"
    // 29 values of holding 1
    "FF FF FF FF 00 00 FF FF 00 00"             // zone 1 twice, zones 2 to 4
    "00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 40" // distances 1, 0, 0, 2
    "00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 00" // surfaces 0, 0.5, 0, 0
    "00 00 00 00 00 00 00 00 00 00 80 BF 00 00 00 00" // X 0, 0, -1, 0
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 C8 42" // Y 0, 0, 0, 100
    "00 00 80 3E 00 00 00 00 00 00 00 00 00 00 00 00" // depths 0.25, 0, 0, 0
    "FF FF 00 00 00 00 FF FF"                   // catchments 1 and 4
    // 29 values of holding 2
    "00 00 00 00 00 00 00 00 FF FF"             // zone 4 only
    "00 00 40 40 00 00 00 00 00 00 00 00 00 00 00 00" // distance 1 = 3
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 FF FF 00 00 00 00"                   // catchment 2
    // the fifteen text columns, both holdings each
    "04 00 56 00 69 00 F1 00 61 00  01 00 42 00" // NombreExplotacion "Viña", "B"
    "02 00 58 00 31 00  00 00"                  // CifExplotacion "X1", ""
    "00 00 00 00"                               // Domicilio
    "05 00 33 00 30 00 30 00 30 00 31 00  00 00" // CodigoPostal "30001", ""
    "00 00 00 00  00 00 00 00"                  // Poblacion, Provincia
    "00 00 01 00 37 00"                         // Telefono1 "", "7"
    "00 00 00 00  00 00 00 00  00 00 00 00"     // Telefono2, Web, Correo
    "01 00 52 00  00 00"                        // Representante "R", ""
    "00 00 00 00  00 00 00 00  00 00 00 00"     // Observaciones, Registro, Riesgo
    "00 00 01 00 47 00";                        // GrupoExplotacion "", "G"

QByteArray Fichero(const Entorno& e) { return LeeBytes(e.Ruta(kExplotaciones)); }

} // namespace

TEST(Explotaciones, DosExplotacionesSeLeenYSeReescribenIgual)
{
    const QByteArray fichero = Hex(kDosExplotaciones);
    Entorno e;
    EscribeBytes(e.Ruta(kExplotaciones), fichero);
    LeeFicheroExplotaciones(*e.m);
    ASSERT_EQ(e.m->NumExplotaciones(), 2);
    const Explotacion& a = e.m->Explotaciones[1];
    const Explotacion& b = e.m->Explotaciones[2];

    EXPECT_EQ(a.CertificacionExplotacion, -1);
    EXPECT_EQ(b.CertificacionExplotacion, 0);
    // The six flags come row by row, not column by column.
    EXPECT_EQ(a.BajaUtilizacionExplotacion, -1);
    EXPECT_EQ(a.GestionPlagasExplotacion, 0);
    EXPECT_EQ(a.IntegradaExplotacion, -1);
    EXPECT_EQ(a.AsistidaAsesorExplotacion, 0);
    EXPECT_EQ(b.BajaUtilizacionExplotacion, 0);
    EXPECT_EQ(b.GestionPlagasExplotacion, -1);
    EXPECT_EQ(b.EcologicaExplotacion, -1);
    EXPECT_EQ(b.IntegradaExplotacion, 0);
    EXPECT_EQ(b.AtriaExplotacion, -1);
    EXPECT_EQ(b.AsistidaAsesorExplotacion, -1);

    EXPECT_EQ(a.Zona1Explotacion, -1);
    EXPECT_EQ(a.Zona2Explotacion, 0);
    EXPECT_EQ(a.Zona3Explotacion, -1);
    EXPECT_EQ(a.Zona4Explotacion, 0);
    EXPECT_EQ(a.DistanciaPuntoAgua1Explotacion, 1.0f);
    EXPECT_EQ(a.DistanciaPuntoAgua4Explotacion, 2.0f);
    EXPECT_EQ(a.SuperficiePuntoAgua2Explotacion, 0.5f);
    EXPECT_EQ(a.CoordXPuntoAgua3Explotacion, -1.0f);
    EXPECT_EQ(a.CoordYPuntoAgua4Explotacion, 100.0f);
    EXPECT_EQ(a.ProfundidadPuntoAgua1Explotacion, 0.25f);
    EXPECT_EQ(a.EsCaptacionPuntoAgua1Explotacion, -1);
    EXPECT_EQ(a.EsCaptacionPuntoAgua2Explotacion, 0);
    EXPECT_EQ(a.EsCaptacionPuntoAgua4Explotacion, -1);
    EXPECT_EQ(b.Zona1Explotacion, 0);
    EXPECT_EQ(b.Zona4Explotacion, -1);
    EXPECT_EQ(b.DistanciaPuntoAgua1Explotacion, 3.0f);
    EXPECT_EQ(b.EsCaptacionPuntoAgua2Explotacion, -1);
    EXPECT_EQ(b.EsCaptacionPuntoAgua4Explotacion, 0);

    // The texts come as whole columns: both names, then both tax identities...
    EXPECT_EQ(a.NombreExplotacion, QStringLiteral("Viña"));
    EXPECT_EQ(b.NombreExplotacion, QStringLiteral("B"));
    EXPECT_EQ(a.CifExplotacion, QStringLiteral("X1"));
    EXPECT_EQ(a.CodigoPostalExplotacion, QStringLiteral("30001"));
    EXPECT_EQ(b.Telefono1Explotacion, QStringLiteral("7"));
    EXPECT_EQ(a.RepresentanteExplotacion, QStringLiteral("R"));
    EXPECT_EQ(a.GrupoExplotacion, QString());
    EXPECT_EQ(b.GrupoExplotacion, QStringLiteral("G"));

    EscribeBytes(e.Ruta(kExplotaciones), QByteArray());
    ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
    EXPECT_EQ(HexDe(Fichero(e)), HexDe(fichero));
}

TEST(Explotaciones, UnaExplotacionVaciaOcupa144Bytes)
{
    Entorno e;
    e.m->Explotaciones.Crece();
    ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
    // Count, one Boolean, the 12-byte and 98-byte blocks, fifteen empty strings.
    const QByteArray esperado = Hex("01 00") + QByteArray(2 + 12 + 98 + 15 * 2, '\0');
    ASSERT_EQ(esperado.size(), 144);
    EXPECT_EQ(HexDe(Fichero(e)), HexDe(esperado));
}

TEST(Explotaciones, LaSegundaCopiaDeLaZona1EsLaQueQueda)
{
    const struct {
        const char* copias;
        qint16 zona1;
    } casos[] = {
        {"FF FF 00 00", 0},
        {"00 00 FF FF", -1},
        {"FF FF FF FF", -1},
    };
    for (const auto& c : casos) {
        Entorno e;
        const QByteArray fichero = Hex("01 00 00 00") + QByteArray(12, '\0') + Hex(c.copias)
                                 + Hex("FF FF")   // Zona2Explotacion, right after the copies
                                 + QByteArray(98 - 6, '\0') + Hex("01 00 41 00")
                                 + QByteArray(14 * 2, '\0');
        EscribeBytes(e.Ruta(kExplotaciones), fichero);
        LeeFicheroExplotaciones(*e.m);
        SCOPED_TRACE(c.copias);
        ASSERT_EQ(e.m->NumExplotaciones(), 1);
        EXPECT_EQ(e.m->Explotaciones[1].Zona1Explotacion, c.zona1);
        EXPECT_EQ(e.m->Explotaciones[1].Zona2Explotacion, -1);
        EXPECT_EQ(e.m->Explotaciones[1].NombreExplotacion, QStringLiteral("A"));

        // Written back, both copies hold the value kept.
        ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
        const QByteArray escrito = Fichero(e);
        const QByteArray copia = c.zona1 ? Hex("FF FF") : Hex("00 00");
        EXPECT_EQ(HexDe(escrito.mid(16, 4)), HexDe(copia + copia));
    }
}

TEST(Explotaciones, FicheroCortadoEnLosBloquesDaNombresVacios)
{
    const QByteArray completo = Hex(kDosExplotaciones);
    Entorno e;
    // Count, certification column, both six-flag blocks and the zone-1 copies
    // of holding 1.
    EscribeBytes(e.Ruta(kExplotaciones), completo.left(2 + 4 + 24 + 4));
    LeeFicheroExplotaciones(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->NumExplotaciones(), 1);
    EXPECT_EQ(e.m->Explotaciones[1].CertificacionExplotacion, -1);
    EXPECT_EQ(e.m->Explotaciones[1].Zona1Explotacion, -1);
    EXPECT_EQ(e.m->Explotaciones[1].Zona3Explotacion, 0);
    EXPECT_EQ(e.m->Explotaciones[1].EsCaptacionPuntoAgua1Explotacion, 0);
    for (int k = 1; k <= e.m->NumExplotaciones(); ++k) {
        EXPECT_TRUE(e.m->Explotaciones[k].NombreExplotacion.isEmpty());
        EXPECT_TRUE(e.m->Explotaciones[k].CifExplotacion.isEmpty());
    }
}

TEST(Explotaciones, CuentaDanadaNoRompeLaLectura)
{
    const struct {
        const char* fichero;
        int maximo;
    } casos[] = {
        {"00 80 FF FF FF FF", 0},   // negative count
        {"FF 7F 01 00 41 00", 4},   // 32767 holdings announced, four bytes follow
        {"", 0},                    // empty file
    };
    for (const auto& c : casos) {
        Entorno e;
        e.m->Explotaciones.Crece();
        e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Antes");
        EscribeBytes(e.Ruta(kExplotaciones), Hex(c.fichero));
        LeeFicheroExplotaciones(*e.m);
        SCOPED_TRACE(c.fichero);
        EXPECT_LE(e.m->NumExplotaciones(), c.maximo);
        for (const Explotacion& r : e.m->Explotaciones)
            EXPECT_TRUE(r.NombreExplotacion.isEmpty());
    }
}

TEST(Explotaciones, MenosFilasQueAntesDaSoloLasNuevas)
{
    Entorno e;
    EscribeBytes(e.Ruta(kExplotaciones), Hex(kDosExplotaciones));
    LeeFicheroExplotaciones(*e.m);
    e.m->Explotaciones.Borra(1);
    ASSERT_TRUE(GrabaFicheroExplotaciones(*e.m));
    LeeFicheroExplotaciones(*e.m);
    ASSERT_EQ(e.m->NumExplotaciones(), 1);
    EXPECT_EQ(e.m->Explotaciones[1].NombreExplotacion, QStringLiteral("B"));
    EXPECT_EQ(e.m->Explotaciones[1].Zona4Explotacion, -1);
    EXPECT_EQ(e.m->Explotaciones[1].EsCaptacionPuntoAgua2Explotacion, -1);
    EXPECT_EQ(e.m->Explotaciones[1].Telefono1Explotacion, QStringLiteral("7"));
}

TEST(Explotaciones, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    Entorno e;
    e.m->Explotaciones.Crece();
    e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Finca vieja");
    e.m->Explotaciones[1].Zona2Explotacion = -1;
    LeeFicheroExplotaciones(*e.m);
    EXPECT_EQ(e.m->ExisteFichero, 1);
    ASSERT_EQ(e.m->NumExplotaciones(), 1);
    EXPECT_EQ(e.m->Explotaciones[1].NombreExplotacion, QStringLiteral("Finca vieja"));
    EXPECT_EQ(e.m->Explotaciones[1].Zona2Explotacion, -1);
}

}  // namespace prueba_explotaciones_test
