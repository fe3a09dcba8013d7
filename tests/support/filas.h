#pragma once
// A row added at the end of a table, for fixtures that build a model by hand.

#include "core/tabla.h"

template <class T>
T& NuevaFila(Tabla<T>& t)
{
    t.Crece();
    return t.Ultima();
}
