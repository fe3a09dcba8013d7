#pragma once
// The one refill of a caller's list. A window with a list of records (the
// harvest's buyers, a treatment's products) opens the editor of that table
// from the "+" or the view button beside the list, with its caller number;
// when the editor closes, it refills every list of that caller from its
// table of callers. What the list then shows is decided here, once for all
// of them:
// - a record the editor stored for the list's "+" is picked, as the user
//   picks an item, so that the record being edited takes it (TrasAlta);
// - otherwise the list shows what it showed: the same record, under its new
//   name when the editor renamed it; its prompt when the editor deleted it;
//   a prompt or any other text as it was. An editor that did not touch the
//   record a list showed never takes it away from it.

#include "core/tabla.h"
#include "core/texto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// What a caller's list does with a record that the editor its "+" opened has
// stored, when the list takes it.
enum class TrasAlta {
    // Picks it as the user picks an item: the list whose "+" was pressed.
    Elige,
    // Shows it without picking it: a group list that filters a list of
    // people, whose pick would narrow that list to the new group's members
    // (none yet) and take away the person chosen.
    Muestra,
    // Keeps what it showed: another list of the same caller, whose own "+"
    // was not the one pressed.
    Conserva,
    // Picks it as Elige does when it is the first list of the caller, in
    // the table's order, that shows no record (its prompt, or no text);
    // every other list keeps what it showed: a "+" that stands over several
    // lists of one kind (the fertilisation's product lines) puts what it
    // made into the first line left empty.
    PrimeraVacia,
};

// One line of an editor's table of callers: the list that caller number
// `origen` has the editor refill when it closes (the window's and the
// control's object names, UTF-8; a drop-down list or a list box), the prompt
// it shows when the record it showed was deleted in the editor, and what it
// does with a record its "+" added. A caller with several lists has a line
// for each.
struct ListaLlamador {
    ListaLlamador(int o, const char* v, const char* l, QString t = QString(), TrasAlta a = TrasAlta::Elige)
        : origen(o), ventana(v), lista(l), texto(std::move(t)), alta(a)
    {
    }
    int origen;
    const char* ventana;
    const char* lista;
    QString texto;
    TrasAlta alta;
};

using TablaLlamadores = std::vector<ListaLlamador>;

// A record's text in a caller's list, renamed while an editor was open
// (`antes` became `despues`) or deleted there (no `despues`).
struct CambioNombre {
    QString antes;
    std::optional<QString> despues;
};

namespace Ventanas {

// While one lives, an editor of table T is closing on row `fila`, which held
// `antes` when it opened (EditorTabla makes one around its closing steps):
// a refill from that table follows the record's text from its old value to
// its new one.
template <class T>
class RegistroAbierto {
public:
    struct Datos {
        const Tabla<T>* tabla = nullptr;
        int fila = 0;
        const T* antes = nullptr;
    };
    RegistroAbierto(const Tabla<T>& tabla, int fila, const T& antes) : anterior_(actual_)
    {
        actual_ = {&tabla, fila, &antes};
    }
    ~RegistroAbierto() { actual_ = anterior_; }
    RegistroAbierto(const RegistroAbierto&) = delete;
    RegistroAbierto& operator=(const RegistroAbierto&) = delete;
    static const Datos& Actual() { return actual_; }

private:
    Datos anterior_;
    static inline Datos actual_;
};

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

// What a list editor (a table of names changed in place: recipient groups,
// accounts, operations and their groups, the campaign's crops) has done while
// it is open to the records a caller's list may show: the names it changed
// or deleted, in order, and the last record it added, followed as rows go.
class CambiosDeLista {
public:
    // The table's last row is a record added here.
    template <class T>
    void Alta(Tabla<T>& tabla)
    {
        alta_ = std::make_shared<int>(tabla.Num());
        tabla.Sigue(alta_);
    }
    void Renombra(const QString& antes, const QString& despues);
    void Borra(const QString& nombre);
    // Runs the caller's refill `rellena` with these changes in force; the
    // record added is picked when the "+" of caller `origenMas` opened the
    // editor (0: no "+" did).
    void EnRelleno(int origenMas, const std::function<void()>& rellena) const;

private:
    std::shared_ptr<int> alta_;
    QList<CambioNombre> cambios_;
};

namespace detalle_llamadores {
inline std::optional<QString> TextoEnLista(const std::optional<QString>& t)
{
    return t;
}
inline std::optional<QString> TextoEnLista(const QString& t)
{
    return t;
}
inline std::optional<QString> TextoEnLista(const TextoFila& t)
{
    return QString(t);
}
} // namespace detalle_llamadores

// The row that the "+" of caller `origen` stored, while its editor closes
// (0: none).
int FilaAlta(int origen);
// The changes of the list editor whose refill is running (CambiosDeLista).
QList<CambioNombre> CambiosEnCurso();
// The refill itself, from the texts of the rows the lists take, the new
// record's place among them (-1: none) and the changes made to their names.
bool RellenaLlamadores(const TablaLlamadores& tabla, int origen, const QStringList& textos, int nuevo,
                       const QList<CambioNombre>& cambios);

// The one refill of an editor's callers, from rows 1 … Num() of its table:
// every list that caller number `origen` names in `tabla`, in the windows
// that are open, gets the text `texto` gives each record (a QString, or an
// optional one left empty for a record the list does not take) and shows
// what the head of this file says. True when a window was open to refill; a
// closed window, or a number no caller uses (0: the hub), is left alone.
template <class T, class Texto>
bool RellenaOrigen(const TablaLlamadores& tabla, int origen, const Tabla<T>& filas, Texto&& texto)
{
    using detalle_llamadores::TextoEnLista;
    const int filaNueva = FilaAlta(origen);
    QStringList textos;
    int nuevo = -1;
    for (int fila = 1; fila <= filas.Num(); ++fila)
        if (const std::optional<QString> t = TextoEnLista(texto(filas[fila]))) {
            if (fila == filaNueva)
                nuevo = int(textos.size());
            textos << *t;
        }
    QList<CambioNombre> cambios = CambiosEnCurso();
    const auto& abierto = RegistroAbierto<T>::Actual();
    if (abierto.tabla == &filas && abierto.fila >= 1 && abierto.fila <= filas.Num())
        if (const std::optional<QString> antes = TextoEnLista(texto(*abierto.antes))) {
            const std::optional<QString> despues = TextoEnLista(texto(filas[abierto.fila]));
            if (despues != antes)
                cambios.append({*antes, despues});
        }
    return RellenaLlamadores(tabla, origen, textos, nuevo, cambios);
}

// The same with the text of one column.
template <class T, TextoDeColumna S>
bool RellenaOrigen(const TablaLlamadores& tabla, int origen, const Tabla<T>& filas, S T::*campo)
{
    return RellenaOrigen(tabla, origen, filas, [campo](const T& r) { return QString(r.*campo); });
}

} // namespace Ventanas
