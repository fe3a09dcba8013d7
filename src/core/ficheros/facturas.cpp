#include "core/ficheros/facturas.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <cmath>
#include <vector>

namespace {

// The fewest bytes one invoice line takes over the fifteen line columns: five
// 16-bit items, six Singles and four empty strings.
constexpr qsizetype BytesMinimosLinea = 5 * 2 + 6 * 4 + 4 * 2;

// The line columns of one invoice file. The counts are Singles, so they cannot
// drive the archive's sub-row counts: this keeps, per invoice, how many lines
// each line column holds in the file. Reading keeps at most MaxLineas of them
// in memory; a damaged count above that still has its surplus lines read (into
// the spare line 0) so the items after them stay in place.
template <class A, class F, class L, std::size_t N>
class LineasFactura {
public:
    static constexpr int MaxLineas = int(N) - 1;

    LineasFactura(A& a, Tabla<F>& t, float F::*cuenta, ArregloFijo<L, N> F::*lineas)
        : a_(a), t_(t), lineas_(lineas)
    {
        if constexpr (A::Leyendo) {
            // Surplus lines are damage: together they cannot outnumber the
            // lines the rest of the file could hold, however large the counts.
            qsizetype sobrantes = a.Restantes() / BytesMinimosLinea;
            a.Filas(t, [&](F& r, int i) {
                float c = 0;
                a.item(c);
                int n = LineasDeCuenta(c);
                if (n > MaxLineas) {
                    a.MarcaDaño();
                    n = MaxLineas + int(qMin<qsizetype>(n - MaxLineas, sobrantes));
                    sobrantes -= n - MaxLineas;
                }
                Anota(i, n);
                r.*cuenta = float(qMin(n, MaxLineas));
            });
        } else {
            // What is written always agrees with the lines written after it.
            a.Filas(t, [&](F& r, int i) {
                const int n = qMin(LineasDeCuenta(r.*cuenta), MaxLineas);
                Anota(i, n);
                a.item(float(n));
            });
        }
    }

    // One line column: invoice 1's lines, then invoice 2's, and so on.
    template <class M>
    void Columna(M L::*campo)
    {
        a_.Filas(t_, [&](F& r, int i) {
            auto& l = r.*lineas_;
            const int n = i < int(lineas_en_fichero_.size()) ? lineas_en_fichero_[size_t(i)] : 0;
            for (int j = 1; j <= n; ++j)
                a_.item(l[size_t(j <= MaxLineas ? j : 0)].*campo);
        });
    }

private:
    void Anota(int i, int n)
    {
        if (size_t(i) >= lineas_en_fichero_.size())
            lineas_en_fichero_.resize(size_t(i) + 1, 0);
        lineas_en_fichero_[size_t(i)] = n;
    }

