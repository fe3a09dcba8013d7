#include "core/ficheros/entradas_cuaderno.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsAnalisis(A& a, Modelo& m)
{
    auto& t = m.Analisis;
    a.Cuenta(t);
    a.Columnas(t,
               &Analisis::FechaAnalisis,
               &Analisis::PorParcelaAnalisis,
               &Analisis::CosteAnalisis,
               &Analisis::BoletinAnalisis,
               &Analisis::LaboratorioAnalisis,
               &Analisis::FincaAnalisis,
               &Analisis::ObjetoAnalisis,
               &Analisis::DestinoAnalisis,
               &Analisis::MateriaAnalisis,
               &Analisis::ConcentracionAnalisis,
               &Analisis::FicheroAnalisis,
               &Analisis::ObservacionesAnalisis,
               &Analisis::CultivoAnalisis,
               &Analisis::GrupoLaboratorioAnalisis);
}

template <class A>
void ItemsRiegos(A& a, Modelo& m)
{
    auto& t = m.Riegos;
    a.Cuenta(t);
    // The place mode rides with the campaign here, right after the count:
    // writing stores the current mode, reading brings it back.
    a.item(m.ModoParcela);
    a.Columnas(t,
               &Riego::FechaRiego,
               &Riego::DosisRiego,
               &Riego::CosteRiego,
               &Riego::PorParcelaRiego,
               &Riego::SemanaParcelaRiego,
               &Riego::SemanaFincaRiego,
               &Riego::FincaRiego,
               &Riego::CultivoRiego,
               &Riego::ModalidadRiego,
               &Riego::ObservacionesRiego);
}

template <class A>
void ItemsLabores(A& a, Modelo& m)
{
    auto& t = m.Labores;
    a.Cuenta(t);
    a.Columnas(t,
               &Labor::FechaLabor,
               &Labor::DuracionLabor,
               &Labor::PorParcelaLabor,
               &Labor::CosteLabor);
    // The crop comes after the machine in this file.
    a.Columnas(t,
               &Labor::FincaLabor,
               &Labor::NombreLabor,
               &Labor::MaquinariaLabor,
               &Labor::CultivoLabor,
               &Labor::ObservacionesLabor);
}

template <class A>
void ItemsRevisiones(A& a, Modelo& m)
{
    auto& t = m.Revisiones;
    a.Cuenta(t);
    a.Columnas(t,
               &Revision::FechaRevision,
               &Revision::CosteRevision,
               &Revision::MaquinariaRevision,
               &Revision::EmpresaRevision,
               &Revision::AlbaranRevision,
               &Revision::EstadoRevision,
               &Revision::ObservacionesRevision,
               &Revision::GrupoEmpresaRevision);
}

template <class A>
void ItemsPartes(A& a, Modelo& m)
{
    auto& t = m.Partes;
    a.Cuenta(t);
    a.Columnas(t,
               &Parte::FechaParte,
               &Parte::HorasNormalParte,
               &Parte::HorasExtraParte,
               &Parte::HorasMaquinariaParte,
               &Parte::CosteManoObraParte,
               &Parte::CosteMaquinariaParte,
               &Parte::PorParcelaParte,
               &Parte::FincaParte,
               &Parte::CultivoParte,
               &Parte::TrabajadorParte,
               &Parte::GrupoOperacionesParte,
               &Parte::OperacionParte,
               &Parte::MaquinariaParte,
               &Parte::ObservacionesParte);
}

} // namespace

LABRANTIS_FICHERO(Analisis, RutaFicheroCampaña(m, QStringLiteral("Analisis ")), ItemsAnalisis)
LABRANTIS_FICHERO(Riegos, RutaFicheroCampaña(m, QStringLiteral("Riego ")), ItemsRiegos)
LABRANTIS_FICHERO(Labores, RutaFicheroCampaña(m, QStringLiteral("Labores ")), ItemsLabores)
LABRANTIS_FICHERO(Revisiones, RutaFicheroCampaña(m, QStringLiteral("Revision ")), ItemsRevisiones)
LABRANTIS_FICHERO(Partes, RutaFicheroCampaña(m, QStringLiteral("Partes ")), ItemsPartes)
