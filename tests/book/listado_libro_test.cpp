#include "book/listado_libro.h"
#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

namespace prueba_listado_libro_test {

namespace {

Apunte Plano(bool gasto, float total, const char* cuenta = "Caja", qint16 campaña = 1)
{
    Apunte a;
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = total;
    a.CantidadApunte = 1;
    a.TotalApunte = total;
    a.CampañaApunte = campaña;
    a.CuentaOrigenApunte = QString::fromUtf8(cuenta);
    a.SubcategoriaApunte = gasto ? QStringLiteral("Abono") : QStringLiteral("Venta");
    return a;
}

// Undated.
Apunte Pierna(int sentido, float importe, qint16 campaña = 1)
{
    return PiernaTransferencia(sentido, importe, campaña, 0);
}

struct Libro {
    EnEspañol locale;
    Entorno e;
    Modelo& m = *e.m;
    explicit Libro(const QList<Apunte>& filas)
    {
        AñadeApuntes(m, filas);
    }
    QStringList Columna(const Listado& l, int columna) const
    {
        QStringList textos;
        for (int r = 1; r <= l.mapa.Num(); ++r)
            textos << TextoCeldaListado(m, l, r, columna);
        return textos;
    }
    QList<int> Filas(const Listado& l) const
    {
        QList<int> filas;
        for (int r = 1; r <= l.mapa.Num(); ++r)
            filas << l.mapa.Registro(r);
        return filas;
    }
};

} // namespace

TEST(ListadoLibro, UnPendienteNoMueveElSaldoPeroCuentaEnLosTotales)
{
    Apunte pendiente = Plano(false, 250);
    pendiente.PendienteApunte = -1;
    Libro b({Plano(true, 100), pendiente, Plano(false, 50)});
    const Listado l = ListaApuntes(b.m, {});
    EXPECT_EQ(b.Columna(l, 7), (QStringList{"-100,00", "250,00", "50,00"}));
    EXPECT_EQ(b.Columna(l, 8), (QStringList{"-100,00", "-100,00", "-50,00"}));
    EXPECT_EQ(l.ingresos, 30000);
    EXPECT_EQ(l.gastos, 10000);
    const TotalesListado t = TextosTotales(l.ingresos, l.gastos);
    EXPECT_EQ(t.ingresos, QStringLiteral("300,00"));
    EXPECT_EQ(t.gastos, QStringLiteral("-100,00"));
    EXPECT_EQ(t.saldo, QStringLiteral("200,00"));
    EXPECT_EQ(t.colorSaldo, VerdeListado());

    // Colours: the expense and the balances in red, the pending row yellow.
    EXPECT_EQ(ColoresCeldaListado(b.m, l, 1, 7).texto, RojoListado());
    EXPECT_EQ(ColoresCeldaListado(b.m, l, 2, 7).texto, VerdeListado());
    EXPECT_EQ(ColoresCeldaListado(b.m, l, 3, 8).texto, RojoListado());
    EXPECT_EQ(ColoresCeldaListado(b.m, l, 1, 0).fondo, FondoListado());
    EXPECT_EQ(ColoresCeldaListado(b.m, l, 2, 0).fondo, FondoPendiente());
}

TEST(ListadoLibro, UnaTransferenciaEnTodasLasCuentasYEnCadaCuenta)
{
    Libro b({Plano(false, 500), Pierna(1, 200), Pierna(2, 200)});

    const Listado todas = ListaApuntes(b.m, {});
    EXPECT_EQ(b.Columna(todas, 2), (QStringList{" Venta", " Transferencia", " Transferencia"}));
    EXPECT_EQ(b.Columna(todas, 3), (QStringList{"1,00", "", ""}));
    EXPECT_EQ(b.Columna(todas, 7), (QStringList{"500,00", "-200,00", "200,00"}));
    EXPECT_EQ(b.Columna(todas, 8), (QStringList{"500,00", "300,00", "500,00"}));
    EXPECT_EQ(b.Columna(todas, 9), (QStringList{" Caja", " Caja", " Banco"}));
    EXPECT_EQ(todas.ingresos, 50000);
    EXPECT_EQ(todas.gastos, 0);

    struct Caso {
        ClaseListado clase;
        const char* cuenta;
        QList<int> filas;
        QStringList totales;
        Centimos ingresos;
        Centimos gastos;
    };
    const Caso casos[] = {
        {ClaseListado::Cuenta, "Caja", {1, 2}, {"500,00", "-200,00"}, 50000, 20000},
        {ClaseListado::Cuenta, "Banco", {3}, {"200,00"}, 20000, 0},
        {ClaseListado::CuentaSinTransferencias, "Caja", {1}, {"500,00"}, 50000, 0},
        {ClaseListado::CuentaSinTransferencias, "Banco", {}, {}, 0, 0},
        {ClaseListado::Cuenta, "caja", {}, {}, 0, 0},   // names compare exactly
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        const Listado l = ListaApuntes(b.m, {c.clase, QString::fromUtf8(c.cuenta), 0});
        EXPECT_EQ(b.Filas(l), c.filas);
        EXPECT_EQ(b.Columna(l, 7), c.totales);
        EXPECT_EQ(l.ingresos, c.ingresos);
        EXPECT_EQ(l.gastos, c.gastos);
    }
    // A leg in an account's listing: no quantity, price or crop; its own
    // account; the light green of a counted row even when pending.
    b.m.Apuntes[2].PendienteApunte = -1;
    const Listado caja = ListaApuntes(b.m, {ClaseListado::Cuenta, QStringLiteral("Caja"), 0});
    EXPECT_EQ(TextoCeldaListado(b.m, caja, 2, 3), QString());
    EXPECT_EQ(TextoCeldaListado(b.m, caja, 2, 9), QStringLiteral(" Caja"));
    EXPECT_EQ(ColoresCeldaListado(b.m, caja, 2, 7).texto, RojoListado());
    EXPECT_EQ(ColoresCeldaListado(b.m, caja, 2, 0).fondo, FondoListado());
    EXPECT_EQ(TextoCeldaListado(b.m, caja, 2, 8), QStringLiteral("500,00"));
}

TEST(ListadoLibro, CadaListadoTomaSusApuntesYUnaCampañaSoloLosSuyos)
{
    Apunte sinCantidad = Plano(true, 0);
    sinCantidad.CantidadApunte = 0;
    Libro b({Plano(true, 10, "Caja", 1), Plano(false, 20, "Banco", 2), Pierna(1, 5, 2), Pierna(2, 5, 2),
             sinCantidad, Plano(false, 30, "Caja", 1)});
    struct Caso {
        ClaseListado clase;
        int campaña;
        QList<int> filas;
    };
    const Caso casos[] = {
        {ClaseListado::Todos, 0, {1, 2, 3, 4, 5, 6}},
        {ClaseListado::Todos, 2, {2, 3, 4}},
        {ClaseListado::GastosEIngresos, 0, {1, 2, 6}},
        {ClaseListado::SinTransferencias, 1, {1, 6}},
        {ClaseListado::Ingresos, 0, {2, 6}},
        {ClaseListado::Gastos, 0, {1}},
        {ClaseListado::IngresosCuenta, 0, {6}},
        {ClaseListado::GastosCuenta, 0, {1}},
        {ClaseListado::Cuenta, 0, {1, 3, 5, 6}},
        {ClaseListado::Cuenta, 1, {1, 5, 6}},
    };
    for (Apunte& a : b.m.Apuntes)
        a.NumeroApunte = 7;
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.clase) * 10 + c.campaña);
        const Listado l = ListaApuntes(b.m, {c.clase, QStringLiteral("Caja"), c.campaña});
        EXPECT_EQ(b.Filas(l), c.filas);
        // The row map is the listing's own: the numbers the entries hold
        // stay as they were.
        for (const Apunte& a : b.m.Apuntes)
            EXPECT_EQ(a.NumeroApunte, 7);
    }
    const quint64 antes = b.m.Apuntes.Cambios();
    ListaApuntes(b.m, {});
    EXPECT_EQ(b.m.Apuntes.Cambios(), antes) << "a listing is no change of the book";
}

