#include "ventanas/llamadores.h"

#include "platform/cajas.h"
#include "ventanas/ventanas.h"

#include <QComboBox>
#include <QListWidget>

#include <utility>

namespace Ventanas {

namespace {

// The caller number whose "+" has just stored a new record (0: none), and
// the record's row in the editor's table.
int gOrigenAlta = 0;
int gFilaAlta = 0;
// The changes of the list editor whose refill runs.
const QList<CambioNombre>* gCambiosLista = nullptr;

// What a drop-down list shows: the text in its box, or in one that takes no
// text its item or else its prompt.
QString TextoMostrado(const QComboBox& combo)
{
    if (combo.isEditable() || combo.currentIndex() >= 0)
        return combo.currentText();
    return combo.placeholderText();
}

// Shows `texto` as the list's own setting of it, which tells no one of a
// pick: an item of the list or any other text (a prompt).
void MuestraTexto(QComboBox& combo, const QString& texto)
{
    if (auto* elegir = qobject_cast<ComboElegir*>(&combo)) {
        elegir->EstableceTexto(texto);
        return;
    }
    combo.setCurrentIndex(int(combo.findText(texto, Qt::MatchExactly)));
    if (combo.isEditable())
        combo.setEditText(texto);
    else if (combo.currentIndex() < 0)
        // A list that cannot show free text shows it as its prompt, with
        // no item chosen.
        combo.setPlaceholderText(texto);
}

// What a text a list showed stands for once the editor's changes are
// followed through, in the order they were made: the same text, the record's
// new one, or nothing when the record was deleted.
std::optional<QString> SigueCambios(QString texto, const QList<CambioNombre>& cambios)
{
    for (const CambioNombre& c : cambios)
        if (texto == c.antes) {
            if (!c.despues)
                return std::nullopt;
            texto = *c.despues;
        }
    return texto;
}

// Whether the list shows no record: its prompt, or no text.
bool MuestraVacia(const QComboBox& combo, const ListaLlamador& l)
{
    const QString texto = TextoMostrado(combo);
    return texto.isEmpty() || texto == l.texto;
}

// `alta`: what the list does with a new record, PrimeraVacia settled.
void RellenaCombo(QComboBox& combo, const ListaLlamador& l, TrasAlta alta, const QStringList& textos, int nuevo,
                  const QList<CambioNombre>& cambios)
{
    const QString antes = TextoMostrado(combo);
    combo.clear();
    combo.addItems(textos);
    if (nuevo >= 0 && alta == TrasAlta::Elige) {
        // As the user picks it: shown, and told to whoever listens to picks.
        combo.setCurrentIndex(nuevo);
        emit combo.activated(nuevo);
        return;
    }
    if (nuevo >= 0 && alta == TrasAlta::Muestra) {
        MuestraTexto(combo, textos[nuevo]);
        return;
    }
    MuestraTexto(combo, SigueCambios(antes, cambios).value_or(l.texto));
}

void RellenaListaAbierta(QListWidget& lista, const QStringList& textos, int nuevo, const QList<CambioNombre>& cambios)
{
    const QListWidgetItem* actual = lista.currentItem();
    const std::optional<QString> antes =
        actual ? SigueCambios(actual->text(), cambios) : std::optional<QString>();
    lista.clear();
    lista.addItems(textos);
    if (nuevo >= 0) {
        lista.setCurrentRow(nuevo);
        emit lista.itemClicked(lista.item(nuevo));
    } else if (antes) {
        lista.setCurrentRow(int(textos.indexOf(*antes)));
    }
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

int FilaAlta(int origen)
{
    return origen != 0 && origen == gOrigenAlta ? gFilaAlta : 0;
}

QList<CambioNombre> CambiosEnCurso()
{
    return gCambiosLista ? *gCambiosLista : QList<CambioNombre>();
}

void CambiosDeLista::Renombra(const QString& antes, const QString& despues)
{
    if (antes != despues)
        cambios_.append({antes, despues});
}

void CambiosDeLista::Borra(const QString& nombre)
{
    cambios_.append({nombre, std::nullopt});
}

void CambiosDeLista::EnRelleno(int origenMas, const std::function<void()>& rellena) const
{
    const AltaDeLlamador alta(alta_ ? origenMas : 0, alta_ ? *alta_ : 0);
    const QList<CambioNombre>* anteriores = std::exchange(gCambiosLista, &cambios_);
    rellena();
    gCambiosLista = anteriores;
}

bool RellenaLlamadores(const TablaLlamadores& tabla, int origen, const QStringList& textos, int nuevo,
                       const QList<CambioNombre>& cambios)
{
    bool abierta = false;
    // A list of the caller has taken the new record as its first empty one.
    bool vaciaTomada = false;
    for (const ListaLlamador& l : tabla) {
        if (l.origen != origen)
            continue;
        QWidget* ventana = Busca(QString::fromUtf8(l.ventana));
        if (!ventana)
            continue;
        abierta = true;
        const QString nombre = QString::fromUtf8(l.lista);
        if (auto* combo = ventana->findChild<QComboBox*>(nombre)) {
            TrasAlta alta = l.alta;
            if (alta == TrasAlta::PrimeraVacia) {
                alta = nuevo >= 0 && !vaciaTomada && MuestraVacia(*combo, l) ? TrasAlta::Elige : TrasAlta::Conserva;
                vaciaTomada = vaciaTomada || alta == TrasAlta::Elige;
            }
            RellenaCombo(*combo, l, alta, textos, nuevo, cambios);
        } else if (auto* lista = ventana->findChild<QListWidget*>(nombre)) {
            RellenaListaAbierta(*lista, textos, l.alta == TrasAlta::Elige ? nuevo : -1, cambios);
        }
    }
    return abierta;
}

} // namespace Ventanas
