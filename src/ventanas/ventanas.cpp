#include "ventanas/ventanas.h"

#include "platform/cajas.h"
#include "ventanas/ventana_hub.h"

#include <QComboBox>
#include <QList>

#include <algorithm>

#include <utility>

namespace Ventanas {

namespace {
QList<QPointer<QWidget>>& Abiertas()
{
    static QList<QPointer<QWidget>> lista;
    return lista;
}
struct Soltador {
    QPointer<QWidget> ventana;
    std::function<void(bool)> suelta;
    TurnoSoltar turno;
};

QList<Soltador>& Soltadores()
{
    static QList<Soltador> lista;
    return lista;
}

QList<Soltador> PorTurnos(QList<Soltador> lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Soltador& a, const Soltador& b) { return a.turno < b.turno; });
    return lista;
}

void Suelta(bool explotacion)
{
    // Each is told once: a window that stays open asks again.
    const QList<Soltador> copia = PorTurnos(std::exchange(Soltadores(), {}));
    for (const Soltador& s : copia)
        if (s.ventana)
            s.suelta(explotacion);
}

} // namespace

void AvisaAlSoltar(QWidget* ventana, std::function<void(bool explotacion)> suelta, TurnoSoltar turno)
{
    Soltadores().append({ventana, std::move(suelta), turno});
}

bool CierraPorTurnos()
{
    Soltadores().removeIf([](const Soltador& s) { return s.ventana.isNull(); });
    const QList<Soltador> copia = PorTurnos(Soltadores());
    for (const Soltador& s : copia) {
        if (!s.ventana || !s.ventana->isVisible())
            continue;
        s.ventana->close();
        if (s.ventana && s.ventana->isVisible())
            return false;
    }
    return true;
}

void Registra(QWidget* ventana)
{
    auto& l = Abiertas();
    l.removeAll(nullptr);
    if (!l.contains(ventana))
        l.append(ventana);
}

void Retira(QWidget* ventana)
{
    Abiertas().removeAll(ventana);
}

QWidget* Busca(const QString& nombre)
{
    for (const QPointer<QWidget>& v : Abiertas())
        if (v && v->objectName() == nombre)
            return v;
    return nullptr;
}

void TraeAlFrente(QWidget* ventana)
{
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void ParaCadaHub(const std::function<void(VentanaHub&)>& f)
{
    const auto copia = Abiertas();
    for (const QPointer<QWidget>& v : copia)
        if (auto* h = qobject_cast<VentanaHub*>(v.data()))
            f(*h);
}

void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos)
{
    auto* combo = BuscaControl<QComboBox>(ventana, lista);
    if (!combo)
        return;
    combo->clear();
    combo->addItems(textos);
    const QString ultimo = textos.isEmpty() ? QString() : textos.last();
    if (auto* elegir = qobject_cast<ComboElegir*>(combo))
        elegir->EstableceTexto(ultimo);
    else
        combo->setCurrentIndex(int(textos.size()) - 1);
}

void RellenaLista(const QString& ventana, const QString& lista, const QStringList& textos, const QString& texto)
{
    auto* combo = BuscaControl<QComboBox>(ventana, lista);
    if (!combo)
        return;
    combo->clear();
    combo->addItems(textos);
    if (auto* elegir = qobject_cast<ComboElegir*>(combo)) {
        elegir->EstableceTexto(texto);
    } else if (combo->isEditable()) {
        combo->setCurrentIndex(int(combo->findText(texto, Qt::MatchExactly)));
        combo->setEditText(texto);
    } else {
        // A list that cannot show free text shows the prompt as its
        // placeholder, with no item chosen.
        combo->setCurrentIndex(int(combo->findText(texto, Qt::MatchExactly)));
        if (combo->currentIndex() < 0)
            combo->setPlaceholderText(texto);
    }
}

namespace {

// The caller number whose "+" has just stored a new record (0: none), and
// the record's row in the editor's table.
int gOrigenAlta = 0;
int gFilaAlta = 0;

// Item `indice` of the list picked as the user picks it: shown, and told to
// whoever listens to the user's picks.
void EligeComoUsuario(QComboBox* combo, int indice)
{
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

// The refill, the lines marked to pick the new record picking item `nuevo`
// of `textos` (none when negative).
bool Rellena(std::initializer_list<ListaLlamador> tabla, int origen, const QStringList& textos, int nuevo)
{
    bool abierta = false;
    for (const ListaLlamador& l : tabla) {
        if (l.origen != origen)
            continue;
        const QString ventana = QString::fromUtf8(l.ventana);
        if (!Busca(ventana))
            continue;
        abierta = true;
        const QString lista = QString::fromUtf8(l.lista);
        if (l.texto.isEmpty())
            RellenaLista(ventana, lista, textos);
        else
            RellenaLista(ventana, lista, textos, l.texto);
        if (l.alta == TrasAlta::Elige && nuevo >= 0)
            if (auto* combo = BuscaControl<QComboBox>(ventana, lista); combo && nuevo < combo->count())
                EligeComoUsuario(combo, nuevo);
    }
    return abierta;
}

} // namespace

AltaDeLlamador::AltaDeLlamador(int origen, int fila) : origenAnterior_(gOrigenAlta), filaAnterior_(gFilaAlta)
{
    gOrigenAlta = origen;
    gFilaAlta = fila;
}

AltaDeLlamador::~AltaDeLlamador()
{
    gOrigenAlta = origenAnterior_;
    gFilaAlta = filaAnterior_;
}

bool RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, const QStringList& textos)
{
    return Rellena(tabla, origen, textos, -1);
}

bool RellenaOrigen(std::initializer_list<ListaLlamador> tabla, int origen, int filas,
                   const std::function<std::optional<QString>(int fila)>& texto)
{
    const int filaNueva = origen != 0 && origen == gOrigenAlta ? gFilaAlta : 0;
    QStringList textos;
    int nuevo = -1;
    for (int fila = 1; fila <= filas; ++fila)
        if (std::optional<QString> t = texto(fila)) {
            if (fila == filaNueva)
                nuevo = int(textos.size());
            textos << *t;
        }
    return Rellena(tabla, origen, textos, nuevo);
}

} // namespace Ventanas

void LimpiaGridsExplotacion()
{
    Ventanas::Suelta(true);
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.LimpiaGridsExplotacion(); });
}

void LimpiaGridsCampaña()
{
    Ventanas::Suelta(false);
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.LimpiaGridsCampaña(); });
}

void RefrescaHubs()
{
    Ventanas::ParaCadaHub([](VentanaHub& h) { h.SigueSesion(); });
}
