#include "core/ficheros/destinatarios_productos.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsDestinatarios(A& a, Modelo& m)
{
    auto& t = m.Destinatarios;
    a.Cuenta(t);
    a.Columnas(t,
               &Destinatario::NombreDestinatario,
               &Destinatario::CifDestinatario,
               &Destinatario::AdministradorDestinatario,
               &Destinatario::IdentificacionDestinatario,
               &Destinatario::DireccionDestinatario,
               &Destinatario::CodigoPostalDestinatario,
               &Destinatario::PoblacionDestinatario,
               &Destinatario::ProvinciaDestinatario,
               &Destinatario::Tlf1Destinatario,
               &Destinatario::Tlf2Destinatario,
               &Destinatario::CorreoDestinatario,
               &Destinatario::WebDestinatario,
               &Destinatario::GrupoDestinatario,
               &Destinatario::ObservacionesDestinatario,
               &Destinatario::TipoCarnetDestinatario);
}

// The numeric columns come first, then the texts; the order is the file's
// own, not that of the editor.
template <class A>
void ItemsFitosanitarios(A& a, Modelo& m)
{
    auto& t = m.Fitosanitarios;
    a.Cuenta(t);
    a.Columnas(t,
               &Fitosanitario::DosisFitosanitario,
               &Fitosanitario::PlazoSeguridadFitosanitario,
               &Fitosanitario::PrecioFitosanitario,
               &Fitosanitario::EstadoFitosanitario,
               &Fitosanitario::DosisHectareaFitosanitario,
               &Fitosanitario::NombreComercialFitosanitario,
               &Fitosanitario::FormuladoFitosanitario,
               &Fitosanitario::RegistroFitosanitario,
               &Fitosanitario::FichaFitosanitario,
               &Fitosanitario::EnvaseFitosanitario,
               &Fitosanitario::LmrFitosanitario,
               &Fitosanitario::AplicacionFitosanitario,
               &Fitosanitario::PeligrosidadFitosanitario,
               &Fitosanitario::TitularFitosanitario,
               &Fitosanitario::UnidadDosisFitosanitario,
               &Fitosanitario::CultivoFitosanitario,
               &Fitosanitario::PlagaFitosanitario,
               &Fitosanitario::UnidadEnvaseFitosanitario,
               &Fitosanitario::CategoriaFitosanitario,
               &Fitosanitario::ObservacionesFitosanitario);
}

template <class A>
void ItemsFertilizantes(A& a, Modelo& m)
{
    auto& t = m.Fertilizantes;
    a.Cuenta(t);
    a.Columnas(t,
               &Fertilizante::EstadoFertilizante,
               &Fertilizante::SolubilidadFertilizante,
               &Fertilizante::TipoFertilizante,
               &Fertilizante::FertirrigacionFertilizante,
               &Fertilizante::VoleoFertilizante,
               &Fertilizante::EnmiendaFertilizante,
               &Fertilizante::FoliarFertilizante,
               &Fertilizante::NitrogenoFertilizante,
               &Fertilizante::FosforoFertilizante,
               &Fertilizante::PotasaFertilizante,
               &Fertilizante::AzufreFertilizante,
               &Fertilizante::CalcioFertilizante,
               &Fertilizante::MagnesioFertilizante,
               &Fertilizante::PrecioFertilizante,
               &Fertilizante::RegistroFertilizante,
               &Fertilizante::NombreComercialFertilizante,
               &Fertilizante::NombreGenericoFertilizante,
               &Fertilizante::OtrosElementosFertilizante,
               &Fertilizante::UnidadEnvaseFertilizante,
               &Fertilizante::CategoriaFertilizante,
               &Fertilizante::ObservacionesFertilizante);
}

} // namespace

LABRANTIS_FICHERO(Destinatarios, RutaFicheroPrograma(m, QStringLiteral("Destinatarios .Ges")), ItemsDestinatarios)
LABRANTIS_FICHERO(Fitosanitarios, RutaFicheroPrograma(m, QStringLiteral("Fitosanitarios .Ges")), ItemsFitosanitarios)
// The program-folder master of fertiliser products, not the campaign file of
// fertiliser applications that shares the word.
LABRANTIS_FICHERO(Fertilizantes, RutaFicheroPrograma(m, QStringLiteral("Fertilizantes .Ges")), ItemsFertilizantes)
