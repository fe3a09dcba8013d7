#include "notebook/almacen_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/costes_tratamiento.h"
#include "platform/dialogos.h"

float ExistenciasAlmacen(const Modelo& m, const QString& producto)
{
    float existencias = 0;
    for (const MovimientoAlmacen& mov : m.MovimientosAlmacen)
        if (mov.ProductoMovimientoAlmacen == producto)
            existencias += mov.EntradaMovimientoAlmacen ? mov.CantidadMovimientoAlmacen : -mov.CantidadMovimientoAlmacen;
    return existencias;
}

namespace {

// Price and package unit from the first register row of the name.
struct DatosProducto {
    bool hallado = false;
    float precio = 0;
    QString envase;
};

DatosProducto Datos(const Modelo& m, const LineaAlmacen& l)
{
    if (l.fertilizante) {
        if (const Fertilizante* f = PrimerFertilizante(m, l.producto))
            return {true, f->PrecioFertilizante, f->UnidadEnvaseFertilizante};
    } else if (const Fitosanitario* f = PrimerFitosanitario(m, l.producto)) {
        return {true, f->PrecioFitosanitario, f->UnidadEnvaseFitosanitario};
    }
    return {};
}

} // namespace

bool DescuentaAlmacen(Modelo& m, QWidget* ventana, double fecha, const std::vector<LineaAlmacen>& lineas)
{
    bool alguna = false;
    for (size_t k = 0; k < lineas.size(); ++k) {
        const LineaAlmacen& l = lineas[k];
        if (l.cantidad <= 0)
            continue;
        const DatosProducto d = Datos(m, l);
        // The store keeps the product in its package unit: the line's
        // quantity is turned into it before it is compared and booked.
        const float cantidad = float(double(l.cantidad) * FactorUnidades(l.unidad, d.envase));
        const float existencias = ExistenciasAlmacen(m, l.producto);
        if (cantidad > existencias) {
            Dialogo::Aviso(ventana, QStringLiteral("No existe cantidad suficiente del producto nº %1 en almacén").arg(k + 1));
            Dialogo::Aviso(ventana, QStringLiteral("Existencias= ") + TextoNumero(existencias) + QStringLiteral(" Unidades"));
            continue;
        }
        if (!m.MovimientosAlmacen.Crece()) {
            Dialogo::Aviso(ventana, QStringLiteral("No caben más movimientos en el almacén de materias primas."));
            break;
        }
        if (d.hallado && d.envase.isEmpty())
            Dialogo::Aviso(ventana, l.fertilizante
                                        ? QStringLiteral("La casilla de unidades en el apartado de fertilizantes se encuentra vacía")
                                        : QStringLiteral("La casilla de unidades en el apartado de fitosanitarios se encuentra vacía"));
        MovimientoAlmacen& mov = m.MovimientosAlmacen.Ultima();
        mov.FechaMovimientoAlmacen = fecha;
        mov.ProductoMovimientoAlmacen = l.producto;
        mov.CantidadMovimientoAlmacen = cantidad;
        mov.PrecioMovimientoAlmacen = d.precio;
        mov.EntradaMovimientoAlmacen = 0;
        mov.UnidadMovimientoAlmacen = d.envase;
        alguna = true;
    }
    if (alguna) {
        PreparaRutaExplotacion(m);
        GrabaFicheroAlmacen(m);
    }
    return alguna;
}

bool IngresaCosecha(Modelo& m, QWidget* ventana, double fecha, const QString& producto, float cantidad, float precio,
                    const QString& unidad)
{
    if (!m.MovimientosCosecha.Crece()) {
        Dialogo::Aviso(ventana, QStringLiteral("No caben más movimientos en el almacén de cosechas."));
        return false;
    }
    MovimientoCosecha& mov = m.MovimientosCosecha.Ultima();
    mov.FechaMovimientoCosecha = fecha;
    mov.ProductoMovimientoCosecha = producto;
    mov.CantidadMovimientoCosecha = cantidad;
    mov.PrecioMovimientoCosecha = precio;
    mov.EntradaMovimientoCosecha = -1;
    mov.UnidadMovimientoCosecha = unidad;
    PreparaRutaExplotacion(m);
    GrabaFicheroAlmacen(m);
    return true;
}
