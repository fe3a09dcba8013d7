#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/ficheros/tratamientos.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_tratamientos_test {

namespace {

const QString kFichero = QStringLiteral("Tratamientos Olivar Ejercicio 2013.Cam");

const CampañaDePrueba kCampaña{QStringLiteral("Olivar Ejercicio 2013.Cam")};

// Two treatments, column by column: on each line row 1, then row 2. Row 2 has
// six empty product lines.
const char* const kDosTratamientos =
    "02 00"
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // Fecha 41275 | 41276
    "00 00 C8 42  00 00 00 00"                           // VolumenCaldo 100 | 0
    "00 00 80 3F  00 00 00 00"                           // Cantidad1 1
    "00 00 00 40  00 00 00 00"                           // Cantidad2 2
    "00 00 40 40  00 00 00 00"                           // Cantidad3 3
    "00 00 80 40  00 00 00 00"                           // Cantidad4 4
    "00 00 A0 40  00 00 00 00"                           // Cantidad5 5
    "00 00 C0 40  00 00 00 00"                           // Cantidad6 6
    "FF FF  00 00"                                       // Fertilizante1 -1
    "00 00  00 00"                                       // Fertilizante2 0
    "FF FF  00 00"                                       // Fertilizante3 -1
    "00 00  00 00"                                       // Fertilizante4 0
    "00 00  00 00"                                       // Fertilizante5 0
    "FF FF  00 00"                                       // Fertilizante6 -1
    "00 00 E0 40  00 00 00 00"                           // Dosis1 7
    "00 00 00 41  00 00 00 00"                           // Dosis2 8
    "00 00 10 41  00 00 00 00"                           // Dosis3 9
    "00 00 20 41  00 00 00 00"                           // Dosis4 10
    "00 00 30 41  00 00 00 00"                           // Dosis5 11
    "00 00 40 41  00 00 00 00"                           // Dosis6 12
    "15 00  00 00"                                       // PlazoSeguridad1 21
    "16 00  00 00"                                       // PlazoSeguridad2 22
    "17 00  00 00"                                       // PlazoSeguridad3 23
    "18 00  00 00"                                       // PlazoSeguridad4 24
    "19 00  00 00"                                       // PlazoSeguridad5 25
    "1A 00  00 00"                                       // PlazoSeguridad6 26
    "00 00 50 41  00 00 00 00"                           // CosteProductos 13 | 0
    "00 00 60 41  00 00 48 41"                           // CosteMO 14 | 12.5
    "00 00  FF FF"                                       // PorParcela 0 | -1
    "00 00 D8 41  00 00 48 41"                           // Coste 27 | 12.5
    "03 00  00 00"                                       // Trampas1 3
    "04 00  00 00"                                       // Trampas2 4
    "FF FF  00 00"                                       // Semilla
    "00 00  00 00"                                       // Postcosecha
    "00 00  00 00"                                       // Locales
    "00 00  00 00"                                       // Vehiculos
    "FF FF  00 00"                                       // Descontado
    "03 00 41 00 F1 00 6F 00  01 00 42 00"               // Finca "Año" | "B"
    "01 00 54 00  00 00"                                 // Tecnico "T"
    "01 00 41 00  00 00"                                 // Aplicador "A"
    "01 00 31 00  00 00"                                 // Producto1 "1"
    "01 00 32 00  00 00"                                 // Producto2 "2"
    "01 00 33 00  00 00"                                 // Producto3 "3"
    "01 00 34 00  00 00"                                 // Producto4 "4"
    "01 00 35 00  00 00"                                 // Producto5 "5"
    "01 00 36 00  00 00"                                 // Producto6 "6"
    "01 00 62 00  00 00"                                 // Alternativas "b"
    "01 00 70 00  00 00"                                 // Plaga "p"
    "01 00 6D 00  00 00"                                 // Maquinaria "m"
    "01 00 6F 00  00 00"                                 // Observaciones "o"
    "01 00 63 00  00 00"                                 // Cultivo "c"
    "01 00 65 00  00 00"                                 // Eficacia "e"
    "02 00 35 00 BA 00  00 00"                           // Distancia "5º"
    "01 00 67 00  00 00"                                 // Unidad1 "g"
    "01 00 68 00  00 00"                                 // Unidad2 "h"
    "01 00 69 00  00 00"                                 // Unidad3 "i"
    "01 00 6A 00  00 00"                                 // Unidad4 "j"
    "01 00 6B 00  00 00"                                 // Unidad5 "k"
    "01 00 6C 00  00 00"                                 // Unidad6 "l"
    "01 00 71 00  00 00"                                 // UnidadDosis1 "q"
    "01 00 72 00  00 00"                                 // UnidadDosis2 "r"
    "01 00 73 00  00 00"                                 // UnidadDosis3 "s"
    "01 00 74 00  00 00"                                 // UnidadDosis4 "t"
    "01 00 75 00  00 00"                                 // UnidadDosis5 "u"
    "01 00 76 00  00 00"                                 // UnidadDosis6 "v"
    "01 00 4A 00  00 00"                                 // Justificacion "J"
    "01 00 43 00  00 00"                                 // Clima "C"
    "01 00 46 00  00 00"                                 // Fauna1 "F"
    "01 00 47 00  00 00"                                 // Fauna2 "G"
    "FF FF  00 00"                                       // BloquearPrecio
    "00 00 80 41  00 00 00 00"                           // Precio1 16
    "00 00 88 41  00 00 00 00"                           // Precio2 17
    "00 00 90 41  00 00 00 00"                           // Precio3 18
    "00 00 98 41  00 00 00 00"                           // Precio4 19
    "00 00 A0 41  00 00 00 00"                           // Precio5 20
    "00 00 A8 41  00 00 00 00";                          // Precio6 21

using T = Tratamiento;

const std::pair<float T::*, float> kReales[] = {
    {&T::VolumenCaldoTratamiento, 100},   {&T::Cantidad1Tratamiento, 1},   {&T::Cantidad2Tratamiento, 2},
    {&T::Cantidad3Tratamiento, 3},        {&T::Cantidad4Tratamiento, 4},   {&T::Cantidad5Tratamiento, 5},
    {&T::Cantidad6Tratamiento, 6},        {&T::Dosis1Tratamiento, 7},      {&T::Dosis2Tratamiento, 8},
    {&T::Dosis3Tratamiento, 9},           {&T::Dosis4Tratamiento, 10},     {&T::Dosis5Tratamiento, 11},
    {&T::Dosis6Tratamiento, 12},          {&T::CosteProductosTratamiento, 13},
    {&T::CosteMOTratamiento, 14},         {&T::CosteTratamiento, 27},      {&T::Precio1Tratamiento, 16},
    {&T::Precio2Tratamiento, 17},         {&T::Precio3Tratamiento, 18},    {&T::Precio4Tratamiento, 19},
    {&T::Precio5Tratamiento, 20},         {&T::Precio6Tratamiento, 21},
};

const std::pair<qint16 T::*, qint16> kEnteros[] = {
    {&T::Fertilizante1Tratamiento, -1},  {&T::Fertilizante2Tratamiento, 0},   {&T::Fertilizante3Tratamiento, -1},
    {&T::Fertilizante4Tratamiento, 0},   {&T::Fertilizante5Tratamiento, 0},   {&T::Fertilizante6Tratamiento, -1},
    {&T::PlazoSeguridad1Tratamiento, 21}, {&T::PlazoSeguridad2Tratamiento, 22}, {&T::PlazoSeguridad3Tratamiento, 23},
    {&T::PlazoSeguridad4Tratamiento, 24}, {&T::PlazoSeguridad5Tratamiento, 25}, {&T::PlazoSeguridad6Tratamiento, 26},
    {&T::PorParcelaTratamiento, 0},      {&T::Trampas1Tratamiento, 3},        {&T::Trampas2Tratamiento, 4},
    {&T::SemillaTratamiento, -1},        {&T::PostcosechaTratamiento, 0},     {&T::LocalesTratamiento, 0},
    {&T::VehiculosTratamiento, 0},       {&T::DescontadoTratamiento, -1},     {&T::BloquearPrecioTratamiento, -1},
};

const std::pair<TextoFila T::*, const char*> kTextos[] = {
    {&T::TecnicoTratamiento, "T"},       {&T::AplicadorTratamiento, "A"},     {&T::Producto1Tratamiento, "1"},
    {&T::Producto2Tratamiento, "2"},     {&T::Producto3Tratamiento, "3"},     {&T::Producto4Tratamiento, "4"},
    {&T::Producto5Tratamiento, "5"},     {&T::Producto6Tratamiento, "6"},     {&T::AlternativasTratamiento, "b"},
    {&T::PlagaTratamiento, "p"},         {&T::MaquinariaTratamiento, "m"},    {&T::ObservacionesTratamiento, "o"},
    {&T::CultivoTratamiento, "c"},       {&T::EficaciaTratamiento, "e"},      {&T::Unidad1Tratamiento, "g"},
    {&T::Unidad2Tratamiento, "h"},       {&T::Unidad3Tratamiento, "i"},       {&T::Unidad4Tratamiento, "j"},
    {&T::Unidad5Tratamiento, "k"},       {&T::Unidad6Tratamiento, "l"},       {&T::UnidadDosis1Tratamiento, "q"},
    {&T::UnidadDosis2Tratamiento, "r"},  {&T::UnidadDosis3Tratamiento, "s"},  {&T::UnidadDosis4Tratamiento, "t"},
    {&T::UnidadDosis5Tratamiento, "u"},  {&T::UnidadDosis6Tratamiento, "v"},  {&T::JustificacionTratamiento, "J"},
    {&T::ClimaTratamiento, "C"},         {&T::Fauna1Tratamiento, "F"},        {&T::Fauna2Tratamiento, "G"},
};

} // namespace

