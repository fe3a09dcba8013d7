#include "core/ficheros/tratamientos.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsTratamientos(A& a, Modelo& m)
{
    auto& t = m.Tratamientos;
    using T = Tratamiento;
    a.Cuenta(t);
    a.Columnas(t,
               &T::FechaTratamiento,
               &T::VolumenCaldoTratamiento,
               &T::Cantidad1Tratamiento,
               &T::Cantidad2Tratamiento,
               &T::Cantidad3Tratamiento,
               &T::Cantidad4Tratamiento,
               &T::Cantidad5Tratamiento,
               &T::Cantidad6Tratamiento,
               &T::Fertilizante1Tratamiento,
               &T::Fertilizante2Tratamiento,
               &T::Fertilizante3Tratamiento,
               &T::Fertilizante4Tratamiento,
               &T::Fertilizante5Tratamiento,
               &T::Fertilizante6Tratamiento,
               &T::Dosis1Tratamiento,
               &T::Dosis2Tratamiento,
               &T::Dosis3Tratamiento,
               &T::Dosis4Tratamiento,
               &T::Dosis5Tratamiento,
               &T::Dosis6Tratamiento,
               &T::PlazoSeguridad1Tratamiento,
               &T::PlazoSeguridad2Tratamiento,
               &T::PlazoSeguridad3Tratamiento,
               &T::PlazoSeguridad4Tratamiento,
               &T::PlazoSeguridad5Tratamiento,
               &T::PlazoSeguridad6Tratamiento,
               &T::CosteProductosTratamiento,
               &T::CosteMOTratamiento,
               &T::PorParcelaTratamiento,
               &T::CosteTratamiento,
               &T::Trampas1Tratamiento,
               &T::Trampas2Tratamiento,
               &T::SemillaTratamiento,
               &T::PostcosechaTratamiento,
               &T::LocalesTratamiento,
               &T::VehiculosTratamiento,
               &T::DescontadoTratamiento,
               &T::FincaTratamiento,
               &T::TecnicoTratamiento,
               &T::AplicadorTratamiento,
               &T::Producto1Tratamiento,
               &T::Producto2Tratamiento,
               &T::Producto3Tratamiento,
               &T::Producto4Tratamiento,
               &T::Producto5Tratamiento,
               &T::Producto6Tratamiento,
               &T::AlternativasTratamiento,
               &T::PlagaTratamiento,
               &T::MaquinariaTratamiento,
               &T::ObservacionesTratamiento,
               &T::CultivoTratamiento,
               &T::EficaciaTratamiento,
               &T::DistanciaTratamiento,
               &T::Unidad1Tratamiento,
               &T::Unidad2Tratamiento,
               &T::Unidad3Tratamiento,
               &T::Unidad4Tratamiento,
               &T::Unidad5Tratamiento,
               &T::Unidad6Tratamiento,
               &T::UnidadDosis1Tratamiento,
               &T::UnidadDosis2Tratamiento,
               &T::UnidadDosis3Tratamiento,
               &T::UnidadDosis4Tratamiento,
               &T::UnidadDosis5Tratamiento,
               &T::UnidadDosis6Tratamiento,
               &T::JustificacionTratamiento,
               &T::ClimaTratamiento,
               &T::Fauna1Tratamiento,
               &T::Fauna2Tratamiento,
               &T::BloquearPrecioTratamiento,
               &T::Precio1Tratamiento,
               &T::Precio2Tratamiento,
               &T::Precio3Tratamiento,
               &T::Precio4Tratamiento,
               &T::Precio5Tratamiento,
               &T::Precio6Tratamiento);
}

} // namespace

LABRANTIS_FICHERO(Tratamientos, RutaFicheroCampaña(m, QStringLiteral("Tratamientos ")), ItemsTratamientos)

const ColumnasLineaTratamiento& LineaTratamiento(int n)
{
    using T = Tratamiento;
    static const ColumnasLineaTratamiento kLineas[kLineasTratamiento] = {
        {&T::Producto1Tratamiento, &T::Fertilizante1Tratamiento, &T::Cantidad1Tratamiento, &T::Unidad1Tratamiento,
         &T::Precio1Tratamiento, &T::Dosis1Tratamiento, &T::UnidadDosis1Tratamiento, &T::PlazoSeguridad1Tratamiento},
        {&T::Producto2Tratamiento, &T::Fertilizante2Tratamiento, &T::Cantidad2Tratamiento, &T::Unidad2Tratamiento,
         &T::Precio2Tratamiento, &T::Dosis2Tratamiento, &T::UnidadDosis2Tratamiento, &T::PlazoSeguridad2Tratamiento},
        {&T::Producto3Tratamiento, &T::Fertilizante3Tratamiento, &T::Cantidad3Tratamiento, &T::Unidad3Tratamiento,
         &T::Precio3Tratamiento, &T::Dosis3Tratamiento, &T::UnidadDosis3Tratamiento, &T::PlazoSeguridad3Tratamiento},
        {&T::Producto4Tratamiento, &T::Fertilizante4Tratamiento, &T::Cantidad4Tratamiento, &T::Unidad4Tratamiento,
         &T::Precio4Tratamiento, &T::Dosis4Tratamiento, &T::UnidadDosis4Tratamiento, &T::PlazoSeguridad4Tratamiento},
        {&T::Producto5Tratamiento, &T::Fertilizante5Tratamiento, &T::Cantidad5Tratamiento, &T::Unidad5Tratamiento,
         &T::Precio5Tratamiento, &T::Dosis5Tratamiento, &T::UnidadDosis5Tratamiento, &T::PlazoSeguridad5Tratamiento},
        {&T::Producto6Tratamiento, &T::Fertilizante6Tratamiento, &T::Cantidad6Tratamiento, &T::Unidad6Tratamiento,
         &T::Precio6Tratamiento, &T::Dosis6Tratamiento, &T::UnidadDosis6Tratamiento, &T::PlazoSeguridad6Tratamiento},
    };
    return kLineas[qBound(1, n, kLineasTratamiento) - 1];
}
