#pragma once
// The person or company of an entry (the harvest's receiver, the analysis
// laboratory, the inspecting company).

#include "platform/cajas.h"
#include "ventanas/filtro_destinatario.h"

#include <QGridLayout>
#include <QObject>
#include <QString>

#include <functional>

struct Modelo;

// The person or company of an entry, from the recipient register: the kit's
// recipient picked through its group (ComboGrupos with its "+", the name
// list with its "+" and "Ver ficha"), the buttons opening the group list,
// a new recipient and the recipient shown, by this editor's caller numbers.
class DestinatarioEntrada : public QObject {
    Q_OBJECT
public:
    // The recipient register's windows the buttons open, given by the
    // editor: the group list, a new recipient, the recipient named; each
    // told a caller number.
    struct Aperturas {
        std::function<void(Modelo&, int origen, QWidget* padre)> grupos;
        std::function<void(Modelo&, int origen, QWidget* padre)> nuevo;
        std::function<void(Modelo&, int origen, const QString& nombre, QWidget* padre)> ver;
    };

    struct Datos {
        const char* combo;          // ComboReceptor, ComboLaboratorio …
        QString aviso;              // the list's prompt for a new entry
        int origenGrupo;            // caller number of the group list
        int origenDestinatario;     // caller number of the recipient editor
        QString etiquetaGrupo;      // "Filtrar por grupos"
        QString etiqueta;           // "Receptor de la cosecha"
        QString ayudaDestinatario;  // tooltip of BotonDestinatario
        QString ayudaGrupo;         // tooltip of BotonGrupo
    };

    // Lays its two rows into `capa` from row `fila` on, columns 0 to 3.
    DestinatarioEntrada(Modelo& m, QWidget* ventana, QGridLayout* capa, int fila, const Datos& d,
                        Aperturas aperturas);

    ComboElegir* Combo() const;
    ComboElegir* ComboGrupos() const;

    // Every group and every recipient; the prompts when `conAvisos`.
    void Rellena(bool conAvisos);
    // The group box shows the present group of the recipient named in the
    // box, or "GRUPOS DE DESTINATARIO" when no recipient has that name;
    // nothing changes when there are no recipients.
    void MuestraGrupo();
    // The box's text, blank when it is the prompt.
    QString Texto() const;
    // The prompt is blanked in the box (its change reaches who listens).
    void QuitaAviso();

signals:
    // A group picked in ComboGrupos; the list holds only its recipients and
    // shows the first of them (empty when it has none).
    void GrupoElegido(const QString& grupo);
    // A name picked in the list.
    void Elegido(const QString& nombre);
    // Every change of the box's text, by a pick, a filter, a refill from the
    // recipient editor or the prompt.
    void TextoCambiado(const QString& texto);

private:
    Modelo& m_;
    QWidget* ventana_;
    Datos d_;
    Aperturas aperturas_;
    FiltroDestinatario* filtro_;
};
