// The analyses of the notebook: one row per analysis made for the holding in
// the campaign, with the name of its attached report file.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_analisis.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"

namespace {

using Anl = Analisis;

// The destination's column keeps its 2300 twips up to a text of 3000.
const std::vector<ColumnaTabla<Analisis>> kColumnasListaAnalisis = {
    {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Anl&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"    Fecha", 1200, 0, Qt::AlignHCenter}, [](const Anl& a) { return TextoFechaOVacia(a.FechaAnalisis); }},
    {{"            Finca a tratar", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Anl::FincaAnalisis>},
    {{"              Cultivo", 2400, 2400, Qt::AlignLeft}, TextoCampo<&Anl::CultivoAnalisis>},
    {{"    Nº Boletín", 1500, 0, Qt::AlignLeft}, TextoCampo<&Anl::BoletinAnalisis>},
    {{"                   Laboratorio", 3500, 3500, Qt::AlignLeft}, TextoCampo<&Anl::LaboratorioAnalisis>},
    {{"      Objeto muestra", 2300, 2300, Qt::AlignLeft}, TextoCampo<&Anl::ObjetoAnalisis>},
    {{"     Destino muestra", 2300, 3000, Qt::AlignLeft}, TextoCampo<&Anl::DestinoAnalisis>},
    {{"    Materia activa", 2000, 0, Qt::AlignLeft}, TextoCampo<&Anl::MateriaAnalisis>},
    {{"    Concentración", 2000, 0, Qt::AlignHCenter}, TextoCampo<&Anl::ConcentracionAnalisis>},
    {{"   Coste", 1000, 0, Qt::AlignHCenter}, [](const Anl& a) { return TextoNumero(a.CosteAnalisis); }},
    {{"               Fichero análisis", 3500, 0, Qt::AlignLeft},
     [](const Anl& a) { return NombreFicheroAnalisis(a.FicheroAnalisis); }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft}, TextoCampo<&Anl::ObservacionesAnalisis>},
};

} // namespace

SeccionCampo* CreaSeccionAnalisis(FormGesCampo& hub, Modelo& m)
{
    return new SeccionDeCampo<Analisis, FormGesAnalisis>(
        &hub, m, m.EdicionAnalisis, m.Analisis, ControlesCampo(3), kColumnasListaAnalisis, GrabaFicheroAnalisis,
        QStringLiteral("Confirmar la eliminación de este apunte sobre análisis "), QStringLiteral("análisis"));
}