// An entry stored without its total shows it worked out from its price,
// quantity and rate, and the labels add what the rows show.
TEST(ListadoLibro, UnTotalSinGuardarSeMuestraRecalculadoYSuma)
{
    Apunte a = Plano(true, 0);
    a.PrecioApunte = 10;
    a.CantidadApunte = 2;
    a.IvaApunte = 10;
    Libro b({a});
    const Listado l = ListaApuntes(b.m, {});
    EXPECT_EQ(b.Columna(l, 5), QStringList{"20,00"});
    EXPECT_EQ(b.Columna(l, 6), QStringList{"2,00"});
    EXPECT_EQ(b.Columna(l, 7), QStringList{"-22,00"});
    EXPECT_EQ(b.Columna(l, 8), QStringList{"-22,00"});
    EXPECT_EQ(l.gastos, 2200);
}

TEST(ListadoLibro, EtiquetasDeTotales)
{
    struct Caso {
        Centimos ingresos, gastos;
        const char* textoIngresos;
        const char* textoGastos;
        const char* saldo;
        QColor color;
    };
    const Caso casos[] = {
        {0, 0, "", "", "", QColor(Qt::black)},
        {0, 10000, "", "-100,00", "-100,00", RojoListado()},
        {7500, 7500, "75,00", "-75,00", "", QColor(Qt::black)},
        {123456750, 0, "1.234.567,50", "", "1.234.567,50", VerdeListado()},
        // The balance is the difference of the totals as shown.
        {213, 100, "2,13", "-1,00", "1,13", VerdeListado()},
        {336000, 104363, "3.360,00", "-1.043,63", "2.316,37", VerdeListado()},
        {13, 38, "0,13", "-0,38", "-0,25", RojoListado()},
        {-5, 0, "-0,05", "", "-0,05", RojoListado()},
    };
    const EnEspañol locale;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ingresos);
        const TotalesListado t = TextosTotales(c.ingresos, c.gastos);
        EXPECT_EQ(t.ingresos, QString::fromUtf8(c.textoIngresos));
        EXPECT_EQ(t.gastos, QString::fromUtf8(c.textoGastos));
        EXPECT_EQ(t.saldo, QString::fromUtf8(c.saldo));
        EXPECT_EQ(t.colorSaldo, c.color);
    }
}

TEST(ListadoLibro, TitulosDeLasColumnas)
{
    for (const char* nombre : {"Iva", "iva", "IVA"})
        EXPECT_EQ(TituloColumnaListado(6, QString::fromUtf8(nombre)), QStringLiteral("       Iva")) << nombre;
    for (const char* nombre : {"Igic", "igic", "IGIC"})
        EXPECT_EQ(TituloColumnaListado(6, QString::fromUtf8(nombre)), QStringLiteral("      Igic")) << nombre;
    EXPECT_EQ(TituloColumnaListado(6, QStringLiteral("Impuesto")), QString());
    EXPECT_EQ(TituloColumnaListado(6, QString()), QString());

    EXPECT_EQ(TituloColumnaListado(2, {}), QStringLiteral("                 Subategoría"));
    EXPECT_EQ(TituloColumnaListado(17, {}), QString(28, QLatin1Char(' ')) + QStringLiteral("Anotaciones"));
    int ancho = 0;
    for (int c = 0; c < kColumnasListado; ++c)
        ancho += AnchoColumnaListado(c);
    EXPECT_EQ(ancho, 36990);
}

} // namespace prueba_listado_libro_test
