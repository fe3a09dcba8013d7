#include "informes_prueba.h"

namespace prueba_informes_prueba {

QStringList Entre(const QStringList& textos, const QString& primera, const QString& hasta)
{
    const qsizetype desde = textos.indexOf(primera);
    if (desde < 0)
        return {};
    const qsizetype fin = hasta.isEmpty() ? -1 : textos.indexOf(hasta, desde + 1);
    return textos.mid(desde, fin < 0 ? -1 : fin - desde);
}

} // namespace prueba_informes_prueba
