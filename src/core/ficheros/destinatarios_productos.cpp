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
    a.Columna(t, &Destinatario::NombreDestinatario);
    a.Columna(t, &Destinatario::CifDestinatario);
    a.Columna(t, &Destinatario::AdministradorDestinatario);
    a.Columna(t, &Destinatario::IdentificacionDestinatario);
    a.Columna(t, &Destinatario::DireccionDestinatario);
    a.Columna(t, &Destinatario::CodigoPostalDestinatario);
    a.Columna(t, &Destinatario::PoblacionDestinatario);
    a.Columna(t, &Destinatario::ProvinciaDestinatario);
    a.Columna(t, &Destinatario::Tlf1Destinatario);
    a.Columna(t, &Destinatario::Tlf2Destinatario);
    a.Columna(t, &Destinatario::CorreoDestinatario);
    a.Columna(t, &Destinatario::WebDestinatario);
    a.Columna(t, &Destinatario::GrupoDestinatario);
    a.Columna(t, &Destinatario::ObservacionesDestinatario);
    a.Columna(t, &Destinatario::TipoCarnetDestinatario);
}

// The numeric columns come first, then the texts; the order is the file's
// own, not that of the editor.
template <class A>
void ItemsFitosanitarios(A& a, Modelo& m)
{
    auto& t = m.Fitosanitarios;
    a.Cuenta(t);
    a.Columna(t, &Fitosanitario::DosisFitosanitario);
    a.Columna(t, &Fitosanitario::PlazoSeguridadFitosanitario);
    a.Columna(t, &Fitosanitario::PrecioFitosanitario);
    a.Columna(t, &Fitosanitario::EstadoFitosanitario);
    a.Columna(t, &Fitosanitario::DosisHectareaFitosanitario);
    a.Columna(t, &Fitosanitario::NombreComercialFitosanitario);
    a.Columna(t, &Fitosanitario::FormuladoFitosanitario);
    a.Columna(t, &Fitosanitario::RegistroFitosanitario);
    a.Columna(t, &Fitosanitario::FichaFitosanitario);
    a.Columna(t, &Fitosanitario::EnvaseFitosanitario);
    a.Columna(t, &Fitosanitario::LmrFitosanitario);
    a.Columna(t, &Fitosanitario::AplicacionFitosanitario);
    a.Columna(t, &Fitosanitario::PeligrosidadFitosanitario);
    a.Columna(t, &Fitosanitario::TitularFitosanitario);
    a.Columna(t, &Fitosanitario::UnidadDosisFitosanitario);
    a.Columna(t, &Fitosanitario::CultivoFitosanitario);
    a.Columna(t, &Fitosanitario::PlagaFitosanitario);
    a.Columna(t, &Fitosanitario::UnidadEnvaseFitosanitario);
    a.Columna(t, &Fitosanitario::CategoriaFitosanitario);
    a.Columna(t, &Fitosanitario::ObservacionesFitosanitario);
}

template <class A>
void ItemsFertilizantes(A& a, Modelo& m)
{
    auto& t = m.Fertilizantes;
    a.Cuenta(t);
    a.Columna(t, &Fertilizante::EstadoFertilizante);
    a.Columna(t, &Fertilizante::SolubilidadFertilizante);
    a.Columna(t, &Fertilizante::TipoFertilizante);
    a.Columna(t, &Fertilizante::FertirrigacionFertilizante);
    a.Columna(t, &Fertilizante::VoleoFertilizante);
    a.Columna(t, &Fertilizante::EnmiendaFertilizante);
    a.Columna(t, &Fertilizante::FoliarFertilizante);
    a.Columna(t, &Fertilizante::NitrogenoFertilizante);
    a.Columna(t, &Fertilizante::FosforoFertilizante);
    a.Columna(t, &Fertilizante::PotasaFertilizante);
    a.Columna(t, &Fertilizante::AzufreFertilizante);
    a.Columna(t, &Fertilizante::CalcioFertilizante);
    a.Columna(t, &Fertilizante::MagnesioFertilizante);
    a.Columna(t, &Fertilizante::PrecioFertilizante);
    a.Columna(t, &Fertilizante::RegistroFertilizante);
    a.Columna(t, &Fertilizante::NombreComercialFertilizante);
    a.Columna(t, &Fertilizante::NombreGenericoFertilizante);
    a.Columna(t, &Fertilizante::OtrosElementosFertilizante);
    a.Columna(t, &Fertilizante::UnidadEnvaseFertilizante);
    a.Columna(t, &Fertilizante::CategoriaFertilizante);
    a.Columna(t, &Fertilizante::ObservacionesFertilizante);
}

} // namespace

LABRANTIS_FICHERO(Destinatarios, RutaFicheroPrograma(m, QStringLiteral("Destinatarios .Ges")), ItemsDestinatarios)
LABRANTIS_FICHERO(Fitosanitarios, RutaFicheroPrograma(m, QStringLiteral("Fitosanitarios .Ges")), ItemsFitosanitarios)
// The program-folder master of fertiliser products, not the campaign file of
// fertiliser applications that shares the word.
LABRANTIS_FICHERO(Fertilizantes, RutaFicheroPrograma(m, QStringLiteral("Fertilizantes .Ges")), ItemsFertilizantes)
