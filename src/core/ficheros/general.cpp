#include "core/ficheros/general.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The current holding and campaign are ints in the program state but 16-bit
// items in the file.
template <class A>
void Seleccion16(A& a, int& valor)
{
    qint16 v = qint16(qBound<int>(-32768, valor, 32767));
    a.item(v);
    if constexpr (A::Leyendo)
        valor = v;
}

template <class A>
void ItemsGeneral(A& a, Modelo& m)
{
    Seleccion16(a, m.CampañaActual);
    a.item(m.TipoIvaCompras);
    a.item(m.TipoIvaVentas);
    Seleccion16(a, m.ExplotacionActual);
    a.item(m.SignoMoneda);
    a.item(m.NombreImpuesto);
    a.item(m.RutaImagenPortada);
    a.item(m.Valor8General);
    a.Cuenta(m.Grupos);
    a.Columna(m.Grupos, &Grupo::NombreGrupo);
    a.Cuenta(m.GruposOperaciones);
    a.Columna(m.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones);
    a.Cuenta(m.OperacionesTrabajo);
    a.Columnas(m.OperacionesTrabajo,
               &OperacionTrabajo::NombreOperacionTrabajo,
               &OperacionTrabajo::GrupoOperacionTrabajo);
    a.item(m.EntradaPorFacturas);
    a.item(m.Valor17General);
    a.item(m.Valor18General);
    a.item(m.BotonesExplotacionesVisible);
    a.item(m.BotonesMaestrosVisible);
    a.item(m.BotonesCampoVisible);
    a.item(m.UltimoApunteAntiguo);
}

} // namespace

LABRANTIS_FICHERO(General, RutaFicheroPrograma(m, QStringLiteral("General .Ges")), ItemsGeneral)
