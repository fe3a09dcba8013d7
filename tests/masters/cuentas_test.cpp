#include "masters/apoyo_maestros.h"
#include "masters/form_ges_cuentas.h"
#include "base/textos.h"
#include "book/book.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "support/cronometro.h"
#include "support/ventana_suplente.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <limits>

namespace prueba_cuentas_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace prueba_cuentas {

const QString kFichero = QStringLiteral("Cuentas .Ges");
const QString kYaExiste = QStringLiteral("Nombre ya existente");
const QString kUsada = QStringLiteral("No se puede eliminar esta cuenta porque esta siendo usada. Elimine primero "
                                      "los apuntes asociados a la cuenta o ocúltela");

struct Cuentas : ConMaestros {
    Cuentas() { m->SignoMoneda = QStringLiteral("€"); }
    void Cuenta(const QString& nombre, float inicial = 0)
    {
        m->Cuentas.Crece();
        m->Cuentas.Ultima().NombreCuenta = nombre;
        m->Cuentas.Ultima().SaldoInicialCuenta = inicial;
    }
    Apunte& Entrada(const QString& cuenta, bool gasto, float precio, float cantidad = 1, float iva = 0)
    {
        Apunte& a = ApunteLibro();
        a.CuentaOrigenApunte = cuenta;
        a.GastoApunte = gasto ? -1 : 0;
        a.PrecioApunte = precio;
        a.CantidadApunte = cantidad;
        a.IvaApunte = iva;
        a.TotalApunte = TotalDeApunte(precio, cantidad, iva);
        return a;
    }
    EnEspañol español;
};

Rejilla* G(QWidget& f) { return Hijo<Rejilla>(f, "GridCuentas"); }

TEST(Cuentas, Importe)
{
    EnEspañol español;
    const struct {
        double valor;
        const char* texto;
    } casos[] = {{0.5, "0,50"}, {0, "0,00"}, {1234.5, "1.234,50"}, {-20.25, "-20,25"}, {1000000, "1.000.000,00"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoImporte(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

// Each leg of a transfer counts on its own account; the amount is price ×
// quantity with its tax, plus the transfer amount; a name in another case
// counts nowhere.
TEST(Cuentas, SaldosConTransferencia)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"), 100);
    e.Cuenta(QStringLiteral("Banco"), 1000);
    e.Entrada(QStringLiteral("Caja"), false, 10, 2, 10);    // +22
    e.Entrada(QStringLiteral("caja"), false, 500);          // another account
    Apunte& origen = e.Entrada(QStringLiteral("Banco"), true, 0);
    origen.TransferenciaApunte = -1;
    origen.SentidoTransferenciaApunte = 1;
    origen.CuentaFinalApunte = QStringLiteral("Caja");
    origen.ImporteTransferenciaApunte = 300;
    Apunte& destino = e.Entrada(QStringLiteral("Banco"), false, 0);
    destino.TransferenciaApunte = -1;
    destino.SentidoTransferenciaApunte = 2;
    destino.CuentaFinalApunte = QStringLiteral("Caja");
    destino.ImporteTransferenciaApunte = 300;
    FormGesCuentas f(*e.m);
    f.show();
    Rejilla* g = G(f);
    EXPECT_EQ(Fila(g, 1), (QStringList{QStringLiteral(" 1"), QStringLiteral("Caja"), QStringLiteral("100,00"),
                                       QStringLiteral("422,00"), QString()}));
    EXPECT_EQ(Fila(g, 2).mid(1, 3),
              (QStringList{QStringLiteral("Banco"), QStringLiteral("1.000,00"), QStringLiteral("700,00")}));
    EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoCuenta, 322);
    EXPECT_FLOAT_EQ(e.m->Cuentas[2].SaldoCuenta, -300);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelInicial")->text(), QStringLiteral("1.100,00"));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelFinal")->text(), QStringLiteral("1.122,00"));
    EXPECT_EQ(Hijo<QLabel>(f, "Label5")->text(), QStringLiteral("€"));
    Pulsa(f, "BotonAgregar");
}

// An account's balance is the sum of its entries' amounts as the book shows
// them, each to the cent from its stored total: 102,05 at 10 % (112,255005)
// and 2,50 at 21 % (3,025) show 112,26 and 3,03 in the book, so the account
// holds 115,29, and the label is the sum of the rows shown.
TEST(Cuentas, SaldoEsLaSumaDeLosImportesDelLibro)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"), 0);
    e.Cuenta(QStringLiteral("Banco"), 0.005f);
    e.Entrada(QStringLiteral("Caja"), false, 102.05f, 1, 10).TotalApunte = 112.255005f;
    e.Entrada(QStringLiteral("Caja"), false, 2.5f, 1, 21).TotalApunte = 3.025f;
    e.Entrada(QStringLiteral("Banco"), true, 1.25f, 30, 21).TotalApunte = 45.375f;
    FormGesCuentas f(*e.m);
    f.show();
    EXPECT_EQ(Fila(G(f), 1).mid(2, 2), (QStringList{QStringLiteral("0,00"), QStringLiteral("115,29")}));
    EXPECT_EQ(Fila(G(f), 2).mid(2, 2), (QStringList{QStringLiteral("0,01"), QStringLiteral("-45,37")}));
    EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoCuenta, 115.29f);
    EXPECT_FLOAT_EQ(e.m->Cuentas[2].SaldoCuenta, -45.38f);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelInicial")->text(), QStringLiteral("0,01"));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelFinal")->text(), QStringLiteral("69,92"));
    Pulsa(f, "BotonAgregar");
}

