// A transfer in every reader of the book's figures: the costs, the incomes,
// the summaries and the chart count its legs as 0, as the file's total of a
// leg is 0; the listings that show legs and the accounts' balances count
// the amount it moves.

#include "book/book.h"
#include "book/filtros_registro.h"
#include "book/grafico_mensual.h"
#include "book/listado_libro.h"
#include "book/resumen_libro.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "costs/hoja_costes.h"
#include "filters/listado_movimientos.h"
#include "filters/resumen_campana.h"
#include "support/ayuda.h"

#include <QDate>
#include <QHash>

#include <gtest/gtest.h>

#include <functional>

namespace prueba_transferencias_en_cada_lectura_test {

namespace {

// An income of 100 and an expense of 40 on "Caja", neither on a crop, and a
// transfer of 50 from "Caja" to "Banco", its origin leg with the quantity
// and price the entry editor may leave in its row; all in March 2025, in
// the current campaign.
struct LibroConTransferencia {
    Entorno e;
    Modelo& m = *e.m;

    LibroConTransferencia()
    {
        PreparaLibro(m, 1);
        AñadeSubcategorias(m, {"Venta", "Gasoil", "Transferencia"});
        const double dia = DiaOle(QDate(2025, 3, 1));
        for (const auto& [gasto, importe, subcategoria] :
             {std::tuple{false, 100.0f, "Venta"}, std::tuple{true, 40.0f, "Gasoil"}}) {
            Apunte a;
            a.FechaApunte = dia;
            a.GastoApunte = gasto ? -1 : 0;
            a.PrecioApunte = importe;
            a.CantidadApunte = 1;
            a.TotalApunte = importe;
            a.CampañaApunte = 1;
            a.CuentaOrigenApunte = QStringLiteral("Caja");
            a.SubcategoriaApunte = QString::fromUtf8(subcategoria);
            AñadeApuntes(m, {a});
        }
        Apunte origen = PiernaTransferencia(1, 50, 1, dia);
        origen.CantidadApunte = 50;
        origen.PrecioApunte = 1;
        AñadeApuntes(m, {origen, PiernaTransferencia(2, 50, 1, dia)});
    }
};

struct Sumas {
    Centimos ingresos = 0;
    Centimos gastos = 0;
    bool operator==(const Sumas&) const = default;
};

void PrintTo(const Sumas& s, std::ostream* os)
{
    *os << s.ingresos << " in, " << s.gastos << " out";
}

} // namespace

TEST(TransferenciasEnCadaLectura, SoloLosListadosYLosSaldosCuentanLasPiernas)
{
    LibroConTransferencia l;
    const Modelo& m = l.m;
    const struct {
        const char* lectura;
        std::function<Sumas()> sumas;
        Sumas esperadas;
    } casos[] = {
        {"resumen del libro por subcategorías",
         [&] {
             const ResumenLibro r = ResumeLibro(m, ClaseResumen::Subcategorias, 0);
             return Sumas{r.ingresos, r.gastos};
         },
         {10000, 4000}},
        {"gráfico mensual",
         [&] {
             const DatosGrafico d = CalculaGrafico(m, 2025, false, TipoRegistro::Ambos, 0);
             return Sumas{CentimosDe(d.ingresos[2]), CentimosDe(d.gastos[2])};
         },
         {10000, 4000}},
        {"resumen de la campaña",
         [&] {
             const ResumenCampaña r = ResumeCampaña(m, TipoResumen::Subcategorias);
             return Sumas{r.totalIngresos, r.totalGastos};
         },
         {10000, 4000}},
        {"hoja de costes sin cultivo y sus ingresos",
         [&] {
             SeleccionCostes s;
             const TotalesHoja t = CalculaTotales(m, RellenaHoja(m, s), 0);
             double ingresos = 0;
             ListadoIngresos(m, s, &ingresos);
             return Sumas{CentimosDe(ingresos), CentimosDe(t.GastosTotales)};
         },
         {10000, 4000}},
        {"registro de la cuenta Caja",
         [&] {
             const Listado r = ListaApuntes(m, {ClaseListado::Cuenta, QStringLiteral("Caja"), 0});
             return Sumas{r.ingresos, r.gastos};
         },
         {10000, 9000}},
        {"registro de la cuenta Banco",
         [&] {
             const Listado r = ListaApuntes(m, {ClaseListado::Cuenta, QStringLiteral("Banco"), 0});
             return Sumas{r.ingresos, r.gastos};
         },
         {5000, 0}},
        {"filtro de movimientos, todos los apuntes",
         [&] {
             const ListadoMovimientos r = ListaMovimientos(m, {});
             return Sumas{r.ingresos, r.gastos};
         },
         {15000, 9000}},
        {"saldos de Caja y de Banco",
         [&] {
             QHash<QString, Centimos> saldos;
             for (const Apunte& a : m.Apuntes)
                 saldos[CuentaDeApunte(a)] += ImporteConSigno(a);
             return Sumas{saldos.value(QStringLiteral("Banco")), -saldos.value(QStringLiteral("Caja"))};
         },
         {5000, -1000}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lectura);
        EXPECT_EQ(c.sumas(), c.esperadas);
    }
}

} // namespace prueba_transferencias_en_cada_lectura_test
