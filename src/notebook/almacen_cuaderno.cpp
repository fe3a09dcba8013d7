#include "notebook/almacen_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/invoices.h"
#include "notebook/costes_tratamiento.h"
#include "platform/dialogos.h"

float ExistenciasAlmacen(const Modelo& m, const QString& producto)
{
    return Existencias(m, TipoAlmacen::MateriasPrimas, producto);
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

// Writes the store file. When it could not be written (the writer has said
// why) the movements appended since the store had `antes` rows leave it
// again: the entry is then not marked as booked, and no later write of the
// store can carry exits that no entry accounts for.
bool GrabaMovimientosNuevos(Modelo& m, TipoAlmacen a, int antes)
{
    if (GrabaAlmacen(m))
        return true;
    while (NumMovimientos(m, a) > antes)
        BorraMovimiento(m, a, NumMovimientos(m, a));
    return false;
}

} // namespace

bool DescuentaAlmacen(Modelo& m, QWidget* ventana, double fecha, const std::vector<LineaAlmacen>& lineas)
{
    const int antes = NumMovimientos(m, TipoAlmacen::MateriasPrimas);
    bool alguna = false;
    for (size_t k = 0; k < lineas.size(); ++k) {
        const LineaAlmacen& l = lineas[k];
        if (l.cantidad <= 0)
            continue;
        const DatosProducto d = Datos(m, l);
        // The store keeps the product in its package unit: the line's
        // quantity is turned into it before it is compared and booked.
        const float cantidad = float(double(l.cantidad) * FactorUnidades(l.unidad, d.envase));
        // Each line is checked against the stock the lines before it left.
        if (!CabeSalida(m, TipoAlmacen::MateriasPrimas, l.producto, cantidad)) {
            Dialogo::Aviso(ventana, QStringLiteral("No existe cantidad suficiente del producto nº %1 en almacén").arg(k + 1));
            Dialogo::Aviso(ventana, QStringLiteral("Existencias= ") + TextoNumero(ExistenciasAlmacen(m, l.producto))
                                        + QStringLiteral(" Unidades"));
            continue;
        }
        if (!AgregaMovimiento(m, TipoAlmacen::MateriasPrimas, {fecha, l.producto, cantidad, d.precio, false, d.envase})) {
            Dialogo::Aviso(ventana, QStringLiteral("No caben más movimientos en el almacén de materias primas."));
            break;
        }
        if (d.hallado && d.envase.isEmpty())
            Dialogo::Aviso(ventana, l.fertilizante
                                        ? QStringLiteral("La casilla de unidades en el apartado de fertilizantes se encuentra vacía")
                                        : QStringLiteral("La casilla de unidades en el apartado de fitosanitarios se encuentra vacía"));
        alguna = true;
    }
    return alguna && GrabaMovimientosNuevos(m, TipoAlmacen::MateriasPrimas, antes);
}

bool IngresaCosecha(Modelo& m, QWidget* ventana, double fecha, const QString& producto, float cantidad, float precio,
                    const QString& unidad)
{
    const int antes = NumMovimientos(m, TipoAlmacen::Cosechas);
    if (!AgregaMovimiento(m, TipoAlmacen::Cosechas, {fecha, producto, cantidad, precio, true, unidad})) {
        Dialogo::Aviso(ventana, QStringLiteral("No caben más movimientos en el almacén de cosechas."));
        return false;
    }
    return GrabaMovimientosNuevos(m, TipoAlmacen::Cosechas, antes);
}
