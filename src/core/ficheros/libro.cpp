#include "core/ficheros/libro.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsApuntes(A& a, Modelo& m)
{
    auto& t = m.Apuntes;
    a.Cuenta(t);
    // The account position sits between the count and the columns, so an
    // empty book still keeps it.
    a.item(m.IndiceCuentaOrigen);
    a.Columna(t, &Apunte::FechaApunte);
    a.Columna(t, &Apunte::PrecioApunte);
    a.Columna(t, &Apunte::CantidadApunte);
    a.Columna(t, &Apunte::IvaApunte);
    a.Columna(t, &Apunte::GastoApunte);
    a.Columna(t, &Apunte::TransferenciaApunte);
    a.Columna(t, &Apunte::PendienteApunte);
    a.Columna(t, &Apunte::ImporteTransferenciaApunte);
    a.Columna(t, &Apunte::SentidoTransferenciaApunte);
    a.Columna(t, &Apunte::CampañaApunte);
    a.Columna(t, &Apunte::NumeroApunte);
    a.Columna(t, &Apunte::GeneralApunte);
    a.Columna(t, &Apunte::OpcionParcelaApunte);
    a.Columna(t, &Apunte::Valor16Apunte);
    a.Columna(t, &Apunte::Valor17Apunte);
    a.Columna(t, &Apunte::Valor18Apunte);
    a.Columna(t, &Apunte::AgregadoAlmacenApunte);
    a.Columna(t, &Apunte::TotalApunte);
    a.Columna(t, &Apunte::FincaApunte);
    a.Columna(t, &Apunte::DestinatarioApunte);
    a.Columna(t, &Apunte::CategoriaApunte);
    a.Columna(t, &Apunte::SubcategoriaApunte);
    a.Columna(t, &Apunte::AnotacionesApunte);
    a.Columna(t, &Apunte::CuentaOrigenApunte);
    a.Columna(t, &Apunte::CuentaFinalApunte);
    a.Columna(t, &Apunte::FormaPagoApunte);
    a.Columna(t, &Apunte::CultivoApunte);
    a.Columna(t, &Apunte::LoteApunte);
    a.Columna(t, &Apunte::AlbaranApunte);
    a.Columna(t, &Apunte::FicheroApunte);
    a.Columna(t, &Apunte::VencimientoApunte);
    a.Columna(t, &Apunte::DiasApunte);
    a.Columna(t, &Apunte::AutomaticoApunte);
    a.Columna(t, &Apunte::FacturaApunte);
}

} // namespace

LABRANTIS_FICHERO(Apuntes, RutaFicheroExplotacion(m, QStringLiteral("GI ")), ItemsApuntes)
