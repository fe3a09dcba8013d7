#include "ventanas/busqueda_lista.h"

#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

bool BusquedaLista::Primera(const Rejilla& g, const QString& texto, int& fila, int& columna)
{
    for (int f = fila; f < g.Filas(); ++f)
        for (int c = f == fila ? columna : 1; c < g.Columnas(); ++c)
            if (g.Texto(f, c).startsWith(texto, Qt::CaseInsensitive)) {
                fila = f;
                columna = c;
                return true;
            }
    return false;
}

bool BusquedaLista::SigueDe(const Rejilla& g, const QString& texto) const
{
    if (anterior_.rejilla != &g || anterior_.filas != g.Filas() || anterior_.columnas != g.Columnas()
        || anterior_.texto.isEmpty() || !texto.startsWith(anterior_.texto, Qt::CaseInsensitive))
        return false;
    // The cell found then still begins with that text.
    return anterior_.fila == 0
           || g.Texto(anterior_.fila, anterior_.columna).startsWith(anterior_.texto, Qt::CaseInsensitive);
}

bool BusquedaLista::Busca(Rejilla& g, const QString& texto, const QColor& antes)
{
    if (fila_ > 0)
        g.ColorCelda(fila_, columna_, antes);
    if (texto.isEmpty()) {
        anterior_ = {};
        return false;
    }
    const bool seguida = SigueDe(g, texto);
    int f = seguida ? anterior_.fila : 1;
    int c = seguida ? anterior_.columna : 1;
    const bool hallada = (!seguida || f > 0) && Primera(g, texto, f, c);
    anterior_ = {&g, g.Filas(), g.Columnas(), texto, hallada ? f : 0, hallada ? c : 0};
    if (hallada) {
        fila_ = f;
        columna_ = c;
        g.ColorCelda(f, c, kAmarilloClaro);
    }
    if (fila_ > 0 && fila_ < g.Filas()) {
        g.setCurrentCell(fila_ - 1, 0);
        g.MuestraArriba(fila_);
    }
    return hallada;
}
