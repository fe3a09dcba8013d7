#include "compliance/compliance.h"

#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_pi.h"

QWidget* CreaFormGesCondicionalidad(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesCondicionalidad(m, principal, principal);
    hub->Carga();
    return hub;
}

QWidget* CreaFormGesPI(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesPI(m, principal, principal);
    hub->Carga();
    return hub;
}
