#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionMaquinaria(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
