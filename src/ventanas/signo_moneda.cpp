#include "ventanas/signo_moneda.h"

#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"

const QString kPreguntaSignoMoneda =
    QStringLiteral("Todavía no ha configurado el signo de moneda, introduce un signo de Moneda válido");
const QString kTituloSignoMoneda = QStringLiteral("Signo de Moneda");

void PreguntaSignoMoneda(Modelo& m, QWidget* padre, MonedaSinRespuesta sinRespuesta, const QString& pregunta,
                         const QString& titulo)
{
    if (!m.SignoMoneda.isEmpty())
        return;
    if (sinRespuesta == MonedaSinRespuesta::Euro)
        m.SignoMoneda = QStringLiteral("€");
    const QString signo = Dialogo::Entrada(padre, pregunta, titulo, QStringLiteral("€"));
    if (signo.isEmpty())
        return;
    m.SignoMoneda = signo;
    GrabaFicheroGeneral(m);
}
