// The analyses of the notebook: one row per analysis made for the holding in
// the campaign, with the name of its attached report file.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_analisis.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

namespace {

constexpr int kColumnasAnalisis = 13;

// The destination's column keeps its 2300 twips up to a text of 3000.
const ColumnaLista kColumnaAnalisis[kColumnasAnalisis] = {
    {"    Nº", 700, 0, Qt::AlignHCenter},
    {"    Fecha", 1200, 0, Qt::AlignHCenter},
    {"            Finca a tratar", 3000, 3000, Qt::AlignLeft},
    {"              Cultivo", 2400, 2400, Qt::AlignLeft},
    {"    Nº Boletín", 1500, 0, Qt::AlignLeft},
    {"                   Laboratorio", 3500, 3500, Qt::AlignLeft},
    {"      Objeto muestra", 2300, 2300, Qt::AlignLeft},
    {"     Destino muestra", 2300, 3000, Qt::AlignLeft},
    {"    Materia activa", 2000, 0, Qt::AlignLeft},
    {"    Concentración", 2000, 0, Qt::AlignHCenter},
    {"   Coste", 1000, 0, Qt::AlignHCenter},
    {"               Fichero análisis", 3500, 0, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

class SeccionAnalisis : public SeccionCampo {
public:
    SeccionAnalisis(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(3)) {}

    void Alinea() override { AlineaColumnas(kColumnaAnalisis, kColumnasAnalisis); }
    void Cabecera() override { CabeceraColumnas(kColumnaAnalisis, kColumnasAnalisis); }

    void Rellena() override
    {
        RellenaTextos(
            m_.Analisis.Num(),
            [this](int i, int c) { return i <= m_.Analisis.Num() ? Celda(m_.Analisis[i], i, c) : QString(); },
            kColumnaAnalisis, kColumnasAnalisis);
    }

protected:
    void AbreEditor() override
    {
        FormGesAnalisis editor(m_, ventana_);
        editor.exec();
    }

private:
    static QString Celda(const Analisis& a, int i, int c)
    {
        switch (c) {
        case 0: return TextoNumero(i);
        case 1: return TextoFechaOVacia(a.FechaAnalisis);
        case 2: return a.FincaAnalisis;
        case 3: return a.CultivoAnalisis;
        case 4: return a.BoletinAnalisis;
        case 5: return a.LaboratorioAnalisis;
        case 6: return a.ObjetoAnalisis;
        case 7: return a.DestinoAnalisis;
        case 8: return a.MateriaAnalisis;
        case 9: return a.ConcentracionAnalisis;
        case 10: return TextoNumero(a.CosteAnalisis);
        case 11: return NombreFicheroAnalisis(a.FicheroAnalisis);
        case 12: return a.ObservacionesAnalisis;
        default: return {};
        }
    }
};

} // namespace

SeccionCampo* CreaSeccionAnalisis(FormGesCampo& hub, Modelo& m)
{
    return new SeccionAnalisis(hub, m);
}
