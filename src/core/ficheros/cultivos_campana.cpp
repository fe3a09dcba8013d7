#include "core/ficheros/cultivos_campana.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// Plot counts are kept within what a crop can hold (none beyond the 100th
// crop); the surplus is read into the spare element 0 and dropped, so the
// items after it stay in place.
template <class A>
void SubcuentaParcelas(A& a, Tabla<CultivoCampaña>& t)
{
    a.Filas(t, [&](CultivoCampaña& r, int i) {
        a.Subcuenta(r.NumParcelasCultivoCampaña, CultivoCampaña::CapacidadParcelas(i));
    });
}

template <class A, class M>
void ParcelasDeCadaCultivo(A& a, Tabla<CultivoCampaña>& t, M ParcelaCultivoCampaña::*campo)
{
    a.Filas(t, [&](CultivoCampaña& r) {
        a.Subfilas(r.NumParcelasCultivoCampaña, [&](int j) { a.item(r.ParcelasCultivoCampaña[size_t(j)].*campo); });
    });
}

template <class A>
void VaciaElementoDeReserva(Tabla<CultivoCampaña>& t)
{
    if constexpr (A::Leyendo) {
        for (CultivoCampaña& r : t)
            r.ParcelasCultivoCampaña.Vacia(0);
    }
}

template <class A>
void ItemsCultivosCampaña(A& a, Modelo& m)
{
    auto& t = m.CultivosCampaña;
    a.Cuenta(t);
    a.Columnas(t,
               &CultivoCampaña::FechaCultivoCampaña,
               &CultivoCampaña::DuracionCultivoCampaña,
               &CultivoCampaña::SuperficieCultivoCampaña);
    SubcuentaParcelas(a, t);
    ParcelasDeCadaCultivo(a, t, &ParcelaCultivoCampaña::SuperficieParcelaCultivoCampaña);
    a.Columna(t, &CultivoCampaña::NombreCultivoCampaña);
    ParcelasDeCadaCultivo(a, t, &ParcelaCultivoCampaña::NombreParcelaCultivoCampaña);
    a.Columna(t, &CultivoCampaña::CertificacionCultivoCampaña);
    VaciaElementoDeReserva<A>(t);
}

// The template puts the crop name first and the plot names before their
// areas.
template <class A>
void ItemsCultivosModelo(A& a, Modelo& m)
{
    auto& t = m.CultivosModelo;
    a.Cuenta(t);
    a.Columnas(t,
               &CultivoCampaña::NombreCultivoCampaña,
               &CultivoCampaña::FechaCultivoCampaña,
               &CultivoCampaña::DuracionCultivoCampaña,
               &CultivoCampaña::SuperficieCultivoCampaña);
    SubcuentaParcelas(a, t);
    ParcelasDeCadaCultivo(a, t, &ParcelaCultivoCampaña::NombreParcelaCultivoCampaña);
    ParcelasDeCadaCultivo(a, t, &ParcelaCultivoCampaña::SuperficieParcelaCultivoCampaña);
    a.Columna(t, &CultivoCampaña::CertificacionCultivoCampaña);
    VaciaElementoDeReserva<A>(t);
}

void Copia(const Tabla<CultivoCampaña>& origen, Tabla<CultivoCampaña>& destino)
{
    destino.Redimensiona(origen.Num());
    for (int i = 1; i <= origen.Num(); ++i)
        destino[i] = origen[i];
}

} // namespace

LABRANTIS_FICHERO(CultivosCampaña, RutaFicheroCampaña(m, QStringLiteral("Cultivos ")), ItemsCultivosCampaña)
LABRANTIS_FICHERO(CultivosModelo, RutaFicheroPrograma(m, QStringLiteral("Cultivos Campa\u00F1a.Cul")),
                  ItemsCultivosModelo)

void CopiaCultivosAModelo(Modelo& m)
{
    if (m.Parcelas.Num() <= 0)
        return;
    Copia(m.CultivosCampaña, m.CultivosModelo);
}

void CopiaModeloACultivos(Modelo& m)
{
    if (m.Parcelas.Num() <= 0)
        return;
    Copia(m.CultivosModelo, m.CultivosCampaña);
}
