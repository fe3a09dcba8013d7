#include "core/ficheros/usuarios.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <QFileInfo>

namespace {

template <class A>
void ItemsUsuarios(A& a, Modelo& m)
{
    a.Cuenta(m.Usuarios);
    a.Columnas(m.Usuarios,
               &Usuario::NombreUsuario,
               &Usuario::ClaveUsuario,
               &Usuario::ContrasenaUsuario,
               &Usuario::RepetirContrasenaUsuario);
    a.item(m.EntrarSinContrasena);
    a.item(m.ClaveUltimoAcceso);
    // The password of the last login has no use: it is never kept on disk.
    if constexpr (A::Leyendo) {
        a.item(m.ContrasenaUltimoAcceso);
        m.ContrasenaUltimoAcceso.clear();
    } else {
        a.item(QString());
    }
}

template <class A>
void ItemsAccesos(A& a, Modelo& m)
{
    a.Cuenta(m.Accesos);
    a.Columnas(m.Accesos,
               &Acceso::FechaAcceso,
               &Acceso::HoraInicioAcceso,
               &Acceso::HoraFinAcceso,
               &Acceso::UsuarioAcceso,
               &Acceso::ClaveAcceso);
}

QString RutaUsuarios(const Modelo& m) { return RutaFicheroPrograma(m, QStringLiteral("Version.ver")); }
QString RutaAccesos(const Modelo& m) { return RutaFicheroPrograma(m, QStringLiteral("Accesos.Acc")); }

} // namespace

void LeeFicheroUsuarios(Modelo& m)
{
    if (!LeeFicheroItems(m, RutaUsuarios(m), [&](LectorBinario& a) {
            LeeDeclaracion(a, m, [](auto& x, Modelo& y) { ItemsUsuarios(x, y); });
        }))
        GrabaFicheroUsuarios(m);
}

bool GrabaFicheroUsuarios(Modelo& m)
{
    return GrabaFicheroItems(m, RutaUsuarios(m), [&](EscritorBinario& a) { ItemsUsuarios(a, m); });
}

void LeeFicheroAccesos(Modelo& m)
{
    // The log is opened without an existence test: a missing one is created
    // as a log of no rows, whole (its count written), so that no reader finds
    // it cut short. An empty file, as earlier versions made, reads the same.
    const QFileInfo log(RutaAccesos(m));
    if (log.isFile() && log.size() == 0) {
        m.Accesos.Limpia();
        return;
    }
    if (!LeeFicheroItems(m, RutaAccesos(m), [&](LectorBinario& a) {
            LeeDeclaracion(a, m, [](auto& x, Modelo& y) { ItemsAccesos(x, y); });
        })) {
        m.Accesos.Limpia();
        if (!QFileInfo::exists(RutaAccesos(m)))
            EscribeFicheroAtomico(RutaAccesos(m), CodificaItems([&](EscritorBinario& a) { ItemsAccesos(a, m); }),
                                  nullptr);
    }
}

bool GrabaFicheroAccesos(Modelo& m)
{
    return GrabaFicheroItems(m, RutaAccesos(m), [&](EscritorBinario& a) { ItemsAccesos(a, m); });
}

void AgregaAccesoEjecucion(Modelo& m, double hoy, double hora)
{
    const int n = m.Accesos.Num();
    if (n > 1 && m.Accesos[1].FechaAcceso < hoy - 730) {
        m.Accesos.Borra(1);
        m.Accesos.Crece();
    } else if (!m.Accesos.Crece()) {
        // A full log keeps its size: the oldest row makes room.
        m.Accesos.Borra(1);
        m.Accesos.Crece();
    }
    Acceso& fila = m.Accesos.Ultima();
    fila.FechaAcceso = hoy;
    fila.HoraInicioAcceso = hora;
    fila.UsuarioAcceso = m.UsuarioActual;
    fila.ClaveAcceso = m.ClaveUltimoAcceso;
}

void SellaFinAcceso(Modelo& m, double hora)
{
    if (m.Accesos.Num() > 0)
        m.Accesos.Ultima().HoraFinAcceso = hora;
}
