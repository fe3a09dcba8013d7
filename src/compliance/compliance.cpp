#include "compliance/compliance.h"

#include "compliance/form_ges_condicionalidad.h"
#include "compliance/form_ges_orden.h"
#include "compliance/form_ges_pi.h"
#include "core/modelo.h"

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

bool DimensionaOrden(Modelo& m)
{
    return m.Ordenes.Crece();
}

void MuestraOrdenEmitida(Modelo& m, const Orden& valores, QWidget* padre)
{
    FormGesOrden editor(m, padre);
    editor.RecibeTratamiento(valores);
    editor.exec();
}
