// One figure per entry in the movement filter and the campaign summary:
// entries whose tax falls on half a cent, and their negatives, show the
// book's base, tax and total on every row of the window and of its
// printout, the base and tax adding up to the total; every label and every
// balance is the sum of the figures shown above it. A quantity or price
// typed with half a cent shows rounded as its amount is.

#include "book/book.h"
#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "filters/libro_filtros.h"
#include "filters/listado_movimientos.h"
#include "filters/resumen_campana.h"
#include "base/textos.h"
#include "core/importes.h"
#include "platform/dialogos.h"
#include "support/entradas_medio_centimo.h"
#include "support/impresion.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace prueba_cifras_filtros_test {

using namespace libro_filtros;

namespace {

// The entries and their negatives, with each one's figures by book
// row, the total signed as the rows show it, and its quantity and price as
// shown.
struct LibroMedioCentimo : Libro {
    std::map<int, Cifras> esperadas;
    std::map<int, std::pair<Centimos, Centimos>> mostradas;
    LibroMedioCentimo()
    {
        for (int signo : {1, -1})
            for (const EntradaMedioCentimo& c : kEntradasMedioCentimo) {
                Apunte a = Movimiento(c.gasto, 0);
                a.CantidadApunte = c.cantidad;
                a.PrecioApunte = signo * c.precio;
                a.IvaApunte = c.iva;
                a.TotalApunte = signo * c.total;
                // The refunds on another crop, so that neither crop's sums
                // cancel out.
                if (signo < 0)
                    a.CultivoApunte = QStringLiteral("Almendro");
                Añade(a);
                esperadas[m.Apuntes.Num()] = {signo * c.base, signo * c.impuesto,
                                              signo * (c.gasto ? -c.suma : c.suma)};
                mostradas[m.Apuntes.Num()] = {c.cantidadMostrada, signo * c.precioMostrado};
            }
    }
};

Centimos Leidos(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok && t.size() - t.indexOf(QLatin1Char('.')) == 3)
        << "«" << texto.toStdString() << "» is not an amount to the cent";
    return Centimos(std::llround(v * 100));
}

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

void CompruebaCantidadYPrecio(const LibroMedioCentimo& b, int fila, const QString& cantidad, const QString& precio)
{
    const auto [c, p] = b.mostradas.at(fila);
    EXPECT_EQ(cantidad, TextoImporte(EnEuros(c)));
    EXPECT_EQ(precio, TextoImporte(EnEuros(p)));
}

} // namespace

// The filter's listing of every entry: each row the book's figures, the
// labels the sums of the amount column, the last running balance its sum.
TEST(CifrasFiltros, ElFiltroMuestraLasCifrasDelLibroYSusSumas)
{
    LibroMedioCentimo b;
    const ListadoMovimientos l = ListaMovimientos(b.m, {});
    ASSERT_EQ(l.mapa.Num(), int(b.esperadas.size()));
    Centimos ingresos = 0;
    Centimos gastos = 0;
    for (int r = 1; r <= l.mapa.Num(); ++r) {
        const int fila = l.mapa.Registro(r);
        SCOPED_TRACE(fila);
        const QString total = TextoCeldaFiltro(b.m, l, r, 7);
        const bool gasto = b.m.Apuntes[fila].GastoApunte == -1;
        CompruebaFila(TextoCeldaFiltro(b.m, l, r, 5), TextoCeldaFiltro(b.m, l, r, 6), total, b.esperadas.at(fila),
                      gasto);
        CompruebaCantidadYPrecio(b, fila, TextoCeldaFiltro(b.m, l, r, 3), TextoCeldaFiltro(b.m, l, r, 4));
        (gasto ? gastos : ingresos) += Leidos(total);
    }
    const TotalesFiltro t = TextosTotalesFiltro(l);
    EXPECT_EQ(Leidos(t.ingresos), ingresos);
    EXPECT_EQ(Leidos(t.gastos), gastos);
    EXPECT_EQ(Leidos(t.saldoInicial), 0);
    EXPECT_EQ(Leidos(t.saldo), ingresos + gastos);
    EXPECT_EQ(Leidos(TextoCeldaFiltro(b.m, l, l.mapa.Num(), 8)), ingresos + gastos);
}

