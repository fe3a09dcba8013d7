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
    a.Columna(t, &Analisis::FechaAnalisis);
    a.Columna(t, &Analisis::PorParcelaAnalisis);
    a.Columna(t, &Analisis::CosteAnalisis);
    a.Columna(t, &Analisis::BoletinAnalisis);
    a.Columna(t, &Analisis::LaboratorioAnalisis);
    a.Columna(t, &Analisis::FincaAnalisis);
    a.Columna(t, &Analisis::ObjetoAnalisis);
    a.Columna(t, &Analisis::DestinoAnalisis);
    a.Columna(t, &Analisis::MateriaAnalisis);
    a.Columna(t, &Analisis::ConcentracionAnalisis);
    a.Columna(t, &Analisis::FicheroAnalisis);
    a.Columna(t, &Analisis::ObservacionesAnalisis);
    a.Columna(t, &Analisis::CultivoAnalisis);
    a.Columna(t, &Analisis::GrupoLaboratorioAnalisis);
}

template <class A>
void ItemsRiegos(A& a, Modelo& m)
{
    auto& t = m.Riegos;
    a.Cuenta(t);
    // The place mode rides with the campaign here, right after the count:
    // writing stores the current mode, reading brings it back.
    a.item(m.ModoParcela);
    a.Columna(t, &Riego::FechaRiego);
    a.Columna(t, &Riego::DosisRiego);
    a.Columna(t, &Riego::CosteRiego);
    a.Columna(t, &Riego::PorParcelaRiego);
    a.Columna(t, &Riego::SemanaParcelaRiego);
    a.Columna(t, &Riego::SemanaFincaRiego);
    a.Columna(t, &Riego::FincaRiego);
    a.Columna(t, &Riego::CultivoRiego);
    a.Columna(t, &Riego::ModalidadRiego);
    a.Columna(t, &Riego::ObservacionesRiego);
}

template <class A>
void ItemsLabores(A& a, Modelo& m)
{
    auto& t = m.Labores;
    a.Cuenta(t);
    a.Columna(t, &Labor::FechaLabor);
    a.Columna(t, &Labor::DuracionLabor);
    a.Columna(t, &Labor::PorParcelaLabor);
    a.Columna(t, &Labor::CosteLabor);
    // The crop comes after the machine in this file.
    a.Columna(t, &Labor::FincaLabor);
    a.Columna(t, &Labor::NombreLabor);
    a.Columna(t, &Labor::MaquinariaLabor);
    a.Columna(t, &Labor::CultivoLabor);
    a.Columna(t, &Labor::ObservacionesLabor);
}

template <class A>
void ItemsRevisiones(A& a, Modelo& m)
{
    auto& t = m.Revisiones;
    a.Cuenta(t);
    a.Columna(t, &Revision::FechaRevision);
    a.Columna(t, &Revision::CosteRevision);
    a.Columna(t, &Revision::MaquinariaRevision);
    a.Columna(t, &Revision::EmpresaRevision);
    a.Columna(t, &Revision::AlbaranRevision);
    a.Columna(t, &Revision::EstadoRevision);
    a.Columna(t, &Revision::ObservacionesRevision);
    a.Columna(t, &Revision::GrupoEmpresaRevision);
}

template <class A>
void ItemsPartes(A& a, Modelo& m)
{
    auto& t = m.Partes;
    a.Cuenta(t);
    a.Columna(t, &Parte::FechaParte);
    a.Columna(t, &Parte::HorasNormalParte);
    a.Columna(t, &Parte::HorasExtraParte);
    a.Columna(t, &Parte::HorasMaquinariaParte);
    a.Columna(t, &Parte::CosteManoObraParte);
    a.Columna(t, &Parte::CosteMaquinariaParte);
    a.Columna(t, &Parte::PorParcelaParte);
    a.Columna(t, &Parte::FincaParte);
    a.Columna(t, &Parte::CultivoParte);
    a.Columna(t, &Parte::TrabajadorParte);
    a.Columna(t, &Parte::GrupoOperacionesParte);
    a.Columna(t, &Parte::OperacionParte);
    a.Columna(t, &Parte::MaquinariaParte);
    a.Columna(t, &Parte::ObservacionesParte);
}

} // namespace

LABRANTIS_FICHERO(Analisis, RutaFicheroCampaña(m, QStringLiteral("Analisis ")), ItemsAnalisis)
LABRANTIS_FICHERO(Riegos, RutaFicheroCampaña(m, QStringLiteral("Riego ")), ItemsRiegos)
LABRANTIS_FICHERO(Labores, RutaFicheroCampaña(m, QStringLiteral("Labores ")), ItemsLabores)
LABRANTIS_FICHERO(Revisiones, RutaFicheroCampaña(m, QStringLiteral("Revision ")), ItemsRevisiones)
LABRANTIS_FICHERO(Partes, RutaFicheroCampaña(m, QStringLiteral("Partes ")), ItemsPartes)
