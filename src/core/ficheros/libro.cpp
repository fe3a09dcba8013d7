#include "core/ficheros/libro.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsApuntes(A& a, Modelo& m)
{
    auto& t = m.Apuntes;
    // A new entry an open editor holds at the end of the book is no entry
    // yet: it reaches the file once accepted, so that a run that ends
    // meanwhile leaves no blank entry in the book.
    if constexpr (A::Leyendo)
        a.Cuenta(t);
    else
        a.Cuenta(t, t.Num() - ApuntesSinAceptar(m));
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

int ApuntesSinAceptar(const Modelo& m)
{
    const EstadoEdicion& ed = m.EdicionApunte;
    if (ed.Nuevo != -1 && ed.Copiando != -1)
        return 0;
    return qBound(0, m.ApuntesPorAceptar, m.Apuntes.Num());
}

LABRANTIS_FICHERO(Apuntes, RutaFicheroExplotacion(m, QStringLiteral("GI ")), ItemsApuntes)