    A& a_;
    Tabla<F>& t_;
    ArregloFijo<L, N> F::*lineas_;
    std::vector<int> lineas_en_fichero_;
};

template <class A>
void ItemsFacturasCompra(A& a, Modelo& m)
{
    auto& t = m.FacturasCompra;
    a.Cuenta(t);
    a.Columnas(t,
               &FacturaCompra::FechaFacturaCompra,
               &FacturaCompra::PendienteFacturaCompra,
               &FacturaCompra::ImporteFacturaCompra,
               &FacturaCompra::ImporteIvaFacturaCompra,
               &FacturaCompra::TotalFacturaCompra,
               &FacturaCompra::SerieFacturaCompra,
               &FacturaCompra::NumeroFacturaCompra,
               &FacturaCompra::DestinatarioFacturaCompra,
               &FacturaCompra::FormaPagoFacturaCompra,
               &FacturaCompra::CuentaFacturaCompra,
               &FacturaCompra::FicheroFacturaCompra,
               &FacturaCompra::AnotacionesFacturaCompra);
    LineasFactura l(a, t, &FacturaCompra::NumLineasFacturaCompra, &FacturaCompra::LineasFacturaCompra);
    l.Columna(&LineaFacturaCompra::GeneralLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::CantidadLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::PrecioLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::ImporteLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::IvaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::ImporteIvaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::TotalLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::IndiceFacturaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::ApunteLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::OpcionParcelaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::AgregadoAlmacenLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::CategoriaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::SubcategoriaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::FincaLineaFacturaCompra);
    l.Columna(&LineaFacturaCompra::CultivoLineaFacturaCompra);
    a.Columnas(t,
               &FacturaCompra::VencimientoFacturaCompra,
               &FacturaCompra::AutomaticoFacturaCompra,
               &FacturaCompra::DiasFacturaCompra);
}

template <class A>
void ItemsFacturasVenta(A& a, Modelo& m)
{
    auto& t = m.FacturasVenta;
    a.Cuenta(t);
    a.Columnas(t,
               &FacturaVenta::FechaFacturaVenta,
               &FacturaVenta::PendienteFacturaVenta,
               &FacturaVenta::ImporteFacturaVenta,
               &FacturaVenta::ImporteIvaFacturaVenta,
               &FacturaVenta::TotalFacturaVenta,
               &FacturaVenta::SerieFacturaVenta,
               &FacturaVenta::NumeroFacturaVenta,
               &FacturaVenta::DestinatarioFacturaVenta,
               &FacturaVenta::FormaPagoFacturaVenta,
               &FacturaVenta::CuentaFacturaVenta,
               &FacturaVenta::FicheroFacturaVenta,
               &FacturaVenta::AnotacionesFacturaVenta);
    LineasFactura l(a, t, &FacturaVenta::NumLineasFacturaVenta, &FacturaVenta::LineasFacturaVenta);
    l.Columna(&LineaFacturaVenta::GeneralLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::CantidadLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::PrecioLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::ImporteLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::IvaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::ImporteIvaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::TotalLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::IndiceFacturaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::ApunteLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::OpcionParcelaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::AgregadoAlmacenLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::CategoriaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::SubcategoriaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::FincaLineaFacturaVenta);
    l.Columna(&LineaFacturaVenta::CultivoLineaFacturaVenta);
    a.Columnas(t,
               &FacturaVenta::VencimientoFacturaVenta,
               &FacturaVenta::AutomaticoFacturaVenta,
               &FacturaVenta::DiasFacturaVenta);
}

} // namespace

int LineasDeCuenta(float cuenta)
{
    if (!(cuenta > 0))   // negative, zero or NaN
        return 0;
    if (cuenta >= float(Tabla<FacturaCompra>::MaxFilas))
        return Tabla<FacturaCompra>::MaxFilas;
    return int(std::nearbyint(cuenta));
}

LABRANTIS_FICHERO(TablaFacturasCompra, RutaFicheroExplotacion(m, QStringLiteral("Facturas compras ")),
                  ItemsFacturasCompra)
LABRANTIS_FICHERO(TablaFacturasVenta, RutaFicheroExplotacion(m, QStringLiteral("Facturas Ventas ")),
                  ItemsFacturasVenta)

namespace {

bool RechazaFacturasPorLeer(Modelo& m, const QString& palabra)
{
    return RechazaGrabacion(m, RutaFicheroExplotacion(m, palabra),
                            QStringLiteral("Las facturas en memoria no son de la explotación actual."));
}

} // namespace

void LeeFicheroFacturasCompra(Modelo& m)
{
    LeeFicheroTablaFacturasCompra(m);
    m.FacturasCompraPorLeer = false;
}

bool GrabaFicheroFacturasCompra(Modelo& m)
{
    if (m.FacturasCompraPorLeer)
        return RechazaFacturasPorLeer(m, QStringLiteral("Facturas compras "));
    return GrabaFicheroTablaFacturasCompra(m);
}

void LeeFicheroFacturasVenta(Modelo& m)
{
    LeeFicheroTablaFacturasVenta(m);
    m.FacturasVentaPorLeer = false;
}

bool GrabaFicheroFacturasVenta(Modelo& m)
{
    if (m.FacturasVentaPorLeer)
        return RechazaFacturasPorLeer(m, QStringLiteral("Facturas Ventas "));
    return GrabaFicheroTablaFacturasVenta(m);
}
