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
    a.Columna(t, &T::FechaTratamiento);
    a.Columna(t, &T::VolumenCaldoTratamiento);
    a.Columna(t, &T::Cantidad1Tratamiento);
    a.Columna(t, &T::Cantidad2Tratamiento);
    a.Columna(t, &T::Cantidad3Tratamiento);
    a.Columna(t, &T::Cantidad4Tratamiento);
    a.Columna(t, &T::Cantidad5Tratamiento);
    a.Columna(t, &T::Cantidad6Tratamiento);
    a.Columna(t, &T::Fertilizante1Tratamiento);
    a.Columna(t, &T::Fertilizante2Tratamiento);
    a.Columna(t, &T::Fertilizante3Tratamiento);
    a.Columna(t, &T::Fertilizante4Tratamiento);
    a.Columna(t, &T::Fertilizante5Tratamiento);
    a.Columna(t, &T::Fertilizante6Tratamiento);
    a.Columna(t, &T::Dosis1Tratamiento);
    a.Columna(t, &T::Dosis2Tratamiento);
    a.Columna(t, &T::Dosis3Tratamiento);
    a.Columna(t, &T::Dosis4Tratamiento);
    a.Columna(t, &T::Dosis5Tratamiento);
    a.Columna(t, &T::Dosis6Tratamiento);
    a.Columna(t, &T::PlazoSeguridad1Tratamiento);
    a.Columna(t, &T::PlazoSeguridad2Tratamiento);
    a.Columna(t, &T::PlazoSeguridad3Tratamiento);
    a.Columna(t, &T::PlazoSeguridad4Tratamiento);
    a.Columna(t, &T::PlazoSeguridad5Tratamiento);
    a.Columna(t, &T::PlazoSeguridad6Tratamiento);
    a.Columna(t, &T::CosteProductosTratamiento);
    a.Columna(t, &T::CosteMOTratamiento);
    a.Columna(t, &T::PorParcelaTratamiento);
    a.Columna(t, &T::CosteTratamiento);
    a.Columna(t, &T::Trampas1Tratamiento);
    a.Columna(t, &T::Trampas2Tratamiento);
    a.Columna(t, &T::SemillaTratamiento);
    a.Columna(t, &T::PostcosechaTratamiento);
    a.Columna(t, &T::LocalesTratamiento);
    a.Columna(t, &T::VehiculosTratamiento);
    a.Columna(t, &T::DescontadoTratamiento);
    a.Columna(t, &T::FincaTratamiento);
    a.Columna(t, &T::TecnicoTratamiento);
    a.Columna(t, &T::AplicadorTratamiento);
    a.Columna(t, &T::Producto1Tratamiento);
    a.Columna(t, &T::Producto2Tratamiento);
    a.Columna(t, &T::Producto3Tratamiento);
    a.Columna(t, &T::Producto4Tratamiento);
    a.Columna(t, &T::Producto5Tratamiento);
    a.Columna(t, &T::Producto6Tratamiento);
    a.Columna(t, &T::AlternativasTratamiento);
    a.Columna(t, &T::PlagaTratamiento);
    a.Columna(t, &T::MaquinariaTratamiento);
    a.Columna(t, &T::ObservacionesTratamiento);
    a.Columna(t, &T::CultivoTratamiento);
    a.Columna(t, &T::EficaciaTratamiento);
    a.Columna(t, &T::DistanciaTratamiento);
    a.Columna(t, &T::Unidad1Tratamiento);
    a.Columna(t, &T::Unidad2Tratamiento);
    a.Columna(t, &T::Unidad3Tratamiento);
    a.Columna(t, &T::Unidad4Tratamiento);
    a.Columna(t, &T::Unidad5Tratamiento);
    a.Columna(t, &T::Unidad6Tratamiento);
    a.Columna(t, &T::UnidadDosis1Tratamiento);
    a.Columna(t, &T::UnidadDosis2Tratamiento);
    a.Columna(t, &T::UnidadDosis3Tratamiento);
    a.Columna(t, &T::UnidadDosis4Tratamiento);
    a.Columna(t, &T::UnidadDosis5Tratamiento);
    a.Columna(t, &T::UnidadDosis6Tratamiento);
    a.Columna(t, &T::JustificacionTratamiento);
    a.Columna(t, &T::ClimaTratamiento);
    a.Columna(t, &T::Fauna1Tratamiento);
    a.Columna(t, &T::Fauna2Tratamiento);
    a.Columna(t, &T::BloquearPrecioTratamiento);
    a.Columna(t, &T::Precio1Tratamiento);
    a.Columna(t, &T::Precio2Tratamiento);
    a.Columna(t, &T::Precio3Tratamiento);
    a.Columna(t, &T::Precio4Tratamiento);
    a.Columna(t, &T::Precio5Tratamiento);
    a.Columna(t, &T::Precio6Tratamiento);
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
