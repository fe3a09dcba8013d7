#include "ventanas/busqueda_lista.h"

#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

#include <QString>

bool BusquedaLista::Busca(Rejilla& g, const QString& texto, const QColor& antes)
{
    if (fila_ > 0)
        g.ColorCelda(fila_, columna_, antes);
    if (texto.isEmpty())
        return false;
    bool hallada = false;
    for (int f = 1; f < g.Filas() && !hallada; ++f)
        for (int c = 1; c < g.Columnas(); ++c)
            if (g.Texto(f, c).startsWith(texto, Qt::CaseInsensitive)) {
                fila_ = f;
                columna_ = c;
                g.ColorCelda(f, c, kAmarilloClaro);
                hallada = true;
                break;
            }
    if (fila_ > 0 && fila_ < g.Filas()) {
        g.setCurrentCell(fila_ - 1, 0);
        g.MuestraArriba(fila_);
    }
    return hallada;
}
