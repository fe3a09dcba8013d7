#include "shell/form_ges_explotacion.h"

SeccionHub* CreaSeccionParcelas(FormGesExplotacion&, Modelo&)
{
    return nullptr;
}
