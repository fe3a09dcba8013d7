// The machinery inspections of the notebook: one row per inspection or
// service of a machine, without a number column; this list has no cost
// window.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_revision.h"
#include "notebook/seccion_campo.h"

namespace {

using Rvs = Revision;

const std::vector<ColumnaTabla<Revision>> kColumnasListaRevisiones = {
    {{"     Fecha", 1200, 0, Qt::AlignHCenter}, [](const Rvs& r) { return TextoFechaOVacia(r.FechaRevision); }},
    {{"            Maquinaria", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Rvs::MaquinariaRevision>},
    {{"                Mecánico-Taller", 3500, 3500, Qt::AlignLeft}, TextoCampo<&Rvs::EmpresaRevision>},
    {{"   Albarán-Factura", 2000, 2000, Qt::AlignLeft}, TextoCampo<&Rvs::AlbaranRevision>},
    {{"   Coste", 1000, 0, Qt::AlignHCenter}, [](const Rvs& r) { return TextoNumero(r.CosteRevision); }},
    {{"      Observaciones y operaciones realizadas", 5000, 5000, Qt::AlignLeft},
     TextoCampo<&Rvs::ObservacionesRevision>},
};

class SeccionRevisiones : public SeccionDeCampo<Revision, FormGesRevision> {
public:
    SeccionRevisiones(FormGesCampo& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionRevision, m.Revisiones, ControlesCampo(7), kColumnasListaRevisiones,
                       GrabaFicheroRevisiones,
                       QStringLiteral("Confirmar la eliminación de este apunte sobre Revision "),
                       QStringLiteral("revisiones"))
    {
    }

    bool ConGastos() const override { return false; }
};

} // namespace

SeccionCampo* CreaSeccionRevision(FormGesCampo& hub, Modelo& m)
{
    return new SeccionRevisiones(hub, m);
}
