#include "filters/filters.h"

#include "filters/form_ges_filtro.h"

void AbreFiltro(Modelo& m, QWidget* padre)
{
    FormGesFiltro filtro(m, padre);
    filtro.Carga();
    filtro.Activa();
    filtro.exec();
}