// Round figures whose shortest text has an exponent (100000 is "1e+05"): an
// income priced at 100.000,00 for a quantity of many digits and an opening
// balance typed as 100.000,00 count whole in the rows and the labels, and
// the balances written to "Cuentas .Ges" are whole. Read past its end, the
// exponent took the digits the quantity left behind: 0,123456 at 100.000,00
// counted 0, and the balance of incomes adding up to 100.000,00 was written
// as 87.654,40.
TEST(Cuentas, CifrasRedondasEnterasEnLaListaYEnElFichero)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Banco"), 0);
    e.Entrada(QStringLiteral("Banco"), true, 12.345678f);
    e.Entrada(QStringLiteral("Caja"), false, 100000, 0.123456f);
    e.Entrada(QStringLiteral("Caja"), false, 87654.4f);
    FormGesCuentas f(*e.m);
    f.show();
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja"));
    Escribe(Caja(f, "TextSaldo"), QStringLiteral("100.000,00"));
    Pulsa(f, "BotonNuevo");
    ASSERT_EQ(e.m->Cuentas.Num(), 2);
    EXPECT_EQ(Fila(G(f), 1).mid(1, 3), (QStringList{"Banco", "0,00", "-12,35"}));
    EXPECT_EQ(Fila(G(f), 2).mid(1, 3), (QStringList{"Caja", "100.000,00", "200.000,00"}));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelInicial")->text(), QStringLiteral("100.000,00"));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelFinal")->text(), QStringLiteral("199.987,65"));
    Pulsa(f, "BotonAgregar");
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))),
              HexDe(Hex("02 00"
                        "00 00 00 00  00 50 C3 47"           // opening balances
                        "9A 99 45 C1  00 50 C3 47"           // balances
                        "00 00  00 00"                       // hidden
                        "05 00 42 00 61 00 6E 00 63 00 6F 00"  // "Banco"
                        "04 00 43 00 61 00 6A 00 61 00"      // "Caja"
                        "00 00  00 00")));                   // comments
}

