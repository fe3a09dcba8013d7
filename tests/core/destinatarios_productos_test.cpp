#include "core/ficheros/destinatarios_productos.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_destinatarios_productos_test {

namespace {

const QString kDestinatarios = QStringLiteral("Destinatarios .Ges");
const QString kFitosanitarios = QStringLiteral("Fitosanitarios .Ges");
const QString kFertilizantes = QStringLiteral("Fertilizantes .Ges");

// Two recipients, column by column; a few texts set so that a column read in
// the wrong place shows.
const char* const kDosDestinatarios =
    "02 00"
    "01 00 41 00  03 00 41 00 F1 00 6F 00"   // NombreDestinatario "A", "Año"
    "00 00  02 00 42 00 31 00"               // CifDestinatario "", "B1"
    "00 00  00 00"                           // AdministradorDestinatario
    "00 00  00 00"                           // IdentificacionDestinatario
    "00 00  00 00"                           // DireccionDestinatario
    "00 00  05 00 33 00 30 00 30 00 30 00 31 00" // CodigoPostalDestinatario "", "30001"
    "00 00  00 00"                           // PoblacionDestinatario
    "00 00  00 00"                           // ProvinciaDestinatario
    "00 00  00 00"                           // Tlf1Destinatario
    "00 00  00 00"                           // Tlf2Destinatario
    "01 00 40 00  00 00"                     // CorreoDestinatario "@", ""
    "00 00  00 00"                           // WebDestinatario
    "00 00  01 00 47 00"                     // GrupoDestinatario "", "G"
    "00 00  00 00"                           // ObservacionesDestinatario
    "02 00 4E 00 BA 00  00 00";              // TipoCarnetDestinatario "Nº", ""

const char* const kUnFitosanitario =
    "01 00"
    "00 00 C0 3F"                 // DosisFitosanitario 1.5
    "0E 00"                       // PlazoSeguridadFitosanitario 14
    "00 00 20 41"                 // PrecioFitosanitario 10
    "02 00"                       // EstadoFitosanitario 2 "Sólido"
    "00 00 80 3F"                 // DosisHectareaFitosanitario 1
    "01 00 58 00"                 // NombreComercialFitosanitario "X"
    "00 00"                       // FormuladoFitosanitario
    "01 00 30 00"                 // RegistroFitosanitario "0"
    "00 00"                       // FichaFitosanitario
    "00 00"                       // EnvaseFitosanitario
    "00 00"                       // LmrFitosanitario
    "00 00"                       // AplicacionFitosanitario
    "00 00"                       // PeligrosidadFitosanitario
    "00 00"                       // TitularFitosanitario
    "01 00 25 00"                 // UnidadDosisFitosanitario "%"
    "00 00"                       // CultivoFitosanitario
    "00 00"                       // PlagaFitosanitario
    "03 00 4B 00 67 00 2E 00"     // UnidadEnvaseFitosanitario "Kg."
    "00 00"                       // CategoriaFitosanitario
    "01 00 F1 00";                // ObservacionesFitosanitario "ñ"

const char* const kUnFertilizante =
    "01 00"
    "01 00"                       // EstadoFertilizante 1
    "03 00"                       // SolubilidadFertilizante 3
    "02 00"                       // TipoFertilizante 2
    "FF FF"                       // FertirrigacionFertilizante
    "00 00"                       // VoleoFertilizante
    "FF FF"                       // EnmiendaFertilizante
    "00 00"                       // FoliarFertilizante
    "00 00 A0 41"                 // NitrogenoFertilizante 20
    "00 00 20 41"                 // FosforoFertilizante 10
    "00 00 A0 40"                 // PotasaFertilizante 5
    "00 00 00 00"                 // AzufreFertilizante
    "00 00 00 3F"                 // CalcioFertilizante 0.5
    "00 00 00 00"                 // MagnesioFertilizante
    "CD CC 4C 3E"                 // PrecioFertilizante 0.2
    "01 00 52 00"                 // RegistroFertilizante "R"
    "02 00 4E 00 50 00"           // NombreComercialFertilizante "NP"
    "00 00"                       // NombreGenericoFertilizante
    "00 00"                       // OtrosElementosFertilizante
    "03 00 4B 00 67 00 2E 00"     // UnidadEnvaseFertilizante "Kg."
    "00 00"                       // CategoriaFertilizante
    "01 00 80 00";                // ObservacionesFertilizante "€"

} // namespace

