#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionExplotaciones(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