// The filter's printout: the rows the window shows, with the same figures,
// and a running balance that is the sum of the totals printed.
TEST(CifrasFiltros, ElListadoImpresoDelFiltro)
{
    LibroMedioCentimo b;
    UnaImpresora impresora;
    CapturaImpresion captura;
    std::unique_ptr<FormGesFiltro> w;
    AbreFiltro(b.m, w);
    GuionTest g;
    g.Espera(Dialogo::Tipo::Confirmacion,
             QStringLiteral("Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, fecha, "
                            "subcategoría, finca, cultivo, destinatario y cuenta  ¿Esta seguro?"),
             Dialogo::Respuesta::Cancelar);
    RespondeImpresion("CmdOk");
    Pulsa(*w, "Imprimir");
    ASSERT_EQ(captura.documentos.size(), 1u);
    int filas = 0;
    Centimos saldo = 0;
    for (const QStringList& l : LineasImpresas(captura.documentos.back().paginas.at(0))) {
        bool esNumero = false;
        const int fila = l.value(0).toInt(&esNumero);
        if (!esNumero || !b.esperadas.count(fila) || l.size() < 9)
            continue;
        SCOPED_TRACE(T(l));
        ++filas;
        // Nº, date, G/I, subcategory, quantity, price, amount, tax, total
        // and the balance, which a balance of 0 leaves out.
        const Centimos total = Leidos(l[8]);
        saldo += total;
        CompruebaFila(l[6], l[7], l[8], b.esperadas.at(fila), b.m.Apuntes[fila].GastoApunte == -1);
        CompruebaCantidadYPrecio(b, fila, l[4], l[5]);
        EXPECT_EQ(l.size() > 9 ? Leidos(l[9]) : 0, saldo);
    }
    EXPECT_EQ(filas, int(b.esperadas.size()));
}

// The campaign summary: a member's balance is its income and expenses as
// shown, the labels the sums of the columns, and the campaign's totals (all
// its entries name the one crop) the same figures; its printout too.
TEST(CifrasFiltros, ElResumenDeCampañaCuadraConLoMostrado)
{
    LibroMedioCentimo b;
    // By crop: the entries' totals as the book shows them.
    std::map<QString, std::pair<Centimos, Centimos>> porCultivo;
    for (const auto& [k, c] : b.esperadas) {
        auto& [ingresos, gastos] = porCultivo[b.m.Apuntes[k].CultivoApunte];
        (b.m.Apuntes[k].GastoApunte == -1 ? gastos : ingresos) += c.total;
    }
    const ResumenCampaña r = ResumeCampaña(b.m, TipoResumen::Cultivos);
    Centimos columnaIngresos = 0;
    Centimos columnaGastos = 0;
    int miembros = 0;
    for (int f = 1; f <= int(r.miembros.size()); ++f) {
        const QString cultivo = TextoCeldaResumen(r, f, 0).trimmed();
        if (!porCultivo.count(cultivo))
            continue;
        SCOPED_TRACE(cultivo.toStdString());
        ++miembros;
        const auto [ingresos, gastos] = porCultivo.at(cultivo);
        EXPECT_EQ(Leidos(TextoCeldaResumen(r, f, 1)), ingresos);
        EXPECT_EQ(Leidos(TextoCeldaResumen(r, f, 3)), gastos);
        EXPECT_EQ(Leidos(TextoCeldaResumen(r, f, 5)), ingresos + gastos);
        columnaIngresos += Leidos(TextoCeldaResumen(r, f, 1));
        columnaGastos += Leidos(TextoCeldaResumen(r, f, 3));
    }
    EXPECT_EQ(miembros, 2);
    const TotalesResumen t = TextosTotalesResumen(r, QStringLiteral("€"));
    EXPECT_EQ(Leidos(t.ingresosGrupo), columnaIngresos);
    EXPECT_EQ(Leidos(t.gastosGrupo), columnaGastos);
    EXPECT_EQ(Leidos(t.saldoGrupo), columnaIngresos + columnaGastos);
    EXPECT_EQ(Leidos(t.ingresos.chopped(2)), columnaIngresos);
    EXPECT_EQ(Leidos(t.gastos.chopped(2)), columnaGastos);
    EXPECT_EQ(Leidos(t.saldo.chopped(2)), columnaIngresos + columnaGastos);

    UnaImpresora impresora;
    CapturaImpresion captura;
    RespondeImpresion("CmdOk");
    ASSERT_TRUE(ImprimeResumenCampaña(nullptr, b.m, TipoResumen::Cultivos));
    ASSERT_EQ(captura.documentos.size(), 1u);
    int impresas = 0;
    for (const QStringList& l : LineasImpresas(captura.documentos.back().paginas.at(0))) {
        if (!porCultivo.count(l.value(0)))
            continue;
        SCOPED_TRACE(T(l));
        ++impresas;
        const auto [ingresos, gastos] = porCultivo.at(l.value(0));
        // No share is printed of a campaign total that is not above 0.
        EXPECT_EQ(Leidos(l.value(1)), ingresos);
        EXPECT_TRUE(l.contains(TextoImporte(EnEuros(gastos))));
        EXPECT_EQ(Leidos(l.last()), ingresos + gastos);
    }
    EXPECT_EQ(impresas, 2);
}

} // namespace prueba_cifras_filtros_test
