#include "notebook/costes_tratamiento.h"

#include "base/textos.h"
#include "core/modelo.h"

#include <utility>

double FactorUnidades(const QString& unidad, const QString& envase)
{
    static const std::pair<const char*, const char*> kMiles[] = {
        {"gr.", "Kg."}, {"cc.", "Lt."}, {"kg.", "Tn."}, {"lt.", "M3."},
        {"lt.", "Tn."}, {"cc.", "Kg."}, {"kg.", "M3."}, {"gr.", "Lt."},
    };
    for (const auto& [u, e] : kMiles)
        if (unidad == QLatin1String(u) && envase == QLatin1String(e))
            return 1.0 / 1000.0;
    return 1.0;
}

float CosteLinea(float cantidad, float precio, const QString& unidad, const QString& envase)
{
    const float coste = cantidad * precio;
    return FactorUnidades(unidad, envase) == 1.0 ? coste : coste / 1000.0f;
}

float RedondeaCoste(float suma)
{
    return float(RedondeaPar(double(suma), 2));
}

namespace {

template <class R, class Tab>
const R* Busca(const Tab& tabla, QString R::*nombre, const QString& texto, bool ultimo)
{
    const R* hallado = nullptr;
    for (const R& r : tabla)
        if (r.*nombre == texto) {
            hallado = &r;
            if (!ultimo)
                break;
        }
    return hallado;
}

} // namespace

const Fitosanitario* UltimoFitosanitario(const Modelo& m, const QString& nombre)
{
    return Busca(m.Fitosanitarios, &Fitosanitario::NombreComercialFitosanitario, nombre, true);
}

const Fitosanitario* PrimerFitosanitario(const Modelo& m, const QString& nombre)
{
    return Busca(m.Fitosanitarios, &Fitosanitario::NombreComercialFitosanitario, nombre, false);
}

const Fertilizante* UltimoFertilizante(const Modelo& m, const QString& nombre)
{
    return Busca(m.Fertilizantes, &Fertilizante::NombreComercialFertilizante, nombre, true);
}

const Fertilizante* PrimerFertilizante(const Modelo& m, const QString& nombre)
{
    return Busca(m.Fertilizantes, &Fertilizante::NombreComercialFertilizante, nombre, false);
}

void CalculaCostesTratamiento(const Modelo& m, Tratamiento& t)
{
    float suma = 0;
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const ColumnasLineaTratamiento& l = LineaTratamiento(n);
        const QString producto = t.*l.Producto;
        if (producto.isEmpty())
            continue;
        QString envase;
        if (t.*l.Fertilizante) {
            if (const Fertilizante* f = UltimoFertilizante(m, producto)) {
                if (!t.BloquearPrecioTratamiento)
                    t.*l.Precio = f->PrecioFertilizante;
                envase = f->UnidadEnvaseFertilizante;
            }
        } else if (const Fitosanitario* f = UltimoFitosanitario(m, producto)) {
            if (!t.BloquearPrecioTratamiento)
                t.*l.Precio = f->PrecioFitosanitario;
            t.*l.Dosis = f->DosisFitosanitario;
            t.*l.UnidadDosis = f->UnidadDosisFitosanitario;
            t.*l.PlazoSeguridad = f->PlazoSeguridadFitosanitario;
            envase = f->UnidadEnvaseFitosanitario;
        }
        suma += CosteLinea(t.*l.Cantidad, t.*l.Precio, t.*l.Unidad, envase);
    }
    t.CosteProductosTratamiento = RedondeaCoste(suma);
    t.CosteTratamiento = t.CosteMOTratamiento + t.CosteProductosTratamiento;
}