// Accounts and book entries both at the file's row limit: the balances are
// summed in one pass over the book, not one pass per account, so the window
// opens at once and each account still gets its own entries.
TEST(Cuentas, SaldosAlLimiteDeFilas)
{
    Cuentas e;
    const int n = Tabla<Cuenta>::MaxFilas;
    for (int k = 1; k <= n; ++k)
        e.Cuenta(QStringLiteral("Cuenta ") + QString::number(k), 1);
    for (int k = 1; k <= n; ++k)
        e.Entrada(QStringLiteral("Cuenta ") + QString::number(n + 1 - k), k % 2 == 0, float(k));
    const qint64 ms = MejorTiempoDeTrabajo(1, [&] {
        FormGesCuentas f(*e.m);
        f.show();
        EXPECT_EQ(Fila(G(f), n).mid(1, 3),
                  (QStringList{QStringLiteral("Cuenta 32767"), QStringLiteral("1,00"), QStringLiteral("2,00")}));
        EXPECT_EQ(Fila(G(f), 1).mid(1, 3),
                  (QStringList{QStringLiteral("Cuenta 1"), QStringLiteral("1,00"), QStringLiteral("32.768,00")}));
        EXPECT_FLOAT_EQ(e.m->Cuentas[2].SaldoCuenta, -32766);
        Pulsa(f, "BotonAgregar");
    });
    // Each account's sums looked for among every account's, the fault this
    // is for, takes 98 s against 0.1 to 0.19 s, measured with the machine
    // loaded.
    EXPECT_LT(ms, 3000);
}

// A name another account has is refused on add and on change; an account's
// own name is allowed.
TEST(Cuentas, NombreRepetidoSeNiegaElPropioNo)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"));
    e.Cuenta(QStringLiteral("Banco"));
    FormGesCuentas f(*e.m);
    f.show();
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Banco"));
    PulsaConAviso(f, "BotonNuevo", kYaExiste);
    EXPECT_EQ(e.m->Cuentas.Num(), 2);
    PulsaFila(G(f), 1);
    EXPECT_EQ(Caja(f, "TextNombreCuentas")->text(), QStringLiteral("Caja"));
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Banco"));
    PulsaConAviso(f, "BotonModificar", kYaExiste);
    EXPECT_EQ(e.m->Cuentas[1].NombreCuenta, QStringLiteral("Caja"));
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja"));
    // One thousand two hundred and fifty with seventy-five cents, written
    // as the grid writes it.
    Escribe(Caja(f, "TextSaldo"), QStringLiteral("1.250,75"));
    EXPECT_EQ(Caja(f, "TextSaldo")->text(), QStringLiteral("1250.75"));
    Pulsa(f, "BotonModificar");
    EXPECT_EQ(e.m->Cuentas[1].NombreCuenta, QStringLiteral("Caja"));
    EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoInicialCuenta, 1250.75f);
    EXPECT_EQ(e.m->EdicionCuenta.Modificado, -1);
    Pulsa(f, "BotonAgregar");
    const Tabla<Cuenta> t = TablaEnFichero(*e.m, LeeFicheroCuentas, &Modelo::Cuentas);
    EXPECT_FLOAT_EQ(t[1].SaldoInicialCuenta, 1250.75f);
}

// A full list says so and keeps the name typed, as the groups' list does.
TEST(Cuentas, NuevaEnLaListaLlenaLoDiceYConservaElNombre)
{
    Cuentas e;
    e.m->Cuentas.Redimensiona(Tabla<int>::MaxFilas);
    FormGesCuentas f(*e.m);
    f.show();
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Nueva"));
    PulsaConAviso(f, "BotonNuevo", QStringLiteral("No caben más cuentas: se ha llegado al máximo de 32767."));
    EXPECT_EQ(e.m->Cuentas.Num(), Tabla<int>::MaxFilas);
    EXPECT_EQ(Caja(f, "TextNombreCuentas")->text(), QStringLiteral("Nueva"));
}

