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
    a.Columna(c, &MovimientoCosecha::FechaMovimientoCosecha);
    a.Columna(c, &MovimientoCosecha::ProductoMovimientoCosecha);
    a.Columna(c, &MovimientoCosecha::CantidadMovimientoCosecha);
    a.Columna(c, &MovimientoCosecha::PrecioMovimientoCosecha);
    a.Columna(c, &MovimientoCosecha::EntradaMovimientoCosecha);
    a.Columna(c, &MovimientoCosecha::UnidadMovimientoCosecha);

    auto& r = m.MovimientosAlmacen;
    a.Cuenta(r);
    a.Columna(r, &MovimientoAlmacen::FechaMovimientoAlmacen);
    a.Columna(r, &MovimientoAlmacen::ProductoMovimientoAlmacen);
    a.Columna(r, &MovimientoAlmacen::CantidadMovimientoAlmacen);
    a.Columna(r, &MovimientoAlmacen::PrecioMovimientoAlmacen);
    a.Columna(r, &MovimientoAlmacen::EntradaMovimientoAlmacen);
    a.Columna(r, &MovimientoAlmacen::UnidadMovimientoAlmacen);

    auto& f = m.FacturasCosecha;
    a.Cuenta(f);
    a.Columna(f, &FacturaCosecha::FechaFacturaCosecha);
    a.Columna(f, &FacturaCosecha::SerieFacturaCosecha);
    a.Columna(f, &FacturaCosecha::NumeroFacturaCosecha);
    a.Columna(f, &FacturaCosecha::PerceptorFacturaCosecha);
    a.Columna(f, &FacturaCosecha::FormaPagoFacturaCosecha);
    a.Columna(f, &FacturaCosecha::NotasFacturaCosecha);
    a.Columna(f, &FacturaCosecha::CobradaFacturaCosecha);
    a.Columna(f, &FacturaCosecha::BaseFacturaCosecha);
    a.Columna(f, &FacturaCosecha::ApunteIngresoFacturaCosecha);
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
