#include "core/ficheros/general.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_general_test {

namespace {

const QString kGeneral = QStringLiteral("General .Ges");

// Every item set, the three lists filled, written by hand from the item table.
const char* const kFicheroCompleto =
    "02 00"                               // CampañaActual 2
    "00 00 A8 41"                         // TipoIvaCompras 21
    "00 00 40 41"                         // TipoIvaVentas 12
    "03 00"                               // ExplotacionActual 3
    "01 00 80 00"                         // SignoMoneda "€"
    "03 00 49 00 76 00 61 00"             // NombreImpuesto "Iva"
    "05 00 78 00 2E 00 6A 00 70 00 67 00" // RutaImagenPortada "x.jpg"
    "02 00 76 00 38 00"                   // Valor8General "v8"
    "01 00"                               // NumGrupos 1
    "01 00 D1 00"                         //   "Ñ"
    "02 00"                               // NumGruposOperaciones 2
    "02 00 47 00 31 00  02 00 47 00 32 00" //  "G1" "G2"
    "03 00"                               // NumOperacionesTrabajo 3
    "01 00 61 00  01 00 62 00  01 00 63 00" // names "a" "b" "c"
    "02 00 47 00 32 00  02 00 47 00 31 00  02 00 47 00 32 00" // groups "G2" "G1" "G2"
    "FF FF"                               // EntradaPorFacturas -1
    "34 12"                               // Valor17General 0x1234
    "78 56 34 12"                         // Valor18General 0x12345678
    "FF FF"                               // BotonesExplotacionesVisible
    "00 00"                               // BotonesMaestrosVisible
    "FF FF"                               // BotonesCampoVisible
    "2C 01";                              // UltimoApunteAntiguo 300

} // namespace

TEST(General, FicheroCompletoSeLeeYSeReescribeIgual)
{
    const QByteArray fichero = Hex(kFicheroCompleto);
    Entorno e;
    EscribeBytes(e.Ruta(kGeneral), fichero);
    LeeFicheroGeneral(*e.m);
    const Modelo& m = *e.m;
    EXPECT_EQ(m.CampañaActual, 2);
    EXPECT_EQ(m.TipoIvaCompras, 21.0f);
    EXPECT_EQ(m.TipoIvaVentas, 12.0f);
    EXPECT_EQ(m.ExplotacionActual, 3);
    EXPECT_EQ(m.SignoMoneda, QStringLiteral("€"));
    EXPECT_EQ(m.NombreImpuesto, QStringLiteral("Iva"));
    EXPECT_EQ(m.RutaImagenPortada, QStringLiteral("x.jpg"));
    EXPECT_EQ(m.Valor8General, QStringLiteral("v8"));
    ASSERT_EQ(m.Grupos.Num(), 1);
    EXPECT_EQ(m.Grupos[1].NombreGrupo, QStringLiteral("Ñ"));
    ASSERT_EQ(m.GruposOperaciones.Num(), 2);
    EXPECT_EQ(m.GruposOperaciones[2].NombreGrupoOperaciones, QStringLiteral("G2"));
    ASSERT_EQ(m.OperacionesTrabajo.Num(), 3);
    EXPECT_EQ(m.OperacionesTrabajo[1].NombreOperacionTrabajo, QStringLiteral("a"));
    EXPECT_EQ(m.OperacionesTrabajo[1].GrupoOperacionTrabajo, QStringLiteral("G2"));
    EXPECT_EQ(m.OperacionesTrabajo[2].NombreOperacionTrabajo, QStringLiteral("b"));
    EXPECT_EQ(m.OperacionesTrabajo[2].GrupoOperacionTrabajo, QStringLiteral("G1"));
    EXPECT_EQ(m.OperacionesTrabajo[3].NombreOperacionTrabajo, QStringLiteral("c"));
    EXPECT_EQ(m.EntradaPorFacturas, -1);
    EXPECT_EQ(m.Valor17General, 0x1234);
    EXPECT_EQ(m.Valor18General, 0x12345678);
    EXPECT_EQ(m.BotonesExplotacionesVisible, -1);
    EXPECT_EQ(m.BotonesMaestrosVisible, 0);
    EXPECT_EQ(m.BotonesCampoVisible, -1);
    EXPECT_EQ(m.UltimoApunteAntiguo, 300);

    // The unused items 8, 17 and 18 go back exactly as they came.
    CompruebaRegrabado(e, e.Ruta(kGeneral), GrabaFicheroGeneral, fichero);
}

TEST(General, SinAjustesNiListasCadaListaEsSoloSuCuenta)
{
    Entorno e;
    ASSERT_TRUE(GrabaFicheroGeneral(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kGeneral))),
              HexDe(Hex("00 00  00 00 00 00  00 00 00 00  00 00"
                        "00 00  00 00  00 00  00 00"   // four empty strings
                        "00 00  00 00  00 00"          // three empty lists
                        "00 00  00 00  00 00 00 00  00 00  00 00  00 00  00 00")));
}

TEST(General, SeleccionActualPasaPorEnteros16Bits)
{
    Entorno e;
    e.m->ExplotacionActual = 258;   // 0x0102
    e.m->CampañaActual = 7;
    ASSERT_TRUE(GrabaFicheroGeneral(*e.m));
    const QByteArray escrito = LeeBytes(e.Ruta(kGeneral));
    EXPECT_EQ(HexDe(escrito.left(2)), "07 00");
    EXPECT_EQ(HexDe(escrito.mid(10, 2)), "02 01");

    e.m->ExplotacionActual = 0;
    e.m->CampañaActual = 0;
    LeeFicheroGeneral(*e.m);
    EXPECT_EQ(e.m->ExplotacionActual, 258);
    EXPECT_EQ(e.m->CampañaActual, 7);
}

