// The tillage of the notebook: the campaign's tillage and field work, one row
// each in table order, entered and changed in the tillage editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/seccion_campo.h"

namespace {

const std::vector<ColumnaTabla<Labor>> kColumnasListaLaboreo = {
    {{"Número", 850, 0, Qt::AlignHCenter}, nullptr,
     [](const Labor&, const FilaTabla& f) { return QString::number(f.registro); }},
    {{"Fecha labor", 1200, 0, Qt::AlignHCenter}, [](const Labor& l) { return TextoFechaOVacia(l.FechaLabor); }},
    {{"            Finca afectada", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Labor::FincaLabor>},
    {{"            Cultivo", 2500, 2500, Qt::AlignLeft}, TextoCampo<&Labor::CultivoLabor>},
    {{"        Denominación labor", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Labor::NombreLabor>},
    {{"        Maquinaria utilizada", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Labor::MaquinariaLabor>},
    {{"Tiempo (horas)", 1560, 0, Qt::AlignHCenter}, [](const Labor& l) { return NumeroListaCampo(l.DuracionLabor); }},
    {{"Coste de la labor", 1800, 0, Qt::AlignLeft}, [](const Labor& l) { return NumeroListaCampo(l.CosteLabor); }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft}, TextoCampo<&Labor::ObservacionesLabor>},
};

} // namespace

SeccionCampo* CreaSeccionLaboreo(FormGesCampo& hub, Modelo& m)
{
    return new SeccionDeCampo<Labor, FormGesLaboreo>(
        &hub, m, m.EdicionLabor, m.Labores, ControlesCampo(1), kColumnasListaLaboreo, GrabaFicheroLabores,
        QStringLiteral("Confirmar la eliminación de este apunte sobre parcela o recinto "), QStringLiteral("labores"));
}
