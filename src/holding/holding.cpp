#include "holding/holding.h"

#include "core/modelo.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_personal.h"
#include "ventanas/ventanas.h"

namespace {

// The new row for a caller: the flags the editor reads, then the editor.
// `crece` grows the table (false after a refusal); the flags are left as
// they were when it refuses.
template <class Editor, class Crece>
bool AbreNuevo(Modelo& m, EstadoEdicion& ed, int origen, QWidget* padre, Crece crece)
{
    if (!crece())
        return false;
    ed.Nuevo = -1;
    ed.Copiando = 0;
    ed.Editando = 0;
    ed.Origen = origen;
    Editor editor(m, padre);
    editor.exec();
    return true;
}

} // namespace

QWidget* CreaExplotacion(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesExplotacion(m, principal, principal);
    hub->Carga();
    return hub;
}

bool AbreFincaNueva(Modelo& m, int origen, QWidget* padre)
{
    return AbreNuevo<FormGesFinca>(m, m.EdicionFinca, origen, padre, [&] { return m.Fincas.Crece(); });
}

bool AbreMaquinaNueva(Modelo& m, int origen, QWidget* padre)
{
    return AbreNuevo<FormGesMaquinaria>(m, m.EdicionMaquina, origen, padre, [&] { return m.Maquinas.Crece(); });
}

bool AbreAsesorNuevo(Modelo& m, int origen, QWidget* padre)
{
    return AbreNuevo<FormGesDecreto>(m, m.EdicionAsesor, origen, padre, [&] { return m.Asesores.Crece(); });
}

bool AbreCultivoNuevo(Modelo& m, int origen, QWidget* padre)
{
    return AbreNuevo<FormGesCultivos>(m, m.EdicionCultivo, origen, padre,
                                      [&] { return FormGesCultivos::CreceTabla(m, padre); });
}

bool AbrePersonaNueva(Modelo& m, QWidget* padre)
{
    return AbreNuevo<FormGesPersonal>(m, m.EdicionPersona, 0, padre, [&] { return m.Personas.Crece(); });
}