TEST(Tratamientos, FicheroDeDosTratamientosCampoACampoYDeVuelta)
{
    kCampaña.LeeYRegraba<&Modelo::Tratamientos>(
        "Tratamientos ", Hex(kDosTratamientos), LeeFicheroTratamientos, GrabaFicheroTratamientos, 2,
        [](const auto& t) {
        const Tratamiento& r1 = t[1];
        EXPECT_EQ(r1.FechaTratamiento, 41275);
        CompruebaCampos(r1, kReales);
        CompruebaCampos(r1, kEnteros);
        CompruebaCampos(r1, kTextos);
        EXPECT_EQ(r1.FincaTratamiento, QStringLiteral("Año"));
        EXPECT_EQ(r1.DistanciaTratamiento, QStringLiteral("5º"));

        // Row 2: every product line empty, the rest of its own.
        const Tratamiento& r2 = t[2];
        EXPECT_EQ(r2.FechaTratamiento, 41276);
        EXPECT_EQ(r2.CosteMOTratamiento, 12.5f);
        EXPECT_EQ(r2.CosteTratamiento, 12.5f);
        EXPECT_EQ(r2.PorParcelaTratamiento, -1);
        EXPECT_EQ(r2.FincaTratamiento, QStringLiteral("B"));
        for (const auto& [campo, valor] : kReales) {
            if (campo != &T::CosteMOTratamiento && campo != &T::CosteTratamiento) {
                EXPECT_EQ(r2.*campo, 0.0f) << valor;
            }
        }
        for (const auto& [campo, valor] : kEnteros) {
            if (campo != &T::PorParcelaTratamiento) {
                EXPECT_EQ(r2.*campo, 0) << valor;
            }
        }
        for (const auto& [campo, valor] : kTextos)
            EXPECT_TRUE((r2.*campo).isEmpty()) << valor;
    });
}

