// An order issued from a treatment: the treatment's date, place, persons,
// machine, pest, crop, product lines, spray volume, texts and releases go
// into a new order; the receiver, variety, stage, technique and status are
// the order editor's own.

#include "notebook/form_ges_tratamientos.h"

#include "compliance/compliance.h"
#include "core/ficheros/ordenes.h"

namespace {

Orden OrdenDelTratamiento(const Tratamiento& t)
{
    Orden o;
    o.FechaOrden = t.FechaTratamiento;
    o.FincaOrden = t.FincaTratamiento;
    // The place keeps its kind: a sector prints and lists as a sector.
    o.PorParcelaOrden = t.FincaTratamiento.isEmpty() ? 0 : t.PorParcelaTratamiento;
    o.TecnicoOrden = t.TecnicoTratamiento;
    o.AplicadorOrden = t.AplicadorTratamiento;
    o.MaquinariaOrden = t.MaquinariaTratamiento;
    o.PlagaOrden = t.PlagaTratamiento;
    o.CultivoOrden = t.CultivoTratamiento;
    for (int n = 1; n <= kLineasOrden; ++n) {
        const ColumnasLineaTratamiento& desde = LineaTratamiento(n);
        const ColumnasLineaOrden& hacia = LineaOrden(n);
        o.*hacia.Fertilizante = t.*desde.Fertilizante;
        o.*hacia.Producto = t.*desde.Producto;
        o.*hacia.Cantidad = t.*desde.Cantidad;
        o.*hacia.Unidad = t.*desde.Unidad;
        o.*hacia.Dosis = t.*desde.Dosis;
        o.*hacia.UnidadDosis = t.*desde.UnidadDosis;
        if (hacia.PsEntero)
            o.*hacia.PsEntero = t.*desde.PlazoSeguridad;
        else
            o.*hacia.PsDecimal = float(t.*desde.PlazoSeguridad);
    }
    o.VolumenCaldoOrden = t.VolumenCaldoTratamiento;
    o.ObservacionesOrden = t.ObservacionesTratamiento;
    o.ClimaOrden = t.ClimaTratamiento;
    o.AlternativasOrden = t.AlternativasTratamiento;
    o.JustificacionOrden = t.JustificacionTratamiento;
    o.Fauna1Orden = t.Fauna1Tratamiento;
    o.Fauna2Orden = t.Fauna2Tratamiento;
    o.Trampas1Orden = t.Trampas1Tratamiento;
    o.Trampas2Orden = t.Trampas2Tratamiento;
    return o;
}

} // namespace

void FormGesTratamientos::EmiteOrdenTratamiento()
{
    if (!Abierto())
        return;
    EstadoEdicion& ed = m_.EdicionOrden;
    ed.Nuevo = -1;
    ed.Copiando = 0;
    ed.Editando = 0;
    if (!DimensionaOrden(m_)) {
        ed.Nuevo = 0;
        return;
    }
    m_.FilaOrden = m_.Ordenes.Num();
    // The treatment as the window shows it: what was typed and reaches the
    // row only with Accept goes into the order too, the row left as it is.
    Tratamiento mostrado = Registro();
    TomaControles(mostrado);
    MuestraOrdenEmitida(m_, OrdenDelTratamiento(mostrado), this);
}
