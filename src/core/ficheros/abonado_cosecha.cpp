#include "core/ficheros/abonado_cosecha.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The product slots are stored slot by slot: slot 1 of every row, then slot 2
// of every row, up to slot 10, used or not.
template <class A, class M>
void PorHuecos(A& a, Tabla<Abonado>& t, M Abonado::*columna)
{
    for (size_t k = 1; k <= size_t(Abonado::MaxProductos); ++k)
        a.Filas(t, [&](Abonado& r) { a.item((r.*columna)[k]); });
}

template <class A>
void ItemsAbonados(A& a, Modelo& m)
{
    auto& t = m.Abonados;
    using F = Abonado;
    a.Cuenta(t);
    a.Columnas(t,
               &F::DescontadoAbonado,
               &F::FechaAbonado,
               &F::Cantidad1Abonado,
               &F::Cantidad2Abonado,
               &F::Cantidad3Abonado,
               &F::Cantidad4Abonado,
               &F::CosteAbonado,
               &F::PorParcelaAbonado,
               &F::SemanaParcelaAbonado,
               &F::SemanaFincaAbonado);
    PorHuecos(a, t, &F::CantidadAbonado);
    a.Columnas(t,
               &F::FincaAbonado,
               &F::CultivoAbonado,
               &F::Producto1Abonado,
               &F::Producto2Abonado,
               &F::Producto3Abonado,
               &F::Producto4Abonado,
               &F::ObservacionesAbonado);
    PorHuecos(a, t, &F::ProductoAbonado);
    a.Columna(t, &F::BloquearPrecioAbonado);
}

template <class A>
void ItemsCosechas(A& a, Modelo& m)
{
    auto& t = m.Cosechas;
    using C = Cosecha;
    a.Cuenta(t);
    a.Columnas(t,
               &C::FechaCosecha,
               &C::CantidadCosecha,
               &C::PrecioCosecha,
               &C::AñadidoAlmacenCosecha,
               &C::PorParcelaCosecha,
               &C::CosteCosecha,
               &C::FincaCosecha,
               &C::ReceptorCosecha,
               &C::ProductoCosecha,
               &C::UnidadesCosecha,
               &C::CalidadCosecha,
               &C::ObservacionesCosecha,
               &C::CultivoCosecha,
               &C::LoteCosecha,
               &C::AlbaranCosecha,
               &C::GrupoReceptorCosecha);
}

} // namespace

LABRANTIS_FICHERO(Abonados, RutaFicheroCampaña(m, QStringLiteral("Fertilizantes ")), ItemsAbonados)
LABRANTIS_FICHERO(Cosechas, RutaFicheroCampaña(m, QStringLiteral("Cosecha ")), ItemsCosechas)