// The opening balance as people type it, grouped or not, becomes the
// amount they meant; a picked account's balance, however large, comes back
// unchanged through Modificar.
TEST(Cuentas, SaldoInicialTecleadoComoSeEscribe)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"), 12345678);
    FormGesCuentas f(*e.m);
    f.show();
    const struct {
        const char* tecleado;
        const char* queda;
        float saldo;
    } casos[] = {{"1.250,75", "1250.75", 1250.75f}, {"1,250.75", "1250.75", 1250.75f},
                 {"1250,5 €", "1250.5", 1250.5f},  {"1.250.000", "1250000", 1250000},
                 {"1.25", "1.25", 1.25f},          {"-30", "30", 30}};
    for (const auto& c : casos) {
        PulsaFila(G(f), 1);
        Escribe(Caja(f, "TextSaldo"), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(Caja(f, "TextSaldo")->text(), QString::fromUtf8(c.queda)) << c.tecleado;
        Pulsa(f, "BotonModificar");
        EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoInicialCuenta, c.saldo) << c.tecleado;
    }
    e.m->Cuentas[1].SaldoInicialCuenta = 12345678;
    PulsaFila(G(f), 1);
    Escribe(Caja(f, "TextComentario"), QStringLiteral("Cuenta principal"));
    Pulsa(f, "BotonModificar");
    EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoInicialCuenta, 12345678);
    EXPECT_EQ(e.m->Cuentas[1].ComentarioCuenta, QStringLiteral("Cuenta principal"));
    Pulsa(f, "BotonAgregar");
}

// An opening balance that is not a number (a damaged or foreign file)
// shows as 0 in the box, as in the grid: never "nan" or "inf", and
// Modificar keeps a 0 the box can read.
TEST(Cuentas, SaldoInicialQueNoEsNumeroSeMuestraComoCero)
{
    Cuentas e;
    const float inf = std::numeric_limits<float>::infinity();
    for (const float saldo : {std::numeric_limits<float>::quiet_NaN(), inf, -inf})
        e.Cuenta(QStringLiteral("Caja %1").arg(e.m->Cuentas.Num() + 1), saldo);
    FormGesCuentas f(*e.m);
    f.show();
    for (int fila = 1; fila <= 3; ++fila) {
        EXPECT_EQ(G(f)->Texto(fila, 2), QStringLiteral("0,00")) << fila;
        PulsaFila(G(f), fila);
        EXPECT_EQ(Caja(f, "TextSaldo")->text(), QStringLiteral("0.00")) << fila;
    }
    Pulsa(f, "BotonModificar");
    EXPECT_EQ(e.m->Cuentas[3].SaldoInicialCuenta, 0);
    Pulsa(f, "BotonAgregar");
}

// The balances of a large holding, of eight figures and more, show whole in
// their columns: an amount is never cut with "…".
TEST(Cuentas, LosSaldosGrandesSeVenEnteros)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"), 12345678);
    e.Cuenta(QStringLiteral("Banco"), -2);
    e.Entrada(QStringLiteral("Caja"), false, 87654320);
    e.Entrada(QStringLiteral("Banco"), true, 98765432);
    FormGesCuentas f(*e.m);
    f.show();
    const Rejilla& g = *G(f);
    ASSERT_EQ(g.Texto(1, 3), QStringLiteral("99.999.998,00"));
    ASSERT_EQ(g.Texto(2, 3), QStringLiteral("-98.765.434,00"));
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int fila = 1; fila <= 2; ++fila)
        for (int c = 2; c <= 3; ++c)
            EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(g.Texto(fila, c)))
                << fila << " " << c;
    Pulsa(f, "BotonAgregar");
}

TEST(Cuentas, EliminarUsadaSeNiegaYBorrarTodasDejaElFicheroVacio)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"));
    e.Cuenta(QStringLiteral("Banco"));
    Apunte& destino = e.Entrada(QStringLiteral("Banco"), false, 0);
    destino.TransferenciaApunte = -1;
    destino.SentidoTransferenciaApunte = 2;
    destino.CuentaFinalApunte = QStringLiteral("Caja");
    FormGesCuentas f(*e.m);
    f.show();
    // Only the destination leg names Caja, and the balance counts it there.
    PulsaFila(G(f), 1);
    PulsaConAviso(f, "EliminarCuentas", kUsada);
    EXPECT_EQ(e.m->Cuentas.Num(), 2);
    PulsaFila(G(f), 2);
    PulsaConfirmando(f, "EliminarCuentas", QStringLiteral("Confirmar la eliminación de esta cuenta  ¿Esta seguro?"));
    EXPECT_EQ(e.m->Cuentas.Num(), 1);
    PulsaConfirmando(f, "BotonBorrar", QStringLiteral("Confirmar el borrado de todas las cuentas  ¿Esta seguro?"));
    f.close();
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))), HexDe(Hex("00 00")));
}

