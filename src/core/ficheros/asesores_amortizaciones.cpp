#include "core/ficheros/asesores_amortizaciones.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsAsesores(A& a, Modelo& m)
{
    auto& t = m.Asesores;
    a.Cuenta(t);
    a.Columnas(t,
               &Asesor::TipoAsesor,
               &Asesor::TipoTratadorAsesor);
    // The four certification flags are stored row by row, not column by column.
    a.Filas(t, [&](Asesor& r) {
        a.item(r.EcologicaAsesor);
        a.item(r.IntegradaAsesor);
        a.item(r.CertificacionAsesor);
        a.item(r.AtriaAsesor);
    });
    a.Columnas(t,
               &Asesor::NombreAsesor,
               &Asesor::NombreTratadorAsesor,
               &Asesor::RopoAsesor,
               &Asesor::CarnetTratadorAsesor,
               &Asesor::TipoCarnetTratadorAsesor,
               &Asesor::NombreAsociacionAsesor,
               &Asesor::GrupoAsesor,
               &Asesor::GrupoTratadorAsesor,
               &Asesor::GrupoAsociacionAsesor);
}

template <class A>
void ItemsAmortizaciones(A& a, Modelo& m)
{
    auto& t = m.Amortizaciones;
    a.Cuenta(t);
    a.Columnas(t,
               &Amortizacion::NombreAmortizacion,
               &Amortizacion::CultivoAmortizacion,
               &Amortizacion::ComentarioAmortizacion,
               &Amortizacion::FincaAmortizacion,
               &Amortizacion::GeneralAmortizacion,
               &Amortizacion::ValorAmortizacion,
               &Amortizacion::AñosAmortizacion,
               &Amortizacion::InactivaAmortizacion,
               &Amortizacion::PeriodoAmortizacion,
               &Amortizacion::FechaInicioAmortizacion);
}

} // namespace

LABRANTIS_FICHERO(Asesores, RutaFicheroExplotacion(m, QStringLiteral("Asesores ")), ItemsAsesores)
LABRANTIS_FICHERO(Amortizaciones, RutaFicheroExplotacion(m, QStringLiteral("Amortizaciones ")),
                  ItemsAmortizaciones)
