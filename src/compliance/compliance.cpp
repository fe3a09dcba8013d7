#include "compliance/compliance.h"

#include "compliance/form_ges_condicionalidad.h"

QWidget* CreaFormGesCondicionalidad(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesCondicionalidad(m, principal, principal);
    hub->Carga();
    return hub;
}
