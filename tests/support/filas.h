#pragma once
// A row added at the end of a table, for fixtures that build a model by hand.

#include "core/tabla.h"

#include <QString>

#include <initializer_list>

template <class T>
T& NuevaFila(Tabla<T>& t)
{
    t.Crece();
    return t.Ultima();
}

// A row at the end of `t` for each of `textos` (UTF-8), holding it in
// `columna` and nothing else: the named rows of a master or a place list.
template <class T, class C>
void FilasConTexto(Tabla<T>& t, C T::*columna, std::initializer_list<const char*> textos)
{
    for (const char* texto : textos)
        NuevaFila(t).*columna = QString::fromUtf8(texto);
}
