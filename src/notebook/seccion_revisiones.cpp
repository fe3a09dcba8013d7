// The machinery inspections of the notebook: one row per inspection or
// service of a machine, without a number column; this list has no cost
// window.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_revision.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

namespace {

constexpr int kColumnasRevisiones = 6;

const ColumnaLista kColumnaRevisiones[kColumnasRevisiones] = {
    {"     Fecha", 1200, 0, Qt::AlignHCenter},
    {"            Maquinaria", 3000, 3000, Qt::AlignLeft},
    {"                Mecánico-Taller", 3500, 3500, Qt::AlignLeft},
    {"   Albarán-Factura", 2000, 2000, Qt::AlignLeft},
    {"   Coste", 1000, 0, Qt::AlignHCenter},
    {"      Observaciones y operaciones realizadas", 5000, 5000, Qt::AlignLeft},
};

class SeccionRevisiones : public SeccionCampo {
public:
    SeccionRevisiones(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(7)) {}

    bool ConGastos() const override { return false; }
    void Alinea() override { AlineaColumnas(kColumnaRevisiones, kColumnasRevisiones); }
    void Cabecera() override { CabeceraColumnas(kColumnaRevisiones, kColumnasRevisiones); }

    void Rellena() override
    {
        RellenaTextos(
            m_.Revisiones.Num(),
            [this](int i, int c) { return i <= m_.Revisiones.Num() ? Celda(m_.Revisiones[i], c) : QString(); },
            kColumnaRevisiones, kColumnasRevisiones);
    }

protected:
    void AbreEditor() override
    {
        FormGesRevision editor(m_, ventana_);
        editor.exec();
    }

private:
    static QString Celda(const Revision& r, int c)
    {
        switch (c) {
        case 0: return TextoFechaOVacia(r.FechaRevision);
        case 1: return r.MaquinariaRevision;
        case 2: return r.EmpresaRevision;
        case 3: return r.AlbaranRevision;
        case 4: return TextoNumero(r.CosteRevision);
        case 5: return r.ObservacionesRevision;
        default: return {};
        }
    }
};

} // namespace

SeccionCampo* CreaSeccionRevision(FormGesCampo& hub, Modelo& m)
{
    return new SeccionRevisiones(hub, m);
}
