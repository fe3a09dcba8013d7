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
    a.Columna(t, &Asesor::TipoAsesor);
    a.Columna(t, &Asesor::TipoTratadorAsesor);
    // The four certification flags are stored row by row, not column by column.
    a.Filas(t, [&](Asesor& r) {
        a.item(r.EcologicaAsesor);
        a.item(r.IntegradaAsesor);
        a.item(r.CertificacionAsesor);
        a.item(r.AtriaAsesor);
    });
    a.Columna(t, &Asesor::NombreAsesor);
    a.Columna(t, &Asesor::NombreTratadorAsesor);
    a.Columna(t, &Asesor::RopoAsesor);
    a.Columna(t, &Asesor::CarnetTratadorAsesor);
    a.Columna(t, &Asesor::TipoCarnetTratadorAsesor);
    a.Columna(t, &Asesor::NombreAsociacionAsesor);
    a.Columna(t, &Asesor::GrupoAsesor);
    a.Columna(t, &Asesor::GrupoTratadorAsesor);
    a.Columna(t, &Asesor::GrupoAsociacionAsesor);
}

template <class A>
void ItemsAmortizaciones(A& a, Modelo& m)
{
    auto& t = m.Amortizaciones;
    a.Cuenta(t);
    a.Columna(t, &Amortizacion::NombreAmortizacion);
    a.Columna(t, &Amortizacion::CultivoAmortizacion);
    a.Columna(t, &Amortizacion::ComentarioAmortizacion);
    a.Columna(t, &Amortizacion::FincaAmortizacion);
    a.Columna(t, &Amortizacion::GeneralAmortizacion);
    a.Columna(t, &Amortizacion::ValorAmortizacion);
    a.Columna(t, &Amortizacion::AñosAmortizacion);
    a.Columna(t, &Amortizacion::InactivaAmortizacion);
    a.Columna(t, &Amortizacion::PeriodoAmortizacion);
    a.Columna(t, &Amortizacion::FechaInicioAmortizacion);
}

} // namespace

LABRANTIS_FICHERO(Asesores, RutaFicheroExplotacion(m, QStringLiteral("Asesores ")), ItemsAsesores)
LABRANTIS_FICHERO(Amortizaciones, RutaFicheroExplotacion(m, QStringLiteral("Amortizaciones ")),
                  ItemsAmortizaciones)
