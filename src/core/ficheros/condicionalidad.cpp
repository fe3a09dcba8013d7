#include "core/ficheros/condicionalidad.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsPlantaciones(A& a, Modelo& m)
{
    auto& t = m.Plantaciones;
    a.Cuenta(t);
    a.Columnas(t,
               &Plantacion::FechaPlantacion,
               &Plantacion::PorParcelaPlantacion,
               &Plantacion::CostePlantacion,
               &Plantacion::SuperficiePlantacion,
               &Plantacion::PlantonesPlantacion,
               &Plantacion::SemillaPlantacion,
               &Plantacion::PatronSemillaPlantacion,
               &Plantacion::PatronClonadoPlantacion,
               &Plantacion::OmgSiPlantacion,
               &Plantacion::OmgNoPlantacion,
               &Plantacion::TratadaSiPlantacion,
               &Plantacion::TratadaNoPlantacion,
               &Plantacion::FincaPlantacion,
               &Plantacion::ViveroPlantacion,
               &Plantacion::LotePlantacion,
               &Plantacion::CultivoPlantacion,
               &Plantacion::VariedadPlantacion,
               &Plantacion::AlbaranPlantacion,
               &Plantacion::MarcoPlantacion,
               &Plantacion::ObservacionesPlantacion,
               &Plantacion::ProductoSemillaPlantacion,
               &Plantacion::GrupoViveroPlantacion);
}

template <class A>
void ItemsMantenimientos(A& a, Modelo& m)
{
    auto& t = m.Mantenimientos;
    a.Cuenta(t);
    a.Columnas(t,
               &Mantenimiento::FechaMantenimiento,
               &Mantenimiento::InstalacionMantenimiento,
               &Mantenimiento::TipoMantenimiento,
               &Mantenimiento::ProductosMantenimiento,
               &Mantenimiento::PersonaMantenimiento,
               &Mantenimiento::ObservacionesMantenimiento,
               &Mantenimiento::GrupoPersonaMantenimiento);
}

template <class A>
void ItemsDesinfecciones(A& a, Modelo& m)
{
    auto& t = m.Desinfecciones;
    a.Cuenta(t);
    a.Columnas(t,
               &Desinfeccion::FechaDesinfeccion,
               &Desinfeccion::TipoDesinfeccion,
               &Desinfeccion::NombreDesinfeccion,
               &Desinfeccion::CaracteristicasDesinfeccion,
               &Desinfeccion::ProductosDesinfeccion,
               &Desinfeccion::DosisDesinfeccion,
               &Desinfeccion::PersonaDesinfeccion,
               &Desinfeccion::ObservacionesDesinfeccion,
               &Desinfeccion::GrupoPersonaDesinfeccion);
}

template <class A>
void ItemsEstructurales(A& a, Modelo& m)
{
    auto& t = m.Estructurales;
    a.Cuenta(t);
    a.Columnas(t,
               &Estructural::FechaEstructural,
               &Estructural::PorParcelaEstructural,
               &Estructural::CosteEstructural);
    // The element's name stands before its place in this file.
    a.Columnas(t,
               &Estructural::ActuacionEstructural,
               &Estructural::NombreEstructural,
               &Estructural::FincaEstructural,
               &Estructural::MotivoEstructural,
               &Estructural::MetodoEstructural,
               &Estructural::FichaEstructural,
               &Estructural::CultivoEstructural,
               &Estructural::ObservacionesEstructural);
}

template <class A>
void ItemsRastrojos(A& a, Modelo& m)
{
    auto& t = m.Rastrojos;
    a.Cuenta(t);
    a.Columnas(t,
               &Rastrojo::FechaRastrojo,
               &Rastrojo::PorParcelaRastrojo,
               &Rastrojo::CosteRastrojo,
               &Rastrojo::ElementoRastrojo,
               &Rastrojo::FincaRastrojo,
               &Rastrojo::TratamientoRastrojo,
               &Rastrojo::FichaRastrojo,
               &Rastrojo::CultivoRastrojo,
               &Rastrojo::ObservacionesRastrojo);
}

template <class A>
void ItemsResiduos(A& a, Modelo& m)
{
    auto& t = m.Residuos;
    a.Cuenta(t);
    a.Columnas(t,
               &Residuo::FechaResiduo,
               &Residuo::TipoResiduo,
               &Residuo::EmpresaResiduo,
               &Residuo::FichaResiduo,
               &Residuo::ObservacionesResiduo,
               &Residuo::GrupoEmpresaResiduo);
}

template <class A>
void ItemsActuaciones(A& a, Modelo& m)
{
    auto& t = m.Actuaciones;
    a.Cuenta(t);
    a.Columnas(t,
               &Actuacion::FechaActuacion,
               &Actuacion::PorParcelaActuacion,
               &Actuacion::FincaActuacion,
               &Actuacion::TipoActuacion,
               &Actuacion::CultivoActuacion);
}

} // namespace

LABRANTIS_FICHERO(Plantaciones, RutaFicheroCampaña(m, QStringLiteral("Plantacion ")), ItemsPlantaciones)
LABRANTIS_FICHERO(Mantenimientos, RutaFicheroCampaña(m, QStringLiteral("Mantenimiento ")), ItemsMantenimientos)
LABRANTIS_FICHERO(Desinfecciones, RutaFicheroCampaña(m, QStringLiteral("Desinfeccion ")), ItemsDesinfecciones)
LABRANTIS_FICHERO(Estructurales, RutaFicheroCampaña(m, QStringLiteral("Estructurales ")), ItemsEstructurales)
LABRANTIS_FICHERO(Rastrojos, RutaFicheroCampaña(m, QStringLiteral("Rastrojos ")), ItemsRastrojos)
LABRANTIS_FICHERO(Residuos, RutaFicheroCampaña(m, QStringLiteral("Residuos ")), ItemsResiduos)
LABRANTIS_FICHERO(Actuaciones, RutaFicheroCampaña(m, QStringLiteral("Actuaciones ")), ItemsActuaciones)
