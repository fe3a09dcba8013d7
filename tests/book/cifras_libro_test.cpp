// One figure per entry, to the cent, in every view of the book: entries
// whose tax falls on half a cent, and their negatives, show the same base,
// tax and total in the register's listings, its sorted views, its
// summaries, its printed listing, the entry editor and the chart; on every
// row the base and the tax add up to the total, and every label is the sum
// of its column as shown. A quantity or price typed with half a cent shows
// rounded as its amount is, in the listings and the printout.

#include "book/copia_apuntes.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "book/grafico_mensual.h"
#include "book/listado_libro.h"
#include "book/resumen_libro.h"
#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "support/entradas_medio_centimo.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

namespace prueba_cifras_libro_test {

namespace {

double Marzo(int dia)
{
    return DiaOle(QDate(2025, 3, dia));
}

// The entries, then their negatives (a refund: price and total
// negative); each entry's figures by book row, signed as the rows show
// them (an expense negative).
struct LibroMedioCentimo {
    EnEspañol locale;
    Entorno e;
    Modelo& m = *e.m;
    std::map<int, Cifras> esperadas;   // book row → base, tax, signed total
    std::map<int, std::pair<Centimos, Centimos>> mostradas;   // book row → quantity, price

    LibroMedioCentimo()
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025")}, 1);
        m.NombreImpuesto = QStringLiteral("Iva");
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 10;
        AñadeCuentas(m, {"Caja"});
        AñadeCategorias(m, {"Abonos", "Ventas"});
        int dia = 1;
        // The entries, their negatives, and the first two once more, so that
        // neither the incomes nor the expenses cancel out.
        std::vector<std::pair<int, EntradaMedioCentimo>> entradas;
        for (int signo : {1, -1})
            for (const EntradaMedioCentimo& c : kEntradasMedioCentimo)
                entradas.push_back({signo, c});
        entradas.push_back({1, kEntradasMedioCentimo[0]});
        entradas.push_back({1, kEntradasMedioCentimo[1]});
        for (const auto& [signo, c] : entradas) {
            Apunte a;
            a.FechaApunte = Marzo(dia++);
            a.GastoApunte = c.gasto ? -1 : 0;
            a.CantidadApunte = c.cantidad;
            a.PrecioApunte = signo * c.precio;
            a.IvaApunte = c.iva;
            a.TotalApunte = signo * c.total;
            a.CampañaApunte = 1;
            a.CuentaOrigenApunte = QStringLiteral("Caja");
            a.CategoriaApunte = c.gasto ? QStringLiteral("Abonos") : QStringLiteral("Ventas");
            a.SubcategoriaApunte = c.gasto ? QStringLiteral("Urea") : QStringLiteral("Trigo");
            AñadeApuntes(m, {a});
            const Centimos total = signo * (c.gasto ? -c.suma : c.suma);
            esperadas[m.Apuntes.Num()] = {signo * c.base, signo * c.impuesto, total};
            mostradas[m.Apuntes.Num()] = {c.cantidadMostrada, signo * c.precioMostrado};
        }
    }
    int Cuantos(qint16 gasto) const
    {
        int n = 0;
        for (const auto& [k, c] : esperadas)
            n += m.Apuntes[k].GastoApunte == gasto ? 1 : 0;
        return n;
    }
};

// The cents an amount's text reads ("-1.234,56" reads -123456); fails on
// another text.
Centimos Leidos(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok && t.contains(QLatin1Char('.')) && t.size() - t.indexOf(QLatin1Char('.')) == 3)
        << "«" << texto.toStdString() << "» is not an amount to the cent";
    return Centimos(std::llround(v * 100));
}

// A row's base, tax and total as shown: the tax and the base add up to the
// total (which a row of what goes out, `salida`, shows negative), and they
// are the entry's.
void CompruebaFila(const QString& base, const QString& impuesto, const QString& total, const Cifras& esperada,
                   bool salida)
{
    const Centimos b = Leidos(base);
    const Centimos i = Leidos(impuesto);
    const Centimos t = Leidos(total);
    EXPECT_EQ(salida ? -(b + i) : b + i, t) << base.toStdString() << " + " << impuesto.toStdString() << " ≠ "
                                            << total.toStdString();
    EXPECT_EQ(b, esperada.base);
    EXPECT_EQ(i, esperada.impuesto);
    EXPECT_EQ(t, esperada.total);
}

// A row's quantity and price as shown: the values typed, to the cent.
void CompruebaCantidadYPrecio(const LibroMedioCentimo& b, int fila, const QString& cantidad, const QString& precio)
{
    const auto [c, p] = b.mostradas.at(fila);
    EXPECT_EQ(cantidad, TextoImporte(EnEuros(c)));
    EXPECT_EQ(precio, TextoImporte(EnEuros(p)));
}

