#include "core/ficheros/ordenes.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsOrdenes(A& a, Modelo& m)
{
    auto& t = m.Ordenes;
    using O = Orden;
    a.Cuenta(t);
    a.Columnas(t,
               &O::FechaOrden,
               &O::Dosis1Orden,
               &O::Dosis2Orden,
               &O::Dosis3Orden,
               &O::Dosis4Orden,
               &O::Dosis5Orden,
               &O::Dosis6Orden,
               &O::Cantidad1Orden,
               &O::Cantidad2Orden,
               &O::Cantidad3Orden,
               &O::Cantidad4Orden,
               &O::Cantidad5Orden,
               &O::Cantidad6Orden,
               &O::PlazoSeguridad1Orden,
               &O::PlazoSeguridad2Orden,
               &O::PlazoSeguridad3Orden,
               &O::PlazoSeguridad4Orden,
               &O::PlazoSeguridad5Orden,
               &O::PlazoSeguridad6Orden,
               &O::TerminadaOrden,
               &O::Fertilizante1Orden,
               &O::Fertilizante2Orden,
               &O::Fertilizante3Orden,
               &O::Fertilizante4Orden,
               &O::Fertilizante5Orden,
               &O::Fertilizante6Orden,
               &O::Trampas1Orden,
               &O::Trampas2Orden,
               &O::PorParcelaOrden,
               &O::VolumenCaldoOrden,
               &O::FincaOrden,
               &O::CultivoOrden,
               &O::VariedadOrden,
               &O::FenologiaOrden,
               &O::PlagaOrden,
               &O::Producto1Orden,
               &O::Producto2Orden,
               &O::Producto3Orden,
               &O::Producto4Orden,
               &O::Producto5Orden,
               &O::Producto6Orden,
               &O::TecnicoOrden,
               &O::RecibidorOrden,
               &O::AplicadorOrden,
               &O::MaquinariaOrden,
               &O::TecnicaAplicacionOrden,
               &O::ClimaOrden,
               &O::JustificacionOrden,
               &O::ObservacionesOrden,
               &O::AlternativasOrden,
               &O::Fauna1Orden,
               &O::Fauna2Orden,
               &O::UnidadDosis1Orden,
               &O::UnidadDosis2Orden,
               &O::UnidadDosis3Orden,
               &O::UnidadDosis4Orden,
               &O::UnidadDosis5Orden,
               &O::UnidadDosis6Orden,
               &O::Unidad1Orden,
               &O::Unidad2Orden,
               &O::Unidad3Orden,
               &O::Unidad4Orden,
               &O::Unidad5Orden,
               &O::Unidad6Orden);
}

} // namespace

LABRANTIS_FICHERO(Ordenes, RutaFicheroCampaña(m, QStringLiteral("Orden ")), ItemsOrdenes)

const ColumnasLineaOrden& LineaOrden(int n)
{
    using O = Orden;
    static const ColumnasLineaOrden kLineas[kLineasOrden] = {
        {&O::Producto1Orden, &O::Fertilizante1Orden, &O::Cantidad1Orden, &O::Unidad1Orden, &O::Dosis1Orden,
         &O::UnidadDosis1Orden, &O::PlazoSeguridad1Orden, nullptr},
        {&O::Producto2Orden, &O::Fertilizante2Orden, &O::Cantidad2Orden, &O::Unidad2Orden, &O::Dosis2Orden,
         &O::UnidadDosis2Orden, &O::PlazoSeguridad2Orden, nullptr},
        {&O::Producto3Orden, &O::Fertilizante3Orden, &O::Cantidad3Orden, &O::Unidad3Orden, &O::Dosis3Orden,
         &O::UnidadDosis3Orden, &O::PlazoSeguridad3Orden, nullptr},
        {&O::Producto4Orden, &O::Fertilizante4Orden, &O::Cantidad4Orden, &O::Unidad4Orden, &O::Dosis4Orden,
         &O::UnidadDosis4Orden, &O::PlazoSeguridad4Orden, nullptr},
        {&O::Producto5Orden, &O::Fertilizante5Orden, &O::Cantidad5Orden, &O::Unidad5Orden, &O::Dosis5Orden,
         &O::UnidadDosis5Orden, nullptr, &O::PlazoSeguridad5Orden},
        {&O::Producto6Orden, &O::Fertilizante6Orden, &O::Cantidad6Orden, &O::Unidad6Orden, &O::Dosis6Orden,
         &O::UnidadDosis6Orden, nullptr, &O::PlazoSeguridad6Orden},
    };
    return kLineas[qBound(1, n, kLineasOrden) - 1];
}

double PlazoSeguridadOrden(const Orden& o, int n)
{
    const ColumnasLineaOrden& c = LineaOrden(n);
    return c.PsEntero ? double(o.*c.PsEntero) : double(o.*c.PsDecimal);
}
