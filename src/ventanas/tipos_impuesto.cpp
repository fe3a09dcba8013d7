#include "ventanas/tipos_impuesto.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "ventanas/editor_registro.h"

namespace {

struct PreguntaTipo {
    float DatosGeneral::*tipo;
    float propuesta;
    const char* texto;
};

const PreguntaTipo kPreguntaCompras = {&DatosGeneral::TipoIvaCompras, 21,
                                       "Todavía no ha configurado el impuesto, introduce el tipo de impuesto válido en %"};
const PreguntaTipo kPreguntaVentas = {
    &DatosGeneral::TipoIvaVentas, 12,
    "Todavía no ha configurado el impuesto para sus facturas de venta, introduce el tipo de impuesto válido en %"};

void Pregunta(Modelo& m, QWidget* padre, const PreguntaTipo& p)
{
    float& tipo = m.*p.tipo;
    if (tipo != 0)
        return;
    tipo = p.propuesta;
    const QString respuesta = Dialogo::Entrada(padre, QString::fromUtf8(p.texto), QStringLiteral("Tipo de impuesto"),
                                               TextoCaja(p.propuesta));
    if (respuesta.isEmpty())
        return;
    tipo = float(NumeroDeRespuesta(respuesta));
    GrabaFicheroGeneral(m);
}

} // namespace

void PreguntaTipoCompras(Modelo& m, QWidget* padre)
{
    Pregunta(m, padre, kPreguntaCompras);
}

void PreguntaTiposImpuesto(Modelo& m, QWidget* padre)
{
    Pregunta(m, padre, kPreguntaCompras);
    Pregunta(m, padre, kPreguntaVentas);
}
