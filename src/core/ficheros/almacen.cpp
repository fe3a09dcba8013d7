#include "core/ficheros/almacen.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsAlmacen(A& a, Modelo& m)
{
    auto& c = m.MovimientosCosecha;
    a.Cuenta(c);
    a.Columnas(c,
               &MovimientoCosecha::FechaMovimientoCosecha,
               &MovimientoCosecha::ProductoMovimientoCosecha,
               &MovimientoCosecha::CantidadMovimientoCosecha,
               &MovimientoCosecha::PrecioMovimientoCosecha,
               &MovimientoCosecha::EntradaMovimientoCosecha,
               &MovimientoCosecha::UnidadMovimientoCosecha);

    auto& r = m.MovimientosAlmacen;
    a.Cuenta(r);
    a.Columnas(r,
               &MovimientoAlmacen::FechaMovimientoAlmacen,
               &MovimientoAlmacen::ProductoMovimientoAlmacen,
               &MovimientoAlmacen::CantidadMovimientoAlmacen,
               &MovimientoAlmacen::PrecioMovimientoAlmacen,
               &MovimientoAlmacen::EntradaMovimientoAlmacen,
               &MovimientoAlmacen::UnidadMovimientoAlmacen);

    auto& f = m.FacturasCosecha;
    a.Cuenta(f);
    a.Columnas(f,
               &FacturaCosecha::FechaFacturaCosecha,
               &FacturaCosecha::SerieFacturaCosecha,
               &FacturaCosecha::NumeroFacturaCosecha,
               &FacturaCosecha::PerceptorFacturaCosecha,
               &FacturaCosecha::FormaPagoFacturaCosecha,
               &FacturaCosecha::NotasFacturaCosecha,
               &FacturaCosecha::CobradaFacturaCosecha,
               &FacturaCosecha::BaseFacturaCosecha,
               &FacturaCosecha::ApunteIngresoFacturaCosecha);
    a.Filas(f, [&](FacturaCosecha& x) { a.Subcuenta(x.NumLineasFacturaCosecha, FacturaCosecha::MaxLineas); });
    // The "taken out of the store" flags of all invoices come first as one
    // column; the other line items follow as one block per invoice.
    a.Filas(f, [&](FacturaCosecha& x) {
        a.Subfilas(x.NumLineasFacturaCosecha,
                   [&](int j) { a.item(x.LineasFacturaCosecha[j].DescontadoLineaFacturaCosecha); });
    });
    a.Filas(f, [&](FacturaCosecha& x) {
        auto& l = x.LineasFacturaCosecha;
        const qint16& n = x.NumLineasFacturaCosecha;
        a.Subfilas(n, [&](int j) { a.item(l[j].ProductoLineaFacturaCosecha); });
        a.Subfilas(n, [&](int j) { a.item(l[j].CalidadLineaFacturaCosecha); });
        a.Subfilas(n, [&](int j) { a.item(l[j].CantidadLineaFacturaCosecha); });
        a.Subfilas(n, [&](int j) { a.item(l[j].UnidadLineaFacturaCosecha); });
        a.Subfilas(n, [&](int j) { a.item(l[j].PrecioLineaFacturaCosecha); });
        a.Subfilas(n, [&](int j) { a.item(l[j].IvaLineaFacturaCosecha); });
    });

    a.item(m.RutaAnagrama);
    a.item(m.PestañaAlmacen);
}

} // namespace

LABRANTIS_FICHERO(Almacen, RutaFicheroExplotacion(m, QStringLiteral("Almacen ")), ItemsAlmacen)
