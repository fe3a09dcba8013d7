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
    a.Columna(t, &F::DescontadoAbonado);
    a.Columna(t, &F::FechaAbonado);
    a.Columna(t, &F::Cantidad1Abonado);
    a.Columna(t, &F::Cantidad2Abonado);
    a.Columna(t, &F::Cantidad3Abonado);
    a.Columna(t, &F::Cantidad4Abonado);
    a.Columna(t, &F::CosteAbonado);
    a.Columna(t, &F::PorParcelaAbonado);
    a.Columna(t, &F::SemanaParcelaAbonado);
    a.Columna(t, &F::SemanaFincaAbonado);
    PorHuecos(a, t, &F::CantidadAbonado);
    a.Columna(t, &F::FincaAbonado);
    a.Columna(t, &F::CultivoAbonado);
    a.Columna(t, &F::Producto1Abonado);
    a.Columna(t, &F::Producto2Abonado);
    a.Columna(t, &F::Producto3Abonado);
    a.Columna(t, &F::Producto4Abonado);
    a.Columna(t, &F::ObservacionesAbonado);
    PorHuecos(a, t, &F::ProductoAbonado);
    a.Columna(t, &F::BloquearPrecioAbonado);
}

template <class A>
void ItemsCosechas(A& a, Modelo& m)
{
    auto& t = m.Cosechas;
    using C = Cosecha;
    a.Cuenta(t);
    a.Columna(t, &C::FechaCosecha);
    a.Columna(t, &C::CantidadCosecha);
    a.Columna(t, &C::PrecioCosecha);
    a.Columna(t, &C::AñadidoAlmacenCosecha);
    a.Columna(t, &C::PorParcelaCosecha);
    a.Columna(t, &C::CosteCosecha);
    a.Columna(t, &C::FincaCosecha);
    a.Columna(t, &C::ReceptorCosecha);
    a.Columna(t, &C::ProductoCosecha);
    a.Columna(t, &C::UnidadesCosecha);
    a.Columna(t, &C::CalidadCosecha);
    a.Columna(t, &C::ObservacionesCosecha);
    a.Columna(t, &C::CultivoCosecha);
    a.Columna(t, &C::LoteCosecha);
    a.Columna(t, &C::AlbaranCosecha);
    a.Columna(t, &C::GrupoReceptorCosecha);
}

} // namespace

LABRANTIS_FICHERO(Abonados, RutaFicheroCampaña(m, QStringLiteral("Fertilizantes ")), ItemsAbonados)
LABRANTIS_FICHERO(Cosechas, RutaFicheroCampaña(m, QStringLiteral("Cosecha ")), ItemsCosechas)
