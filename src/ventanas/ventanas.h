#pragma once
// The hubs that are open, so that the main window can show them again, the
// clearers can empty their grids and an editor's accept can refill the list
// of the window that called it. A hub that was closed simply is not found.

#include "core/texto.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class VentanaHub;

// What a caller's list does when the editor that caller's "+" opened has
// stored a new record: show the line's text as after any other closing, or
// pick the new record as the user picks an item (the list whose "+" was
// pressed, when the record is one the list takes).
enum class TrasAlta { Texto, Elige };

// One line of an editor's table of callers: the list that caller number
// `origen` has the editor refill when it closes (the window's and the combo
// box's object names, UTF-8), the text the list shows then (empty: its last
// item) and what it does with a record its "+" added. A caller with several
// lists has a line for each.
struct ListaLlamador {
    ListaLlamador(int o, const char* v, const char* l, QString t = QString(), TrasAlta a = TrasAlta::Texto)
        : origen(o), ventana(v), lista(l), texto(std::move(t)), alta(a)
    {
    }
    int origen;
    const char* ventana;
    const char* lista;
    QString texto;
    TrasAlta alta;
};

// The texts of one column of a table, in row order: what a caller's list
// is refilled with.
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

// An editor's accept refilling its caller's list: when window `ventana` is
// open, its combo box `lista` gets `textos` in order and shows the last one.
// A closed window, or one without that list, is left alone.
void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos);
// The same, the list then showing `texto` (one of its items, or a prompt such
// as "Selecciona el aplicador") instead of its last item.
void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos, const QString& texto);

// The one refill of an editor's caller: every list of `tabla` that caller
// number `origen` names gets `textos` and shows its line's text, or its last
// item, in the windows of those that are open. True when a window was open
// to refill; a closed window, or a number no caller uses (0: the hub), is
// left alone.
bool RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, const QStringList& textos);
// The same refill from the rows 1 … `filas` of the editor's table: `texto`
// gives a row's text in the lists, or nothing for a row they do not list.
// While an AltaDeLlamador of caller `origen` lives, a line marked
// TrasAlta::Elige then picks the row it names, when its list takes it.
bool RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, int filas,
                   const std::function<std::optional<QString>(int fila)>& texto);

// Held by a record editor opened by the "+" of caller `origen` while it
// closes having stored its new record at row `fila` of its table, so that
// the caller's refill picks it (origen 0: none).
class AltaDeLlamador {
public:
    AltaDeLlamador(int origen, int fila);
    ~AltaDeLlamador();
    AltaDeLlamador(const AltaDeLlamador&) = delete;
    AltaDeLlamador& operator=(const AltaDeLlamador&) = delete;

private:
    int origenAnterior_;
    int filaAnterior_;
};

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
