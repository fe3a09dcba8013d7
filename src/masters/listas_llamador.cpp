#include "masters/listas_llamador.h"

#include "ventanas/ventanas.h"

void RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, const QStringList& textos)
{
    for (const ListaLlamador& l : tabla) {
        if (l.origen != origen)
            continue;
        const QString ventana = QString::fromUtf8(l.ventana);
        const QString lista = QString::fromUtf8(l.lista);
        if (l.texto.isEmpty())
            Ventanas::RellenaLista(ventana, lista, textos);
        else
            Ventanas::RellenaLista(ventana, lista, textos, l.texto);
    }
}