// An account the book's entries name keeps its name, so its entries keep
// counting on it; its balance and comment still change, and an account no
// entry names may be renamed.
TEST(Cuentas, LaCuentaUsadaNoCambiaDeNombre)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"));
    e.Cuenta(QStringLiteral("Banco"));
    e.Entrada(QStringLiteral("Caja"), false, 50);
    FormGesCuentas f(*e.m);
    f.show();
    PulsaFila(G(f), 1);
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja Rural"));
    PulsaConAviso(f, "BotonModificar",
                  QStringLiteral("No se puede cambiar el nombre de esta cuenta porque esta siendo "
                                 "usada. Cree una cuenta nueva y oculte esta si ya no la usa"));
    EXPECT_EQ(e.m->Cuentas[1].NombreCuenta, QStringLiteral("Caja"));
    EXPECT_EQ(Fila(G(f), 1).mid(1, 3),
              (QStringList{QStringLiteral("Caja"), QStringLiteral("0,00"), QStringLiteral("50,00")}));
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja"));
    Escribe(Caja(f, "TextSaldo"), QStringLiteral("20"));
    Pulsa(f, "BotonModificar");
    EXPECT_FLOAT_EQ(e.m->Cuentas[1].SaldoInicialCuenta, 20);
    PulsaFila(G(f), 2);
    Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Banco Sur"));
    Pulsa(f, "BotonModificar");
    EXPECT_EQ(e.m->Cuentas[2].NombreCuenta, QStringLiteral("Banco Sur"));
    Pulsa(f, "BotonAgregar");
}

// The exit refills the account list of an open caller (not the hidden
// accounts), and leaves a closed one alone.
TEST(Cuentas, SalirRellenaElLlamadorAbierto)
{
    Cuentas e;
    e.Cuenta(QStringLiteral("Caja"));
    e.Cuenta(QStringLiteral("Oculta"));
    e.m->Cuentas[2].OcultaCuenta = -1;
    e.Cuenta(QStringLiteral("Banco"));
    const VentanaSuplente<ComboElegir, QDialog> llamador("FormGesGastoIngreso", {QStringLiteral("ComboCuentaOrigen")});
    ComboElegir* lista = llamador.Lista();
    {
        EnModal<FormGesCuentas>([](FormGesCuentas& f) {
            EXPECT_TRUE(Hijo<Rejilla>(f, "GridCuentas")->Tachada(2, 1));
            Pulsa(f, "BotonAgregar");
        });
        AbreCuentas(*e.m, 4, nullptr);
    }
    EXPECT_EQ(Entradas(lista), (QStringList{QStringLiteral("Caja"), QStringLiteral("Banco")}));
    // Three accounts, one hidden: the item at position 2 is missing.
    EXPECT_EQ(lista->currentText(), QString());

    EnModal<FormGesCuentas>([](FormGesCuentas& f) { Pulsa(f, "BotonAgregar"); });
    AbreCuentas(*e.m, 5, nullptr);
    EXPECT_EQ(Entradas(lista).size(), 2);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFichero)));
}

// Without a currency sign the window asks for one; the answer is stored.
TEST(Cuentas, PideLaMoneda)
{
    Cuentas e;
    e.m->SignoMoneda.clear();
    GuionTest guion;
    guion.Espera(Tipo::Entrada, QStringLiteral("Todavía no ha configurado la moneda. Introduce un signo de moneda válido"),
                 Respuesta::Aceptar, QStringLiteral("$"));
    FormGesCuentas f(*e.m);
    EXPECT_EQ(e.m->SignoMoneda, QStringLiteral("$"));
    EXPECT_TRUE(QFile::exists(e.Ruta(QStringLiteral("General .Ges"))));
    EXPECT_EQ(Hijo<QLabel>(f, "Label5")->text(), QStringLiteral("$"));
}

} // namespace

}  // namespace prueba_cuentas_test
