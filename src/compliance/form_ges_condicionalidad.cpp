#include "compliance/form_ges_condicionalidad.h"

#include "compliance/secciones_condicionalidad.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "reports/reports.h"
#include "statutory/statutory.h"
#include "ventanas/seccion_hub.h"

#include <QPushButton>

namespace {

using InformeImpresoCondicionalidad = void (*)(QWidget*, Modelo&);

// The printed report of each list, in the order of the sections.
constexpr InformeImpresoCondicionalidad kInformesImpresosCondicionalidad[kNumSeccionesCondicionalidad + 1] = {
    nullptr,
    ImprimeInformePlantaciones,
    ImprimeInformeMantenimientos,
    ImprimeInformeDesinfecciones,
    ImprimeInformeEstructurales,
    ImprimeInformeRastrojos,
    ImprimeInformeResiduos,
    ImprimeInformeActuaciones,
};

} // namespace

FormGesCondicionalidad::FormGesCondicionalidad(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesCondicionalidad", QStringLiteral("Condicionalidad"),
                 {QStringLiteral("Explotación seleccionada: "), QStringLiteral("Explotación seleccionada:"),
                  QStringLiteral("Campaña seleccionada")})
{
    for (int k = 1; k <= kNumSeccionesCondicionalidad; ++k) {
        SeccionHub* s = CreaSeccionCondicionalidad(this, m_, k);
        s->BotonSeccion()->setMinimumHeight(48);
        ConectaInformes(s, k);
        AñadeSeccion(s);
    }
    Dispone();
    // Salir leaves the seven tables unmarked; the close box leaves them as
    // they are. Everything was stored by the editors and the deletions.
    if (auto* salir = findChild<QPushButton*>(QStringLiteral("Salir")))
        connect(salir, &QPushButton::clicked, this, [this] {
            for (int k = 1; k <= kNumSeccionesCondicionalidad; ++k)
                ModificadoCondicionalidad(m_, k) = 0;
        });
}

void FormGesCondicionalidad::ConectaInformes(SeccionHub* s, int indice)
{
    ConectaImpresionTexto(*this, m_, *s, [this, s, informe = kInformesImpresosCondicionalidad[indice]] {
        s->Edicion().Imprimiendo = -1;
        informe(this, m_);
    });
}

// The hub opens on the planting list, whatever Seccion held.
void FormGesCondicionalidad::AlCargar()
{
    m_.Seccion = kPrimeraSeccionCondicionalidad;
}

// The lists are the current campaign's: their holding and campaign lines
// follow the main window when it opens another.
void FormGesCondicionalidad::AlActivar()
{
    MuestraLineaExplotacion();
    MuestraLineaCampaña();
}

int FormGesCondicionalidad::FilasMinimas(const SeccionHub& s) const
{
    return s.NumRegistros() + 1;
}

// The lists show no rows until the next campaign's are listed.
void FormGesCondicionalidad::LimpiaGridsCampaña()
{
    for (int k = 1; k <= NumSecciones(); ++k) {
        Seccion(k)->Grid()->LimpiaTextos();
        InformesSegunFilas(*Seccion(k), false);
    }
}
