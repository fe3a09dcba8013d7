// The analyses of the notebook: one row per analysis made for the holding in
// the campaign, with the name of its attached report file.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_analisis.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"

namespace {

using A = Analisis;

// The destination's column keeps its 2300 twips up to a text of 3000.
const std::vector<ColumnaTabla<Analisis>> kColumnasListaAnalisis = {
    {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const A&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"    Fecha", 1200, 0, Qt::AlignHCenter}, [](const A& a) { return TextoFechaOVacia(a.FechaAnalisis); }},
    {{"            Finca a tratar", 3000, 3000, Qt::AlignLeft}, TextoCampo<&A::FincaAnalisis>},
    {{"              Cultivo", 2400, 2400, Qt::AlignLeft}, TextoCampo<&A::CultivoAnalisis>},
    {{"    Nº Boletín", 1500, 0, Qt::AlignLeft}, TextoCampo<&A::BoletinAnalisis>},
    {{"                   Laboratorio", 3500, 3500, Qt::AlignLeft}, TextoCampo<&A::LaboratorioAnalisis>},
    {{"      Objeto muestra", 2300, 2300, Qt::AlignLeft}, TextoCampo<&A::ObjetoAnalisis>},
    {{"     Destino muestra", 2300, 3000, Qt::AlignLeft}, TextoCampo<&A::DestinoAnalisis>},
    {{"    Materia activa", 2000, 0, Qt::AlignLeft}, TextoCampo<&A::MateriaAnalisis>},
    {{"    Concentración", 2000, 0, Qt::AlignHCenter}, TextoCampo<&A::ConcentracionAnalisis>},
    {{"   Coste", 1000, 0, Qt::AlignHCenter}, [](const A& a) { return TextoNumero(a.CosteAnalisis); }},
    {{"               Fichero análisis", 3500, 0, Qt::AlignLeft},
     [](const A& a) { return NombreFicheroAnalisis(a.FicheroAnalisis); }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft}, TextoCampo<&A::ObservacionesAnalisis>},
};

} // namespace

SeccionCampo* CreaSeccionAnalisis(FormGesCampo& hub, Modelo& m)
{
    return new SeccionDeCampo<Analisis, FormGesAnalisis>(
        &hub, m, m.EdicionAnalisis, m.Analisis, ControlesCampo(3), kColumnasListaAnalisis, GrabaFicheroAnalisis,
        QStringLiteral("Confirmar la eliminación de este apunte sobre análisis "), QStringLiteral("análisis"));
}