// The listing's rows checked against the entries; the income, expense and
// balance labels against the sums of the amount column as shown; the last
// running balance is that sum too (no entry is pending).
void CompruebaListado(const LibroMedioCentimo& b, const Listado& l)
{
    ASSERT_EQ(l.mapa.Num(), int(b.esperadas.size()));
    Centimos ingresos = 0;
    Centimos gastos = 0;
    for (int r = 1; r <= l.mapa.Num(); ++r) {
        const int fila = l.mapa.Registro(r);
        SCOPED_TRACE(testing::Message() << "grid row " << r << ", book row " << fila);
        const QString total = TextoCeldaListado(b.m, l, r, 7);
        CompruebaFila(TextoCeldaListado(b.m, l, r, 5), TextoCeldaListado(b.m, l, r, 6), total, b.esperadas.at(fila),
                      b.m.Apuntes[fila].GastoApunte == -1);
        CompruebaCantidadYPrecio(b, fila, TextoCeldaListado(b.m, l, r, 3), TextoCeldaListado(b.m, l, r, 4));
        (b.m.Apuntes[fila].GastoApunte == -1 ? gastos : ingresos) += Leidos(total);
    }
    const TotalesListado t = TextosTotales(l.ingresos, l.gastos);
    EXPECT_EQ(Leidos(t.ingresos), ingresos);
    EXPECT_EQ(Leidos(t.gastos), gastos);
    EXPECT_EQ(Leidos(t.saldo), ingresos + gastos);
    EXPECT_EQ(Leidos(TextoCeldaListado(b.m, l, l.mapa.Num(), 8)), ingresos + gastos);
}

} // namespace

TEST(CifrasLibro, ElRegistroEnOrdenDelLibroYEnCadaVistaOrdenada)
{
    LibroMedioCentimo b;
    {
        SCOPED_TRACE("book order");
        CompruebaListado(b, ListaApuntes(b.m, {}));
    }
    for (ClaveOrden clave : {ClaveOrden::Fecha, ClaveOrden::Subcategoria}) {
        SCOPED_TRACE(int(clave));
        CopiaApuntes copia = EligeCopiaApuntes(b.m, {});
        OrdenaCopiaApuntes(b.m, copia, clave);
        CompruebaListado(b, ListaCopiaOrdenada(b.m, copia, TipoRegistro::Ambos, 0));
    }
}

// "Solo ingresos" and "Solo gastos", in book order and sorted: the label
// is the sum of the rows shown.
TEST(CifrasLibro, SoloIngresosYSoloGastosSumanLoQueMuestran)
{
    LibroMedioCentimo b;
    const struct {
        ClaseListado clase;
        TipoRegistro tipo;
    } casos[] = {{ClaseListado::Ingresos, TipoRegistro::Ingresos}, {ClaseListado::Gastos, TipoRegistro::Gastos}};
    for (const auto& c : casos) {
        CopiaApuntes copia = EligeCopiaApuntes(b.m, {});
        OrdenaCopiaApuntes(b.m, copia, ClaveOrden::Fecha);
        for (const Listado& l : {ListaApuntes(b.m, {c.clase, {}, 0}), ListaCopiaOrdenada(b.m, copia, c.tipo, 0)}) {
            ASSERT_EQ(l.mapa.Num(), b.Cuantos(c.tipo == TipoRegistro::Gastos ? -1 : 0));
            Centimos suma = 0;
            for (int r = 1; r <= l.mapa.Num(); ++r)
                suma += Leidos(TextoCeldaListado(b.m, l, r, 7));
            const TotalesListado t = TextosTotales(l.ingresos, l.gastos);
            EXPECT_EQ(Leidos(c.tipo == TipoRegistro::Ingresos ? t.ingresos : t.gastos), suma);
            EXPECT_EQ(Leidos(t.saldo), suma);
        }
    }
}

// The summaries: each row's amount and tax add up to its total, each is
// the sum of its entries' figures, and the balance is the sum of the
// totals shown.
TEST(CifrasLibro, LosResumenesSumanLasCifrasDeSusApuntes)
{
    LibroMedioCentimo b;
    const ResumenLibro r = ResumeLibro(b.m, ClaseResumen::Categorias, 0);
    ASSERT_EQ(r.filas.size(), 2u);
    Centimos saldo = 0;
    for (int fila = 1; fila <= 2; ++fila) {
        SCOPED_TRACE(fila);
        Cifras esperada;
        const QString categoria = TextoCeldaResumen(r, fila, 2).trimmed();
        for (const auto& [k, c] : b.esperadas)
            if (b.m.Apuntes[k].CategoriaApunte == categoria) {
                // Net: an expense's figures count negative.
                const Centimos signo = b.m.Apuntes[k].GastoApunte == -1 ? -1 : 1;
                esperada.base += signo * c.base;
                esperada.impuesto += signo * c.impuesto;
                esperada.total += c.total;
            }
        const QString total = TextoCeldaResumen(r, fila, 7);
        CompruebaFila(TextoCeldaResumen(r, fila, 5), TextoCeldaResumen(r, fila, 6), total, esperada, false);
        saldo += Leidos(total);
    }
    EXPECT_EQ(Leidos(TextosTotales(r.ingresos, r.gastos).saldo), saldo);
}

