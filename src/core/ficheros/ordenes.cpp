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
    a.Columna(t, &O::FechaOrden);
    a.Columna(t, &O::Dosis1Orden);
    a.Columna(t, &O::Dosis2Orden);
    a.Columna(t, &O::Dosis3Orden);
    a.Columna(t, &O::Dosis4Orden);
    a.Columna(t, &O::Dosis5Orden);
    a.Columna(t, &O::Dosis6Orden);
    a.Columna(t, &O::Cantidad1Orden);
    a.Columna(t, &O::Cantidad2Orden);
    a.Columna(t, &O::Cantidad3Orden);
    a.Columna(t, &O::Cantidad4Orden);
    a.Columna(t, &O::Cantidad5Orden);
    a.Columna(t, &O::Cantidad6Orden);
    a.Columna(t, &O::PlazoSeguridad1Orden);
    a.Columna(t, &O::PlazoSeguridad2Orden);
    a.Columna(t, &O::PlazoSeguridad3Orden);
    a.Columna(t, &O::PlazoSeguridad4Orden);
    a.Columna(t, &O::PlazoSeguridad5Orden);
    a.Columna(t, &O::PlazoSeguridad6Orden);
    a.Columna(t, &O::TerminadaOrden);
    a.Columna(t, &O::Fertilizante1Orden);
    a.Columna(t, &O::Fertilizante2Orden);
    a.Columna(t, &O::Fertilizante3Orden);
    a.Columna(t, &O::Fertilizante4Orden);
    a.Columna(t, &O::Fertilizante5Orden);
    a.Columna(t, &O::Fertilizante6Orden);
    a.Columna(t, &O::Trampas1Orden);
    a.Columna(t, &O::Trampas2Orden);
    a.Columna(t, &O::PorParcelaOrden);
    a.Columna(t, &O::VolumenCaldoOrden);
    a.Columna(t, &O::FincaOrden);
    a.Columna(t, &O::CultivoOrden);
    a.Columna(t, &O::VariedadOrden);
    a.Columna(t, &O::FenologiaOrden);
    a.Columna(t, &O::PlagaOrden);
    a.Columna(t, &O::Producto1Orden);
    a.Columna(t, &O::Producto2Orden);
    a.Columna(t, &O::Producto3Orden);
    a.Columna(t, &O::Producto4Orden);
    a.Columna(t, &O::Producto5Orden);
    a.Columna(t, &O::Producto6Orden);
    a.Columna(t, &O::TecnicoOrden);
    a.Columna(t, &O::RecibidorOrden);
    a.Columna(t, &O::AplicadorOrden);
    a.Columna(t, &O::MaquinariaOrden);
    a.Columna(t, &O::TecnicaAplicacionOrden);
    a.Columna(t, &O::ClimaOrden);
    a.Columna(t, &O::JustificacionOrden);
    a.Columna(t, &O::ObservacionesOrden);
    a.Columna(t, &O::AlternativasOrden);
    a.Columna(t, &O::Fauna1Orden);
    a.Columna(t, &O::Fauna2Orden);
    a.Columna(t, &O::UnidadDosis1Orden);
    a.Columna(t, &O::UnidadDosis2Orden);
    a.Columna(t, &O::UnidadDosis3Orden);
    a.Columna(t, &O::UnidadDosis4Orden);
    a.Columna(t, &O::UnidadDosis5Orden);
    a.Columna(t, &O::UnidadDosis6Orden);
    a.Columna(t, &O::Unidad1Orden);
    a.Columna(t, &O::Unidad2Orden);
    a.Columna(t, &O::Unidad3Orden);
    a.Columna(t, &O::Unidad4Orden);
    a.Columna(t, &O::Unidad5Orden);
    a.Columna(t, &O::Unidad6Orden);
}

} // namespace

LABRANTIS_FICHERO(Ordenes, RutaFicheroCampaña(m, QStringLiteral("Orden ")), ItemsOrdenes)