TEST(General, FicheroCortadoDejaLoQueFaltaACero)
{
    const QByteArray completo = Hex(kFicheroCompleto);
    const struct {
        int quitados;   // bytes cut from the end
        qint16 campo;   // BotonesCampoVisible expected
        qint32 valor18;
        int operaciones;
        QString ultimoGrupo;
    } casos[] = {
        // Ends before item 19: every group of side buttons hides.
        {8, 0, 0x12345678, 3, QStringLiteral("G2")},
        {2, -1, 0x12345678, 3, QStringLiteral("G2")},
        // Cut in the middle of the last group name.
        {18, 0, 0, 3, QStringLiteral("G")},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.m->BotonesCampoVisible = -1;
        e.m->Valor18General = 99;
        EscribeBytes(e.Ruta(kGeneral), completo.left(completo.size() - c.quitados));
        LeeFicheroGeneral(*e.m);
        SCOPED_TRACE(c.quitados);
        EXPECT_EQ(e.m->CampañaActual, 2);
        EXPECT_EQ(e.m->NombreImpuesto, QStringLiteral("Iva"));
        EXPECT_EQ(e.m->BotonesCampoVisible, c.campo);
        EXPECT_EQ(e.m->Valor18General, c.valor18);
        EXPECT_EQ(e.m->UltimoApunteAntiguo, 0);
        ASSERT_EQ(e.m->OperacionesTrabajo.Num(), c.operaciones);
        EXPECT_EQ(e.m->OperacionesTrabajo[3].GrupoOperacionTrabajo, c.ultimoGrupo);
    }
}

TEST(General, FicheroVacioDejaTodoACeroYSinListas)
{
    Entorno e;
    e.m->ExplotacionActual = 4;
    e.m->SignoMoneda = QStringLiteral("$");
    e.m->Grupos.Crece();
    e.m->BotonesMaestrosVisible = -1;
    EscribeBytes(e.Ruta(kGeneral), QByteArray());
    LeeFicheroGeneral(*e.m);
    EXPECT_EQ(e.m->ExplotacionActual, 0);
    EXPECT_TRUE(e.m->SignoMoneda.isEmpty());
    EXPECT_EQ(e.m->Grupos.Num(), 0);
    EXPECT_EQ(e.m->BotonesMaestrosVisible, 0);
}

TEST(General, CuentasDanadasNoRompenLaLectura)
{
    // Header up to item 8 with every string empty: 2+4+4+2+8 bytes.
    const QByteArray cabecera = Hex("01 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00");
    const struct {
        const char* resto;
        int grupos;
        int gruposOperaciones;
    } casos[] = {
        {"00 80  01 00 01 00 41 00", 0, 1},   // negative count of groups
        {"FF 7F  01 00 41 00", 4, 0},         // absurd count, only a few bytes follow
    };
    for (const auto& c : casos) {
        Entorno e;
        EscribeBytes(e.Ruta(kGeneral), cabecera + Hex(c.resto));
        LeeFicheroGeneral(*e.m);
        SCOPED_TRACE(c.resto);
        EXPECT_EQ(e.m->ExplotacionActual, 2);
        EXPECT_LE(e.m->Grupos.Num(), c.grupos);
        EXPECT_EQ(e.m->GruposOperaciones.Num(), c.gruposOperaciones);
    }
}

TEST(General, FicheroQueFaltaNoCambiaNada)
{
    Entorno e;
    e.m->CampañaActual = 3;
    e.m->ExplotacionActual = 2;
    e.m->TipoIvaCompras = 10;
    e.m->NombreImpuesto = QStringLiteral("Igic");
    e.m->OperacionesTrabajo.Crece();
    e.m->OperacionesTrabajo[1].NombreOperacionTrabajo = QStringLiteral("Poda");
    e.m->UltimoApunteAntiguo = 12;
    LeeFicheroGeneral(*e.m);
    EXPECT_EQ(e.m->ExisteFichero, 1);
    EXPECT_EQ(e.m->CampañaActual, 3);
    EXPECT_EQ(e.m->ExplotacionActual, 2);
    EXPECT_EQ(e.m->TipoIvaCompras, 10.0f);
    EXPECT_EQ(e.m->NombreImpuesto, QStringLiteral("Igic"));
    ASSERT_EQ(e.m->OperacionesTrabajo.Num(), 1);
    EXPECT_EQ(e.m->OperacionesTrabajo[1].NombreOperacionTrabajo, QStringLiteral("Poda"));
    EXPECT_EQ(e.m->UltimoApunteAntiguo, 12);
}

TEST(General, EscrituraImposibleSeAvisaYNoTocaLaMemoria)
{
    Entorno e;
    e.m->RutaPrograma = e.carpeta.path() + QStringLiteral("/no existe/");
    e.m->NombreImpuesto = QStringLiteral("Iva");
    EXPECT_FALSE(GrabaFicheroGeneral(*e.m));
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].contains(kGeneral));
    EXPECT_EQ(e.m->NombreImpuesto, QStringLiteral("Iva"));
}

}  // namespace prueba_general_test
