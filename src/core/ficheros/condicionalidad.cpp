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
    a.Columna(t, &Plantacion::FechaPlantacion);
    a.Columna(t, &Plantacion::PorParcelaPlantacion);
    a.Columna(t, &Plantacion::CostePlantacion);
    a.Columna(t, &Plantacion::SuperficiePlantacion);
    a.Columna(t, &Plantacion::PlantonesPlantacion);
    a.Columna(t, &Plantacion::SemillaPlantacion);
    a.Columna(t, &Plantacion::PatronSemillaPlantacion);
    a.Columna(t, &Plantacion::PatronClonadoPlantacion);
    a.Columna(t, &Plantacion::OmgSiPlantacion);
    a.Columna(t, &Plantacion::OmgNoPlantacion);
    a.Columna(t, &Plantacion::TratadaSiPlantacion);
    a.Columna(t, &Plantacion::TratadaNoPlantacion);
    a.Columna(t, &Plantacion::FincaPlantacion);
    a.Columna(t, &Plantacion::ViveroPlantacion);
    a.Columna(t, &Plantacion::LotePlantacion);
    a.Columna(t, &Plantacion::CultivoPlantacion);
    a.Columna(t, &Plantacion::VariedadPlantacion);
    a.Columna(t, &Plantacion::AlbaranPlantacion);
    a.Columna(t, &Plantacion::MarcoPlantacion);
    a.Columna(t, &Plantacion::ObservacionesPlantacion);
    a.Columna(t, &Plantacion::ProductoSemillaPlantacion);
    a.Columna(t, &Plantacion::GrupoViveroPlantacion);
}

template <class A>
void ItemsMantenimientos(A& a, Modelo& m)
{
    auto& t = m.Mantenimientos;
    a.Cuenta(t);
    a.Columna(t, &Mantenimiento::FechaMantenimiento);
    a.Columna(t, &Mantenimiento::InstalacionMantenimiento);
    a.Columna(t, &Mantenimiento::TipoMantenimiento);
    a.Columna(t, &Mantenimiento::ProductosMantenimiento);
    a.Columna(t, &Mantenimiento::PersonaMantenimiento);
    a.Columna(t, &Mantenimiento::ObservacionesMantenimiento);
    a.Columna(t, &Mantenimiento::GrupoPersonaMantenimiento);
}

template <class A>
void ItemsDesinfecciones(A& a, Modelo& m)
{
    auto& t = m.Desinfecciones;
    a.Cuenta(t);
    a.Columna(t, &Desinfeccion::FechaDesinfeccion);
    a.Columna(t, &Desinfeccion::TipoDesinfeccion);
    a.Columna(t, &Desinfeccion::NombreDesinfeccion);
    a.Columna(t, &Desinfeccion::CaracteristicasDesinfeccion);
    a.Columna(t, &Desinfeccion::ProductosDesinfeccion);
    a.Columna(t, &Desinfeccion::DosisDesinfeccion);
    a.Columna(t, &Desinfeccion::PersonaDesinfeccion);
    a.Columna(t, &Desinfeccion::ObservacionesDesinfeccion);
    a.Columna(t, &Desinfeccion::GrupoPersonaDesinfeccion);
}

template <class A>
void ItemsEstructurales(A& a, Modelo& m)
{
    auto& t = m.Estructurales;
    a.Cuenta(t);
    a.Columna(t, &Estructural::FechaEstructural);
    a.Columna(t, &Estructural::PorParcelaEstructural);
    a.Columna(t, &Estructural::CosteEstructural);
    // The element's name stands before its place in this file.
    a.Columna(t, &Estructural::ActuacionEstructural);
    a.Columna(t, &Estructural::NombreEstructural);
    a.Columna(t, &Estructural::FincaEstructural);
    a.Columna(t, &Estructural::MotivoEstructural);
    a.Columna(t, &Estructural::MetodoEstructural);
    a.Columna(t, &Estructural::FichaEstructural);
    a.Columna(t, &Estructural::CultivoEstructural);
    a.Columna(t, &Estructural::ObservacionesEstructural);
}

template <class A>
void ItemsRastrojos(A& a, Modelo& m)
{
    auto& t = m.Rastrojos;
    a.Cuenta(t);
    a.Columna(t, &Rastrojo::FechaRastrojo);
    a.Columna(t, &Rastrojo::PorParcelaRastrojo);
    a.Columna(t, &Rastrojo::CosteRastrojo);
    a.Columna(t, &Rastrojo::ElementoRastrojo);
    a.Columna(t, &Rastrojo::FincaRastrojo);
    a.Columna(t, &Rastrojo::TratamientoRastrojo);
    a.Columna(t, &Rastrojo::FichaRastrojo);
    a.Columna(t, &Rastrojo::CultivoRastrojo);
    a.Columna(t, &Rastrojo::ObservacionesRastrojo);
}

template <class A>
void ItemsResiduos(A& a, Modelo& m)
{
    auto& t = m.Residuos;
    a.Cuenta(t);
    a.Columna(t, &Residuo::FechaResiduo);
    a.Columna(t, &Residuo::TipoResiduo);
    a.Columna(t, &Residuo::EmpresaResiduo);
    a.Columna(t, &Residuo::FichaResiduo);
    a.Columna(t, &Residuo::ObservacionesResiduo);
    a.Columna(t, &Residuo::GrupoEmpresaResiduo);
}

template <class A>
void ItemsActuaciones(A& a, Modelo& m)
{
    auto& t = m.Actuaciones;
    a.Cuenta(t);
    a.Columna(t, &Actuacion::FechaActuacion);
    a.Columna(t, &Actuacion::PorParcelaActuacion);
    a.Columna(t, &Actuacion::FincaActuacion);
    a.Columna(t, &Actuacion::TipoActuacion);
    a.Columna(t, &Actuacion::CultivoActuacion);
}

} // namespace

LABRANTIS_FICHERO(Plantaciones, RutaFicheroCampaña(m, QStringLiteral("Plantacion ")), ItemsPlantaciones)
LABRANTIS_FICHERO(Mantenimientos, RutaFicheroCampaña(m, QStringLiteral("Mantenimiento ")), ItemsMantenimientos)
LABRANTIS_FICHERO(Desinfecciones, RutaFicheroCampaña(m, QStringLiteral("Desinfeccion ")), ItemsDesinfecciones)
LABRANTIS_FICHERO(Estructurales, RutaFicheroCampaña(m, QStringLiteral("Estructurales ")), ItemsEstructurales)
LABRANTIS_FICHERO(Rastrojos, RutaFicheroCampaña(m, QStringLiteral("Rastrojos ")), ItemsRastrojos)
LABRANTIS_FICHERO(Residuos, RutaFicheroCampaña(m, QStringLiteral("Residuos ")), ItemsResiduos)
LABRANTIS_FICHERO(Actuaciones, RutaFicheroCampaña(m, QStringLiteral("Actuaciones ")), ItemsActuaciones)
