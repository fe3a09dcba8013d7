#include "core/ficheros/justificacion.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// One value per insect line, all lines of row 1, then all lines of row 2 …
template <class A, class M>
void PorLineas(A& a, Tabla<Justificacion>& t, M InsectoJustificacion::*campo)
{
    a.Filas(t, [&](Justificacion& r) {
        a.Subfilas(r.NumInsectosJustificacion,
                   [&](int j) { a.item(r.InsectosJustificacion[size_t(j)].*campo); });
    });
}

template <class A>
void ItemsJustificaciones(A& a, Modelo& m)
{
    auto& t = m.Justificaciones;
    using J = Justificacion;
    using I = InsectoJustificacion;
    a.Cuenta(t);
    a.Columnas(t,
               &J::FechaJustificacion,
               &J::PorParcelaJustificacion);
    a.Filas(t, [&](J& r, int i) { a.Subcuenta(r.NumInsectosJustificacion, J::CapacidadInsectos(i)); });
    PorLineas(a, t, &I::PerjudicialHuevosInsectoJustificacion);
    PorLineas(a, t, &I::PerjudicialLarvasInsectoJustificacion);
    PorLineas(a, t, &I::PerjudicialAdultosInsectoJustificacion);
    PorLineas(a, t, &I::UtilHuevosInsectoJustificacion);
    PorLineas(a, t, &I::UtilLarvasInsectoJustificacion);
    PorLineas(a, t, &I::UtilAdultosInsectoJustificacion);
    a.Columnas(t,
               &J::FincaJustificacion,
               &J::CultivoJustificacion,
               &J::FenologiaJustificacion,
               &J::ObservacionesJustificacion);
    PorLineas(a, t, &I::PerjudicialInsectoJustificacion);
    PorLineas(a, t, &I::UtilInsectoJustificacion);
}

} // namespace

LABRANTIS_FICHERO(Justificaciones, RutaFicheroCampaña(m, QStringLiteral("Justificacion ")),
                  ItemsJustificaciones)
