#pragma once
// The hubs that are open, so that the main window can show them again, the
// clearers can empty their grids and an editor's accept can refill the list
// of the window that called it. A hub that was closed simply is not found.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// What every hub window offers to the rest of the program.
class Hub {
public:
    virtual ~Hub() = default;
    // The hub was brought forward: it rebuilds the list it shows.
    virtual void Activa() {}
    // Empty the grids that show holding tables or campaign tables.
    virtual void LimpiaGridsExplotacion() {}
    virtual void LimpiaGridsCampaña() {}
};

namespace Ventanas {

// Registers an open window under its object name; it leaves the registry
// when it is destroyed.
void Registra(QWidget* ventana);

// The open window of that object name, or nullptr.
QWidget* Busca(const QString& nombre);

template <class W>
W* Busca(const QString& nombre)
{
    return qobject_cast<W*>(Busca(nombre));
}

// Every open window that is a hub.
void ParaCadaHub(const std::function<void(Hub&)>& f);

// An editor's accept refilling its caller's list: when window `ventana` is
// open, its combo box `lista` gets `textos` in order and shows the last one.
// A closed window, or one without that list, is left alone.
void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos);
// The same, the list then showing `texto` (one of its items, or a prompt such
// as "Selecciona el aplicador") instead of its last item.
void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos, const QString& texto);

} // namespace Ventanas

// Empty the grids of the hubs that are open.
void LimpiaGridsExplotacion();
void LimpiaGridsCampaña();
