#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionDecreto(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
