#include "core/ficheros/maestros_contables.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_maestros_contables_test {

namespace {

const QString kCategorias = QStringLiteral("Categorias .Ges");
const QString kSubcategorias = QStringLiteral("Subcategorias .Ges");
const QString kCuentas = QStringLiteral("Cuentas .Ges");

// Two names of six characters: 2 + (2 + 12) + (2 + 12) = 30 bytes.
const char* const kDosCategorias =
    "02 00"
    "06 00 44 00 69 00 73 00 65 00 F1 00 6F 00"   // "Diseño"
    "06 00 56 00 65 00 6E 00 74 00 61 00 73 00";  // "Ventas"

const char* const kDosSubcategorias =
    "02 00"
    "00 00 02 00"                                  // TipoSubcategoria 0, 2
    "03 00 4B 00 67 00 2E 00  03 00 4C 00 74 00 2E 00" // "Kg.", "Lt."
    "04 00 55 00 72 00 65 00 61 00  02 00 54 00 E9 00" // "Urea", "Té"
    "06 00 44 00 69 00 73 00 65 00 F1 00 6F 00  00 00" // "Diseño", ""
    "00 00  01 00 78 00";                          // "", "x"

const char* const kDosCuentas =
    "02 00"
    "00 90 BB 44  00 00 A2 C1"                     // SaldoInicialCuenta 1500.5, -20.25
    "00 00 00 00  00 00 60 40"                     // SaldoCuenta 0, 3.5
    "00 00 FF FF"                                  // OcultaCuenta 0, -1
    "04 00 43 00 61 00 6A 00 61 00  05 00 42 00 61 00 6E 00 63 00 6F 00" // "Caja", "Banco"
    "01 00 80 00  00 00";                          // "€", ""

} // namespace

TEST(Categorias, DosNombresDeSeisLetrasSon30Bytes)
{
    const QByteArray fichero = Hex(kDosCategorias);
    ASSERT_EQ(fichero.size(), 30);
    Entorno e;
    LeeYRegrabaEn<&Modelo::Categorias>(e, e.Ruta(kCategorias), fichero, LeeFicheroCategorias,
                                       GrabaFicheroCategorias, 2, [](const auto& t) {
        EXPECT_EQ(t[1].NombreCategoria, QStringLiteral("Diseño"));
        EXPECT_EQ(t[2].NombreCategoria, QStringLiteral("Ventas"));
    });
}

TEST(Subcategorias, ColumnasEnterasYTipoMayorQueUnoSeConserva)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Subcategorias>(e, e.Ruta(kSubcategorias), Hex(kDosSubcategorias), LeeFicheroSubcategorias,
                                          GrabaFicheroSubcategorias, 2, [](const auto& t) {
        const Subcategoria& a = t[1];
        const Subcategoria& b = t[2];
        EXPECT_EQ(a.TipoSubcategoria, 0);
        EXPECT_EQ(b.TipoSubcategoria, 2);
        EXPECT_EQ(a.UnidadSubcategoria, QStringLiteral("Kg."));
        EXPECT_EQ(b.UnidadSubcategoria, QStringLiteral("Lt."));
        EXPECT_EQ(a.NombreSubcategoria, QStringLiteral("Urea"));
        EXPECT_EQ(b.NombreSubcategoria, QStringLiteral("Té"));
        EXPECT_EQ(a.CategoriaSubcategoria, QStringLiteral("Diseño"));
        EXPECT_TRUE(b.CategoriaSubcategoria.isEmpty());
        EXPECT_TRUE(a.ObservacionesSubcategoria.isEmpty());
        EXPECT_EQ(b.ObservacionesSubcategoria, QStringLiteral("x"));
    });
}

TEST(Cuentas, DosCuentasSeLeenYSeReescribenIgual)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Cuentas>(e, e.Ruta(kCuentas), Hex(kDosCuentas), LeeFicheroCuentas,
                                    GrabaFicheroCuentas, 2, [](const auto& t) {
        const Cuenta& a = t[1];
        const Cuenta& b = t[2];
        EXPECT_EQ(a.SaldoInicialCuenta, 1500.5f);
        EXPECT_EQ(b.SaldoInicialCuenta, -20.25f);
        EXPECT_EQ(a.SaldoCuenta, 0.0f);
        EXPECT_EQ(b.SaldoCuenta, 3.5f);
        EXPECT_EQ(a.OcultaCuenta, 0);
        EXPECT_EQ(b.OcultaCuenta, -1);
        EXPECT_EQ(a.NombreCuenta, QStringLiteral("Caja"));
        EXPECT_EQ(b.NombreCuenta, QStringLiteral("Banco"));
        EXPECT_EQ(a.ComentarioCuenta, QStringLiteral("€"));
        EXPECT_TRUE(b.ComentarioCuenta.isEmpty());
    });
}

TEST(Cuentas, DosCuentasSobreUnFicheroDeTresSeLeenComoDos)
{
    Entorno e;
    // Three accounts on disk, named A, B and C, nothing else set.
    EscribeBytes(e.Ruta(kCuentas), Hex("03 00"
                                       "00 00 00 00 00 00 00 00 00 00 00 00"
                                       "00 00 00 00 00 00 00 00 00 00 00 00"
                                       "00 00 00 00 00 00"
                                       "01 00 41 00 01 00 42 00 01 00 43 00"
                                       "00 00 00 00 00 00"));
    LeeFicheroCuentas(*e.m);
    ASSERT_EQ(e.m->Cuentas.Num(), 3);
    e.m->Cuentas.Borra(2);
    e.m->Cuentas[2].OcultaCuenta = -1;
    ASSERT_TRUE(GrabaFicheroCuentas(*e.m));
    // The file holds the two accounts from its first byte and nothing of the
    // third: it is replaced whole, never left with an old tail.
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kCuentas))),
              HexDe(Hex("02 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 FF FF"
                        "01 00 41 00 01 00 43 00  00 00 00 00")));
    e.m->Cuentas.Limpia();
    LeeFicheroCuentas(*e.m);
    ASSERT_EQ(e.m->Cuentas.Num(), 2);
    EXPECT_EQ(e.m->Cuentas[1].NombreCuenta, QStringLiteral("A"));
    EXPECT_EQ(e.m->Cuentas[2].NombreCuenta, QStringLiteral("C"));
    EXPECT_EQ(e.m->Cuentas[2].OcultaCuenta, -1);
}

