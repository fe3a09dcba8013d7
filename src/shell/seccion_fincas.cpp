#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionFincas(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
