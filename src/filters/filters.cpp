#include "filters/filters.h"

#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "ventanas/ventanas.h"

void AbreFiltro(Modelo& m, QWidget* padre)
{
    FormGesFiltro filtro(m, padre);
    filtro.Carga();
    filtro.Activa();
    filtro.exec();
}

QWidget* AbreResumen(Modelo& m, QWidget* principal)
{
    auto* w = Ventanas::Busca<FormResumen>(QStringLiteral("FormResumen"));
    if (!w) {
        w = new FormResumen(m, principal);
        w->Carga();
    }
    Ventanas::TraeAlFrente(w);
    w->Activa();
    return w;
}
