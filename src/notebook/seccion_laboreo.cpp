// The tillage of the notebook: the campaign's tillage and field work, one row
// each in table order, entered and changed in the tillage editor.

#include "base/textos.h"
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
        RellenaTextos(
            m_.Labores.Num(),
            [this](int i, int c) { return i <= m_.Labores.Num() ? Celda(m_.Labores[i], i, c) : QString(); },
            kColumnaLaboreo, kColumnasLaboreo);
    }

protected:
    void AbreEditor() override
    {
        FormGesLaboreo editor(m_, ventana_);
        editor.exec();
    }

private:
    static QString Celda(const Labor& l, int i, int c)
    {
        switch (c) {
        case 0: return QString::number(i);
        case 1: return TextoFechaOVacia(l.FechaLabor);
        case 2: return l.FincaLabor;
        case 3: return l.CultivoLabor;
        case 4: return l.NombreLabor;
        case 5: return l.MaquinariaLabor;
        case 6: return NumeroListaCampo(l.DuracionLabor);
        case 7: return NumeroListaCampo(l.CosteLabor);
        case 8: return l.ObservacionesLabor;
        default: return {};
        }
    }
};

} // namespace

SeccionCampo* CreaSeccionLaboreo(FormGesCampo& hub, Modelo& m)
{
    return new SeccionLaboreo(hub, m);
}
