// The irrigations of the notebook: the campaign's irrigations, one row each
// in table order, entered and changed in the irrigation editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_riego.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

namespace {

constexpr int kColumnasRiego = 8;
constexpr int kColumnaCosteRiego = 6;

const ColumnaLista kColumnaRiego[kColumnasRiego] = {
    {"    Nº", 700, 0, Qt::AlignHCenter},
    {"     Fecha", 1200, 0, Qt::AlignHCenter},
    {"            Finca a tratar", 3000, 3000, Qt::AlignLeft},
    {"              Cultivo", 2400, 2400, Qt::AlignLeft},
    {"        Modalidad", 2000, 2000, Qt::AlignLeft},
    {"Dosis riego", 1200, 0, Qt::AlignHCenter},
    {" Coste (", 1100, 0, Qt::AlignHCenter},   // followed by the currency sign and ")"
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

class SeccionRiego : public SeccionCampo {
public:
    SeccionRiego(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(5)) {}

    void Alinea() override { AlineaColumnas(kColumnaRiego, kColumnasRiego); }
    void Cabecera() override
    {
        CabeceraColumnas(kColumnaRiego, kColumnasRiego);
        Grid()->EstableceTexto(0, kColumnaCosteRiego,
                               QString::fromUtf8(kColumnaRiego[kColumnaCosteRiego].cabecera) + m_.SignoMoneda
                                   + QLatin1Char(')'));
    }

    void Rellena() override
    {
        RellenaTextos(
            m_.Riegos.Num(),
            [this](int i, int c) { return i <= m_.Riegos.Num() ? Celda(m_.Riegos[i], i, c) : QString(); },
            kColumnaRiego, kColumnasRiego);
    }

protected:
    void AbreEditor() override
    {
        FormGesRiego editor(m_, ventana_);
        editor.exec();
    }

private:
    static QString Celda(const Riego& r, int i, int c)
    {
        switch (c) {
        case 0: return QString::number(i);
        case 1: return TextoFechaOVacia(r.FechaRiego);
        case 2: return r.FincaRiego;
        case 3: return r.CultivoRiego;
        case 4: return r.ModalidadRiego;
        case 5: return NumeroListaCampo(r.DosisRiego);
        case 6: return NumeroListaCampo(r.CosteRiego);
        case 7: return r.ObservacionesRiego;
        default: return {};
        }
    }
};

} // namespace

SeccionCampo* CreaSeccionRiego(FormGesCampo& hub, Modelo& m)
{
    return new SeccionRiego(hub, m);
}