TEST(MaestrosContables, AcentosYEnesSobrevivenLaIdaYVuelta)
{
    const QString textos[] = {QStringLiteral("Año"), QStringLiteral("Fitosanitários"),
                              QStringLiteral("ÑÇçüÁ€"), QString()};
    Entorno e;
    for (const QString& t : textos) {
        e.m->Categorias.Crece();
        e.m->Categorias.Ultima().NombreCategoria = t;
        e.m->Subcategorias.Crece();
        e.m->Subcategorias.Ultima().CategoriaSubcategoria = t;
        e.m->Cuentas.Crece();
        e.m->Cuentas.Ultima().ComentarioCuenta = t;
    }
    ASSERT_TRUE(GrabaFicheroCategorias(*e.m));
    ASSERT_TRUE(GrabaFicheroSubcategorias(*e.m));
    ASSERT_TRUE(GrabaFicheroCuentas(*e.m));
    Entorno otro;
    otro.m->RutaPrograma = e.m->RutaPrograma;
    LeeFicheroCategorias(*otro.m);
    LeeFicheroSubcategorias(*otro.m);
    LeeFicheroCuentas(*otro.m);
    ASSERT_EQ(otro.m->Categorias.Num(), 4);
    ASSERT_EQ(otro.m->Subcategorias.Num(), 4);
    ASSERT_EQ(otro.m->Cuentas.Num(), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(otro.m->Categorias[k].NombreCategoria, textos[k - 1]);
        EXPECT_EQ(otro.m->Subcategorias[k].CategoriaSubcategoria, textos[k - 1]);
        EXPECT_EQ(otro.m->Cuentas[k].ComentarioCuenta, textos[k - 1]);
    }
}

TEST(Subcategorias, FicheroCortadoDejaLoQueFaltaVacio)
{
    const QByteArray completo = Hex(kDosSubcategorias);
    Entorno e;
    // Cut inside the second name: after "Urea" and the length and first code of "Té".
    EscribeBytes(e.Ruta(kSubcategorias), completo.left(2 + 4 + 16 + 10 + 4));
    LeeFicheroSubcategorias(*e.m);
    ASSERT_EQ(e.m->Subcategorias.Num(), 2);
    EXPECT_EQ(e.m->Subcategorias[2].TipoSubcategoria, 2);
    EXPECT_EQ(e.m->Subcategorias[1].NombreSubcategoria, QStringLiteral("Urea"));
    EXPECT_EQ(e.m->Subcategorias[2].NombreSubcategoria, QStringLiteral("T"));
    EXPECT_TRUE(e.m->Subcategorias[1].CategoriaSubcategoria.isEmpty());
    EXPECT_TRUE(e.m->Subcategorias[2].ObservacionesSubcategoria.isEmpty());
}

TEST(MaestrosContables, CuentasDeFilasDanadasNoRompenLaLectura)
{
    const struct {
        const char* fichero;
        int maximo;
    } casos[] = {
        {"", 0},
        {"FF FF 01 00 41 00", 0},     // -1 rows
        {"FF 7F 01 00 41 00", 4},     // 32767 rows announced, four bytes follow
    };
    for (const auto& c : casos) {
        Entorno e;
        for (const QString& nombre : {kCategorias, kSubcategorias, kCuentas})
            EscribeBytes(e.Ruta(nombre), Hex(c.fichero));
        LeeFicheroCategorias(*e.m);
        LeeFicheroSubcategorias(*e.m);
        LeeFicheroCuentas(*e.m);
        SCOPED_TRACE(c.fichero);
        EXPECT_LE(e.m->Categorias.Num(), c.maximo);
        EXPECT_LE(e.m->Subcategorias.Num(), c.maximo);
        EXPECT_LE(e.m->Cuentas.Num(), c.maximo);
    }
}

TEST(MaestrosContables, FicheroQueFaltaDejaCadaTablaComoEstaba)
{
    Entorno e;
    e.m->Categorias.Crece();
    e.m->Categorias[1].NombreCategoria = QStringLiteral("Abonos");
    e.m->Subcategorias.Crece();
    e.m->Subcategorias[1].TipoSubcategoria = 1;
    e.m->Cuentas.Crece();
    e.m->Cuentas[1].SaldoInicialCuenta = 5;
    // Only the accounts file exists, and it is empty.
    EscribeBytes(e.Ruta(kCuentas), QByteArray());
    LeeFicheroCategorias(*e.m);
    LeeFicheroSubcategorias(*e.m);
    ASSERT_EQ(e.m->Categorias.Num(), 1);
    EXPECT_EQ(e.m->Categorias[1].NombreCategoria, QStringLiteral("Abonos"));
    ASSERT_EQ(e.m->Subcategorias.Num(), 1);
    EXPECT_EQ(e.m->Subcategorias[1].TipoSubcategoria, 1);
    LeeFicheroCuentas(*e.m);
    EXPECT_EQ(e.m->Cuentas.Num(), 0);
}

}  // namespace prueba_maestros_contables_test
