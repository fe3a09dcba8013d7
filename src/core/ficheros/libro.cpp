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
    a.Columnas(t,
               &Apunte::FechaApunte,
               &Apunte::PrecioApunte,
               &Apunte::CantidadApunte,
               &Apunte::IvaApunte,
               &Apunte::GastoApunte,
               &Apunte::TransferenciaApunte,
               &Apunte::PendienteApunte,
               &Apunte::ImporteTransferenciaApunte,
               &Apunte::SentidoTransferenciaApunte,
               &Apunte::CampañaApunte,
               &Apunte::NumeroApunte,
               &Apunte::GeneralApunte,
               &Apunte::OpcionParcelaApunte,
               &Apunte::Valor16Apunte,
               &Apunte::Valor17Apunte,
               &Apunte::Valor18Apunte,
               &Apunte::AgregadoAlmacenApunte,
               &Apunte::TotalApunte,
               &Apunte::FincaApunte,
               &Apunte::DestinatarioApunte,
               &Apunte::CategoriaApunte,
               &Apunte::SubcategoriaApunte,
               &Apunte::AnotacionesApunte,
               &Apunte::CuentaOrigenApunte,
               &Apunte::CuentaFinalApunte,
               &Apunte::FormaPagoApunte,
               &Apunte::CultivoApunte,
               &Apunte::LoteApunte,
               &Apunte::AlbaranApunte,
               &Apunte::FicheroApunte,
               &Apunte::VencimientoApunte,
               &Apunte::DiasApunte,
               &Apunte::AutomaticoApunte,
               &Apunte::FacturaApunte);
}

} // namespace

LABRANTIS_FICHERO(Apuntes, RutaFicheroExplotacion(m, QStringLiteral("GI ")), ItemsApuntes)