// The month's bars of the chart are the sums of the totals the register
// shows.
TEST(CifrasLibro, ElGraficoSumaLosTotalesDelRegistro)
{
    LibroMedioCentimo b;
    const DatosGrafico d = CalculaGrafico(b.m, 2025, false, TipoRegistro::Ambos, 0);
    Centimos ingresos = 0;
    Centimos gastos = 0;
    for (const auto& [k, c] : b.esperadas) {
        if (b.m.Apuntes[k].GastoApunte == -1)
            gastos -= c.total;
        else
            ingresos += c.total;
    }
    EXPECT_EQ(CentimosDe(d.ingresos[2]), ingresos);
    EXPECT_EQ(CentimosDe(d.gastos[2]), gastos);
}

// The entry editor shows the figures of the row it opens on (an expense's
// total positive, as entered).
TEST(CifrasLibro, ElEditorMuestraLasCifrasDelRegistro)
{
    LibroMedioCentimo b;
    const QLocale local;
    const auto enCaja = [&](QDialog& w, const char* caja) {
        return TextoImporte(local.toDouble(Caja(w, caja)->text()));
    };
    for (const auto& [fila, c] : b.esperadas) {
        SCOPED_TRACE(fila);
        auto w = EditorEnFila<FormGesGastoIngreso>(b.m, b.m.EdicionApunte, fila);
        const bool gasto = b.m.Apuntes[fila].GastoApunte == -1;
        CompruebaFila(enCaja(*w, "TextImporte"), enCaja(*w, "TextImporteIva"), enCaja(*w, "TextTotal"),
                      {c.base, c.impuesto, gasto ? -c.total : c.total}, false);
        Pulsa(*w, "BotonCancelar");
    }
}

// The printed listing, in one part and in two: every row's base, tax and
// total as the register shows them, and its running balance the sum of the
// totals printed so far.
TEST(CifrasLibro, ElListadoImpresoEnUnaYEnDosPartes)
{
    LibroMedioCentimo b;
    UnaImpresora impresora;
    CapturaImpresion captura;
    b.m.FechaDesdeImpresion = Marzo(1);
    b.m.FechaHastaImpresion = Marzo(31);
    FormGesGastosIngresos w(b.m, nullptr);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.Carga();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Activa();
    for (bool dosPartes : {false, true}) {
        SCOPED_TRACE(dosPartes);
        GuionTest g;
        if (dosPartes)
            g.Espera(Dialogo::Tipo::Confirmacion,
                     QStringLiteral("Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, "
                                    "fecha, subcategoría, finca, cultivo, destinatario y cuenta  ¿Esta seguro?"),
                     Dialogo::Respuesta::Cancelar);
        RespondeImpresion("CmdOk", [dosPartes](QDialog* d) {
            if (!dosPartes) {
                PulsaEntrada(*d, "ListSeleccionaCampos", 5);
                for (int k = 0; k < 6; ++k)
                    Pulsa(*d, "CampoMenos");
            }
            Pulsa(*d, "OptionVertical");
        });
        const size_t antes = captura.documentos.size();
        Pulsa(w, "ImprimirGI");
        ASSERT_EQ(captura.documentos.size(), antes + 1);
        int filas = 0;
        Centimos saldo = 0;
        for (const QStringList& l : LineasImpresas(captura.documentos.back().paginas.at(0))) {
            bool esNumero = false;
            const int fila = l.value(0).toInt(&esNumero);
            if (!esNumero || !b.esperadas.count(fila) || l.size() < 8)
                continue;
            SCOPED_TRACE(T(l));
            ++filas;
            // The last six texts: quantity, price, base, tax, total, balance.
            const qsizetype n = l.size();
            CompruebaFila(l[n - 4], l[n - 3], l[n - 2], b.esperadas.at(fila), b.m.Apuntes[fila].GastoApunte == -1);
            CompruebaCantidadYPrecio(b, fila, l[n - 6], l[n - 5]);
            saldo += Leidos(l[n - 2]);
            EXPECT_EQ(Leidos(l[n - 1]), saldo);
        }
        EXPECT_EQ(filas, int(b.esperadas.size()));
    }
}

} // namespace prueba_cifras_libro_test
