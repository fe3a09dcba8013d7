// The tillage of the notebook: the campaign's tillage and field work, one row
// each in table order, entered and changed in the tillage editor.

#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_laboreo.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

namespace {

constexpr int kColumnasLaboreo = 9;

const ColumnaLista kColumnaLaboreo[kColumnasLaboreo] = {
    {"Número", 850, 0, Qt::AlignHCenter},
    {"Fecha labor", 1200, 0, Qt::AlignHCenter},
    {"            Finca afectada", 3000, 3000, Qt::AlignLeft},
    {"            Cultivo", 2500, 2500, Qt::AlignLeft},
    {"        Denominación labor", 3000, 3000, Qt::AlignLeft},
    {"        Maquinaria utilizada", 3000, 3000, Qt::AlignLeft},
    {"Tiempo (horas)", 1560, 0, Qt::AlignHCenter},
    {"Coste de la labor", 1800, 0, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

class SeccionLaboreo : public SeccionCampo {
public:
    SeccionLaboreo(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(1)) {}

    void Alinea() override { AlineaColumnas(kColumnaLaboreo, kColumnasLaboreo); }
    void Cabecera() override { CabeceraColumnas(kColumnaLaboreo, kColumnasLaboreo); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = m_.Labores.Num();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i) {
            const Labor& l = m_.Labores[i];
            const QString celdas[kColumnasLaboreo] = {
                QString::number(i),       FechaListaCampo(l.FechaLabor),        l.FincaLabor,
                l.CultivoLabor,           l.NombreLabor,                        l.MaquinariaLabor,
                NumeroListaCampo(l.DuracionLabor), NumeroListaCampo(l.CosteLabor), l.ObservacionesLabor,
            };
            for (int c = 0; c < kColumnasLaboreo; ++c)
                g->EstableceTexto(i, c, celdas[c]);
        }
        EnsanchaColumnas(kColumnaLaboreo, kColumnasLaboreo);
        g->setUpdatesEnabled(true);
    }

protected:
    void AbreEditor() override
    {
        FormGesLaboreo editor(m_, ventana_);
        editor.exec();
    }
};

} // namespace

SeccionCampo* CreaSeccionLaboreo(FormGesCampo& hub, Modelo& m)
{
    return new SeccionLaboreo(hub, m);
}