TEST(Tratamientos, SinTextosCadaTratamientoOcupaDoscientosDosBytes)
{
    for (int n : {0, 1, 3}) {
        Entorno e;
        kCampaña.Prepara(e);
        for (int k = 1; k <= n; ++k) {
            e.m->Tratamientos.Crece();
            e.m->Tratamientos[k].FechaTratamiento = 41275 + k;
            e.m->Tratamientos[k].Precio6Tratamiento = 1.5f;
        }
        ASSERT_TRUE(GrabaFicheroTratamientos(*e.m));
        const QByteArray escrito = LeeBytes(e.Ruta(kFichero));
        EXPECT_EQ(escrito.size(), 2 + 202 * n) << n;
        EXPECT_EQ(HexDe(escrito.left(2)), HexDe(QByteArray(1, char(n)) + QByteArray(1, '\0')));
        if (n > 0) { // the last item is the last row's sixth price
            EXPECT_EQ(HexDe(escrito.right(4)), HexDe(Hex("00 00 C0 3F")));
        }
    }
}

TEST(Tratamientos, BorrarElUnicoTratamientoDejaElFicheroSinFilas)
{
    Entorno e;
    kCampaña.Prepara(e);
    EscribeBytes(e.Ruta(kFichero), Hex(kDosTratamientos));
    LeeFicheroTratamientos(*e.m);
    e.m->Tratamientos.Borra(2);
    e.m->Tratamientos.Borra(1);
    ASSERT_TRUE(GrabaFicheroTratamientos(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero)).left(2)), HexDe(Hex("00 00")));

    e.m->Tratamientos.Crece();
    LeeFicheroTratamientos(*e.m);
    EXPECT_EQ(e.m->Tratamientos.Num(), 0);
}