TEST(MaestroDestinatarios, DosDestinatariosColumnaAColumna)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Destinatarios>(e, e.Ruta(kDestinatarios), Hex(kDosDestinatarios),
                                          LeeFicheroDestinatarios, GrabaFicheroDestinatarios, 2, [](const auto& t) {
        const Destinatario& a = t[1];
        const Destinatario& b = t[2];
        EXPECT_EQ(a.NombreDestinatario, QStringLiteral("A"));
        EXPECT_EQ(b.NombreDestinatario, QStringLiteral("Año"));
        EXPECT_EQ(b.CifDestinatario, QStringLiteral("B1"));
        EXPECT_EQ(b.CodigoPostalDestinatario, QStringLiteral("30001"));
        EXPECT_EQ(a.CorreoDestinatario, QStringLiteral("@"));
        EXPECT_TRUE(b.CorreoDestinatario.isEmpty());
        EXPECT_TRUE(a.GrupoDestinatario.isEmpty());
        EXPECT_EQ(b.GrupoDestinatario, QStringLiteral("G"));
        EXPECT_EQ(a.TipoCarnetDestinatario, QStringLiteral("Nº"));
        EXPECT_TRUE(b.TipoCarnetDestinatario.isEmpty());
    });
}

TEST(MaestroFitosanitarios, LaDosisVaAntesQueElPlazo)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Fitosanitarios>(e, e.Ruta(kFitosanitarios), Hex(kUnFitosanitario),
                                           LeeFicheroFitosanitarios, GrabaFicheroFitosanitarios, 1, [](const auto& t) {
        const Fitosanitario& f = t[1];
        EXPECT_EQ(f.DosisFitosanitario, 1.5f);
        EXPECT_EQ(f.PlazoSeguridadFitosanitario, 14);
        EXPECT_EQ(f.PrecioFitosanitario, 10.0f);
        EXPECT_EQ(f.EstadoFitosanitario, 2);
        EXPECT_EQ(f.DosisHectareaFitosanitario, 1.0f);
        EXPECT_EQ(f.NombreComercialFitosanitario, QStringLiteral("X"));
        EXPECT_EQ(f.RegistroFitosanitario, QStringLiteral("0"));
        EXPECT_EQ(f.UnidadDosisFitosanitario, QStringLiteral("%"));
        EXPECT_EQ(f.UnidadEnvaseFitosanitario, QStringLiteral("Kg."));
        EXPECT_TRUE(f.CategoriaFitosanitario.isEmpty());
        EXPECT_EQ(f.ObservacionesFitosanitario, QStringLiteral("ñ"));
    });
}

TEST(MaestroFertilizantes, NumerosVerdadesYTextos)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Fertilizantes>(e, e.Ruta(kFertilizantes), Hex(kUnFertilizante),
                                          LeeFicheroFertilizantes, GrabaFicheroFertilizantes, 1, [](const auto& t) {
        const Fertilizante& f = t[1];
        EXPECT_EQ(f.EstadoFertilizante, 1);
        EXPECT_EQ(f.SolubilidadFertilizante, 3);
        EXPECT_EQ(f.TipoFertilizante, 2);
        EXPECT_EQ(f.FertirrigacionFertilizante, -1);
        EXPECT_EQ(f.VoleoFertilizante, 0);
        EXPECT_EQ(f.EnmiendaFertilizante, -1);
        EXPECT_EQ(f.NitrogenoFertilizante, 20.0f);
        EXPECT_EQ(f.PotasaFertilizante, 5.0f);
        EXPECT_EQ(f.CalcioFertilizante, 0.5f);
        EXPECT_EQ(f.PrecioFertilizante, 0.2f);
        EXPECT_EQ(f.RegistroFertilizante, QStringLiteral("R"));
        EXPECT_EQ(f.NombreComercialFertilizante, QStringLiteral("NP"));
        EXPECT_EQ(f.UnidadEnvaseFertilizante, QStringLiteral("Kg."));
        EXPECT_EQ(f.ObservacionesFertilizante, QStringLiteral("€"));
    });
}

