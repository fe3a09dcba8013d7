// The irrigations of the notebook: the campaign's irrigations, one row each
// in table order, entered and changed in the irrigation editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "notebook/form_ges_riego.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"

namespace {

using Rgo = Riego;
constexpr int kColumnaCosteRiego = 6;

const std::vector<ColumnaTabla<Riego>> kColumnasListaRiego = {
    {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Rgo&, const FilaTabla& f) { return QString::number(f.registro); }},
    {{"     Fecha", 1200, 0, Qt::AlignHCenter}, [](const Rgo& r) { return TextoFechaOVacia(r.FechaRiego); }},
    {{"            Finca a tratar", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Rgo::FincaRiego>},
    {{"              Cultivo", 2400, 2400, Qt::AlignLeft}, TextoCampo<&Rgo::CultivoRiego>},
    {{"        Modalidad", 2000, 2000, Qt::AlignLeft}, TextoCampo<&Rgo::ModalidadRiego>},
    {{"Dosis riego", 1200, 0, Qt::AlignHCenter}, [](const Rgo& r) { return NumeroListaCampo(r.DosisRiego); }},
    // The header is followed by the currency sign and ")".
    {{" Coste (", 1100, 0, Qt::AlignHCenter}, [](const Rgo& r) { return NumeroListaCampo(r.CosteRiego); }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft}, TextoCampo<&Rgo::ObservacionesRiego>},
};

class SeccionRiego : public SeccionDeCampo<Riego, FormGesRiego> {
public:
    SeccionRiego(FormGesCampo& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionRiego, m.Riegos, ControlesCampo(5), kColumnasListaRiego,
                       GrabaFicheroRiegos,
                       QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de riegos "),
                       QStringLiteral("riegos"))
    {
    }

    // The header shows the currency sign of its rebuild: another sign since
    // rebuilds the list.
    quint64 EstadoDatos() const override
    {
        return signo_ == m_.MonedaMostrada() ? SeccionTabla::EstadoDatos() : 0;
    }
    void Reconstruye() override
    {
        signo_ = m_.MonedaMostrada();
        SeccionTabla::Reconstruye();
    }

    void Cabecera() override
    {
        SeccionTabla::Cabecera();
        Grid()->EstableceTexto(0, kColumnaCosteRiego,
                               QString::fromUtf8(Columnas()[kColumnaCosteRiego].cabecera) + signo_ + QLatin1Char(')'));
    }

private:
    QString signo_;
};

} // namespace

SeccionCampo* CreaSeccionRiego(FormGesCampo& hub, Modelo& m)
{
    return new SeccionRiego(hub, m);
}
