#include "work/work.h"

#include "core/modelo.h"
#include "work/form_ges_operaciones.h"
#include "work/form_ges_imprimir_partes.h"
#include "work/form_ges_partes.h"
#include "work/form_grupos_operaciones.h"
#include "work/form_programacion_abonado.h"
#include "work/form_programacion_riegos.h"

void AbreGruposOperaciones(Modelo& m, QWidget* padre, std::optional<int> origen)
{
    if (origen)
        m.EdicionGrupoOperaciones.Origen = *origen;
    FormGruposOperaciones f(m, padre);
    f.AbiertaPorMas(origen.value_or(0));
    f.exec();
}

void AbreOperacionesTrabajo(Modelo& m, QWidget* padre, int origen)
{
    m.EdicionOperacionTrabajo.Origen = origen;
    FormGesOperaciones f(m, padre);
    f.AbiertaPorMas(origen);
    f.exec();
}

void AbreEditorPartes(Modelo& m, QWidget* padre)
{
    FormGesPartes f(m, padre);
    f.exec();
}

void AbreProgramacionRiegos(Modelo& m, bool finca, int fila, QWidget* padre)
{
    FormProgramacionRiegos f(m, {finca, fila}, padre);
    if (f.Abierta())
        f.exec();
}

void AbreImprimirPartes(QWidget* padre, Modelo& m)
{
    // The print dialog lists the work reports only for the information
    // report, which asks for them itself.
    m.EdicionParte.Imprimiendo = 0;
    FormGesImprimirPartes f(m, padre);
    f.exec();
    m.EdicionParte.Imprimiendo = 0;
}

void AbreProgramacionAbonado(Modelo& m, bool finca, int fila, QWidget* padre)
{
    FormProgramacionAbonado f(m, {finca, fila}, padre);
    if (f.Abierta())
        f.exec();
}
