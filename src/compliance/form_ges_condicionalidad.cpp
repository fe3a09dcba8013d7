#include "compliance/form_ges_condicionalidad.h"

#include "compliance/secciones_condicionalidad.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

#include <QPushButton>

FormGesCondicionalidad::FormGesCondicionalidad(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesCondicionalidad", QStringLiteral("Condicionalidad"),
                 {QStringLiteral("Explotación seleccionada: "), QStringLiteral("Explotación seleccionada:"),
                  QStringLiteral("Campaña seleccionada")})
{
    for (int k = 1; k <= kNumSeccionesCondicionalidad; ++k) {
        SeccionHub* s = CreaSeccionCondicionalidad(this, m_, k);
        s->BotonSeccion()->setMinimumHeight(48);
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

// The hub opens on the planting list, whatever Seccion held.
void FormGesCondicionalidad::AlCargar()
{
    m_.Seccion = kPrimeraSeccionCondicionalidad;
}

int FormGesCondicionalidad::FilasMinimas(const SeccionHub& s) const
{
    return s.NumRegistros() + 1;
}

void FormGesCondicionalidad::LimpiaGridsCampaña()
{
    for (int k = 1; k <= NumSecciones(); ++k)
        Seccion(k)->Grid()->LimpiaTextos();
}
