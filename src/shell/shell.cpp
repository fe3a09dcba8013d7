#include "shell/shell.h"

#include "shell/form_ges_general.h"
#include "ventanas/ventanas.h"

void RefrescaPrincipal()
{
    if (auto* principal = Ventanas::Busca<FormGesGeneral>(QStringLiteral("FormGesGeneral"))) {
        principal->MuestraExplotacionSeleccionada();
        principal->RellenaComboCampañas();
    }
}

bool NuevaCampañaPrincipal()
{
    auto* principal = Ventanas::Busca<FormGesGeneral>(QStringLiteral("FormGesGeneral"));
    if (!principal)
        return false;
    principal->AñadeCampaña();
    return true;
}
