#pragma once
// The list of another window that an editor of the master data refills when
// it closes, chosen by the caller number the opener stored.

#include <QString>
#include <QStringList>

#include <initializer_list>

struct ListaLlamador {
    int origen = 0;
    const char* ventana = nullptr;
    const char* lista = nullptr;
    // What the list shows afterwards; empty: its last item.
    QString texto;
};

// Refills every list of `tabla` that caller number `origen` names, in the
// windows of those that are open; a closed window, or a number no caller
// uses, is left alone.
void RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, const QStringList& textos);
