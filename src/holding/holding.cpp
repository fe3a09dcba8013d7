#include "holding/holding.h"

#include "core/modelo.h"
#include "holding/explotacion_llena.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_explotacion.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_personal.h"
#include "ventanas/editor_registro.h"
#include "ventanas/ventanas.h"

namespace {

// New on a full table says so instead of doing nothing.
template <class T>
bool CreceExplotacion(Tabla<T>& t, const QString& queNoCabe, QWidget* padre)
{
    if (t.Crece())
        return true;
    AvisaTablaLlena(padre, queNoCabe);
    return false;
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
    return AbreEditorNuevo<FormGesFinca>(m, m.EdicionFinca, [&] { return CreceExplotacion(m.Fincas, kFincasNoCaben, padre); }, origen, padre);
}

bool AbreMaquinaNueva(Modelo& m, int origen, QWidget* padre)
{
    return AbreEditorNuevo<FormGesMaquinaria>(m, m.EdicionMaquina, [&] { return CreceExplotacion(m.Maquinas, kMaquinasNoCaben, padre); }, origen, padre);
}

bool AbreAsesorNuevo(Modelo& m, int origen, QWidget* padre)
{
    return AbreEditorNuevo<FormGesDecreto>(m, m.EdicionAsesor, [&] { return CreceExplotacion(m.Asesores, kAsesoresNoCaben, padre); }, origen, padre);
}

bool AbreCultivoNuevo(Modelo& m, int origen, QWidget* padre)
{
    return AbreEditorNuevo<FormGesCultivos>(m, m.EdicionCultivo, [&] { return FormGesCultivos::CreceTabla(m, padre); },
                                            origen, padre);
}

bool AbrePersonaNueva(Modelo& m, int origen, QWidget* padre)
{
    return AbreEditorNuevo<FormGesPersonal>(m, m.EdicionPersona, [&] { return CreceExplotacion(m.Personas, kPersonasNoCaben, padre); }, origen, padre);
}