TEST(Tratamientos, FicheroCortadoDejaLoQueFaltaACeroOVacio)
{
    Entorno e;
    kCampaña.Prepara(e);
    // Count and the whole numeric block of both rows (2 + 2 × 112 bytes), the
    // place column (12 bytes), then the length of row 1's adviser without its
    // character.
    const QByteArray entero = Hex(kDosTratamientos);
    EscribeBytes(e.Ruta(kFichero), entero.left(2 + 224 + 12 + 2));
    LeeFicheroTratamientos(*e.m);

    ASSERT_EQ(e.m->Tratamientos.Num(), 2);
    const Tratamiento& r1 = e.m->Tratamientos[1];
    EXPECT_EQ(r1.Dosis6Tratamiento, 12.0f);
    EXPECT_EQ(r1.DescontadoTratamiento, -1);
    EXPECT_EQ(r1.FincaTratamiento, QStringLiteral("Año"));
    EXPECT_EQ(e.m->Tratamientos[2].FincaTratamiento, QStringLiteral("B"));
    EXPECT_TRUE(r1.TecnicoTratamiento.isEmpty());
    EXPECT_TRUE(r1.Fauna2Tratamiento.isEmpty());
    EXPECT_EQ(r1.BloquearPrecioTratamiento, 0);
    EXPECT_EQ(r1.Precio6Tratamiento, 0.0f);
}

// A campaign read over a larger one, cleared in each way the program clears
// it (or not at all): what comes back is the file, byte for byte, and a file
// that ends early leaves the rest empty, not the earlier campaign's values.
TEST(Tratamientos, LeidoSobreOtraCampañaMasGrandeVuelveIgual)
{
    const std::pair<const char*, void (*)(Modelo&)> formas[] = {
        {"group cleared", [](Modelo& m) { BorraTablasCampaña(m); }},
        {"table cleared", [](Modelo& m) { m.Tratamientos.Limpia(); }},
        {"read over it", [](Modelo&) {}},
    };
    const QByteArray fichero = Hex(kDosTratamientos);
    for (const auto& [forma, borra] : formas) {
        for (const QByteArray& leido : {fichero, fichero.left(2 + 224 + 12 + 2)}) {
            SCOPED_TRACE(forma);
            Entorno e;
            kCampaña.Prepara(e);
            Tabla<Tratamiento>& t = e.m->Tratamientos;
            t.Redimensiona(5);
            for (Tratamiento& r : t) {
                for (const auto& [campo, valor] : kReales)
                    r.*campo = 99;
                for (const auto& [campo, valor] : kEnteros)
                    r.*campo = 99;
                for (const auto& [campo, valor] : kTextos)
                    r.*campo = QStringLiteral("antes");
                r.FincaTratamiento = r.DistanciaTratamiento = QStringLiteral("antes");
            }
            borra(*e.m);
            EscribeBytes(e.Ruta(kFichero), leido);
            LeeFicheroTratamientos(*e.m);
            ASSERT_EQ(t.Num(), 2);
            if (leido.size() < fichero.size()) {
                EXPECT_TRUE(t[1].TecnicoTratamiento.isEmpty());
                EXPECT_TRUE(t[2].Fauna2Tratamiento.isEmpty());
                EXPECT_EQ(t[2].Precio6Tratamiento, 0.0f);
                continue;
            }
            EscribeBytes(e.Ruta(kFichero), QByteArray());
            ASSERT_TRUE(GrabaFicheroTratamientos(*e.m));
            EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))), HexDe(fichero));
            t.Redimensiona(5);
            EXPECT_TRUE(t[3] == Tratamiento{}) << "a row beyond the file comes back empty";
        }
    }
}

TEST(Tratamientos, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Tratamientos.Crece();
    e.m->Tratamientos[1].PlagaTratamiento = QStringLiteral("Mosca");
    LeeFicheroTratamientos(*e.m);
    ASSERT_EQ(e.m->Tratamientos.Num(), 1);
    EXPECT_EQ(e.m->Tratamientos[1].PlagaTratamiento, QStringLiteral("Mosca"));
    EXPECT_EQ(e.m->ExisteFichero, 1);
}

TEST(Tratamientos, CuentaNegativaSeLeeComoNingunTratamiento)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Tratamientos.Crece();
    EscribeBytes(e.Ruta(kFichero), Hex("FF FF 00 00 00 00 60 27 E4 40"));
    LeeFicheroTratamientos(*e.m);
    EXPECT_EQ(e.m->Tratamientos.Num(), 0);
}

}  // namespace prueba_tratamientos_test
