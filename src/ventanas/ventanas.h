#pragma once
// The windows that are open, so that the main window can show them again,
// the clearers can empty their grids and an editor's closing can refill the
// list of the window that called it (ventanas/llamadores.h). A window that
// was closed simply is not found.

#include "core/texto.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class VentanaHub;

// The texts of one column of a table, in row order.
template <class Filas, class T, TextoDeColumna S>
QStringList TextosColumna(const Filas& filas, S T::*campo)
{
    QStringList textos;
    for (const T& r : filas)
        textos << r.*campo;
    return textos;
}

// The distinct texts of one column, each once in the order of the first row
// that has it, the empty text left out: what a filter list offers. Each text
// is looked up once, so a table at its row limit costs one pass.
template <class Filas, class T, TextoDeColumna S>
QStringList TextosDistintos(const Filas& filas, S T::*campo)
{
    QStringList textos;
    QSet<QString> vistos;
    for (const T& r : filas) {
        const QString texto = r.*campo;
        if (texto.isEmpty())
            continue;
        const qsizetype antes = vistos.size();
        vistos.insert(texto);
        if (vistos.size() != antes)
            textos << texto;
    }
    return textos;
}

namespace Ventanas {

// Registers an open window under its object name; it leaves the registry
// when it is destroyed.
void Registra(QWidget* ventana);

// Leaves the registry before being destroyed: a view-only window of an
// editor's name is no caller whose list another editor refills.
void Retira(QWidget* ventana);

// The open window of that object name, or nullptr.
QWidget* Busca(const QString& nombre);

template <class W>
W* Busca(const QString& nombre)
{
    return qobject_cast<W*>(Busca(nombre));
}

// Shows the window raised above the others and active: an open one comes
// forward.
void TraeAlFrente(QWidget* ventana);

// The one opening of a window that is open once at a time, under the object
// name `nombre`: the open one comes forward; when there is none, the one
// `crea` makes is registered, deleted when it closes, and shown in front.
template <class W, class Crea>
W* AbreUnaVez(const QString& nombre, Crea crea)
{
    W* ventana = Busca<W>(nombre);
    if (!ventana) {
        ventana = crea();
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        Registra(ventana);
    }
    TraeAlFrente(ventana);
    return ventana;
}

// Every open window that is a hub.
void ParaCadaHub(const std::function<void(VentanaHub&)>& f);

// The control of that object name in the open window `ventana`, or nullptr:
// the one way a window reaches a control of another (a list it refills).
template <class W>
W* BuscaControl(const QString& ventana, const QString& control)
{
    QWidget* w = Busca(ventana);
    return w ? w->findChild<W*>(control) : nullptr;
}

// When a window lets go, against the others: an editor opened from a window
// before that window, and a window before the list it was opened from, so
// that what each one settles (a row dropped, a file written) is settled
// before the window under it stores its table.
enum class TurnoSoltar { Editor, Ventana, Lista };

// A window that is no hub but works on the holding's or the campaign's data
// is told, while that data is still current, that another holding
// (`explotacion` true) or another campaign is about to be loaded: it lets
// go (stores what it must and closes). It is told once, and never after it
// is destroyed. The windows are told turn by turn, in the order they asked
// within a turn.
void AvisaAlSoltar(QWidget* ventana, std::function<void(bool explotacion)> suelta,
                   TurnoSoltar turno = TurnoSoltar::Lista);

// The program is ending: the windows that asked to be told close turn by
// turn as above, each as its close box closes it, so that each stores what
// it holds before the window under it does. False as soon as one stays open
// (it has said why, or it keeps what it could not store): the windows after
// it are left open too, and the program with them.
bool CierraPorTurnos();

} // namespace Ventanas

// Empty the grids of the hubs that are open, and tell the other windows
// that hold the data (Ventanas::AvisaAlSoltar).
void LimpiaGridsExplotacion();
void LimpiaGridsCampaña();

// Every open hub shows the current holding and campaign, and its list from
// their data, at once: after the session has switched them and after a
// campaign was renamed, as the main window shows its own.
void RefrescaHubs();

// A change was stored (a data file written): every open hub whose shown
// list's tables moved since it was filled shows them, as its activation
// would, once the command that stored it lets the event loop run; the files
// one command stores are followed once, and what the hubs store as they
// follow is not followed again. A hub in the background so never goes on
// showing a list without a record another window has stored. The hubs ask
// the writers for it (AvisaTrasGrabar).
void SigueLoGrabado();