// One row with every text empty: the count, the numbers, then two bytes per
// empty text.
TEST(MaestroDestinatarios, UnaFilaVaciaDeCadaMaestroOcupaLoJusto)
{
    const struct {
        const char* nombre;
        std::function<void(Modelo&)> crece;
        std::function<bool(Modelo&)> graba;
        qsizetype bytes;
    } casos[] = {
        {"Destinatarios .Ges", [](Modelo& m) { m.Destinatarios.Crece(); }, GrabaFicheroDestinatarios, 32},
        {"Fitosanitarios .Ges", [](Modelo& m) { m.Fitosanitarios.Crece(); }, GrabaFicheroFitosanitarios, 48},
        {"Fertilizantes .Ges", [](Modelo& m) { m.Fertilizantes.Crece(); }, GrabaFicheroFertilizantes, 58},
    };
    for (const auto& c : casos) {
        Entorno e;
        c.crece(*e.m);
        ASSERT_TRUE(c.graba(*e.m));
        const QByteArray escrito = LeeBytes(e.Ruta(QString::fromUtf8(c.nombre)));
        EXPECT_EQ(escrito.size(), c.bytes) << c.nombre;
        EXPECT_EQ(HexDe(escrito.left(2)), "01 00") << c.nombre;
    }
}

TEST(MaestroDestinatarios, FicheroQueFaltaNoTocaLasTablas)
{
    Entorno e;
    e.m->Destinatarios.Crece();
    e.m->Destinatarios[1].NombreDestinatario = QStringLiteral("Queda");
    e.m->Fitosanitarios.Redimensiona(2);
    e.m->Fertilizantes.Redimensiona(3);
    LeeFicheroDestinatarios(*e.m);
    LeeFicheroFitosanitarios(*e.m);
    LeeFicheroFertilizantes(*e.m);
    ASSERT_EQ(e.m->Destinatarios.Num(), 1);
    EXPECT_EQ(e.m->Destinatarios[1].NombreDestinatario, QStringLiteral("Queda"));
    EXPECT_EQ(e.m->Fitosanitarios.Num(), 2);
    EXPECT_EQ(e.m->Fertilizantes.Num(), 3);
}

// Whatever the damage, the rows read keep their values, every later item is
// empty (nothing of the old table shows through) and no more rows appear than
// the file has bytes.
TEST(MaestroDestinatarios, FicheroCortadoOEstropeado)
{
    const struct {
        const char* hex;
        int minFilas;
        int maxFilas;
        const char* nombre1;
        const char* nombre2;
    } casos[] = {
        // Counts the bytes left cannot hold at the fewest bytes a recipient
        // takes: only the row they hold, in part, is kept.
        {"02 00 01 00 41 00", 1, 1, "A", ""},                         // cut after the first name
        {"02 00 01 00 41 00 01 00 42 00", 1, 1, "A", "B"},            // cut after the names
        {"FF 7F 01 00 41 00 01 00 43 00", 1, 1, "A", "C"},            // a count the bytes cannot hold
        {"FE FF 01 00 41 00", 0, 0, "", ""},                          // a negative count
        {"", 0, 0, "", ""},                                           // an empty file
    };
    for (const auto& c : casos) {
        Entorno e;
        e.m->Destinatarios.Redimensiona(20);
        for (Destinatario& d : e.m->Destinatarios)
            d.CifDestinatario = QStringLiteral("viejo");
        EscribeBytes(e.Ruta(kDestinatarios), Hex(c.hex));
        LeeFicheroDestinatarios(*e.m);
        const auto& t = e.m->Destinatarios;
        EXPECT_GE(t.Num(), c.minFilas) << c.hex;
        EXPECT_LE(t.Num(), c.maxFilas) << c.hex;
        if (t.Num() >= 1) {
            EXPECT_EQ(t[1].NombreDestinatario, QString::fromUtf8(c.nombre1)) << c.hex;
        }
        if (t.Num() >= 2) {
            EXPECT_EQ(t[2].NombreDestinatario, QString::fromUtf8(c.nombre2)) << c.hex;
        }
        for (const Destinatario& d : t)
            EXPECT_TRUE(d.CifDestinatario.isEmpty()) << c.hex;
    }
}

}  // namespace prueba_destinatarios_productos_test
