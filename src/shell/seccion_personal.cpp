#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionPersonal(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
