#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionCultivos(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
