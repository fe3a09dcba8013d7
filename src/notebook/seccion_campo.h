#pragma once
// A section of the field notebook: the list of one kind of campaign entry
// over its table, with what every kind shares (the orange grid, the heading
// click that chooses nothing, the word when a campaign's table is full, a
// deletion written at once).

#include "ventanas/seccion_tabla.h"

#include <QColor>
#include <QString>

class FormGesCampo;
struct EstadoEdicion;
struct Modelo;

// The grids' background in the notebook: light orange.
inline const QColor kFondoCuaderno{255, 224, 192};

// A number as the lists show it: its plain form with the system's decimal
// separator and only the decimals it needs.
QString NumeroListaCampo(double valor);

// The section buttons, grids, pictures and texts of the eight kinds, in the
// order of their buttons: kind 1 … 8 (tillage … work reports).
constexpr int kNumSeccionesCampo = 8;
const SeccionHub::Controles& ControlesCampo(int tipo);

class SeccionCampo : public SeccionHub {
    Q_OBJECT
public:
    // `entradas` names the kind's entries when its table is full
    // ("tratamientos").
    SeccionCampo(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c, QString entradas);

    // Whether the hub's cost button stands beside this list.
    virtual bool ConGastos() const { return true; }
    // The list's own tools at the left of the hub's information line, shown
    // with the list (none by default).
    virtual QWidget* HerramientasInformacion() const { return nullptr; }
    // Just before the text report opens (Seccion already this section's):
    // what the report needs of the list, such as the layout it shows.
    virtual void AntesDelTexto() {}
    // A click on the heading row chooses nothing; below the last entry it
    // chooses the last.
    void Pulsa(int fila) override;
    // The selected entry painted again after a refresh.
    virtual void ResaltaSeleccion();
    // A list without entries has nothing to print nor to show as text.
    void ActivaBotones() override;

protected:
    void RepintaSeleccion() override { ResaltaSeleccion(); }
    void TablaLlena() override;
    // The entry editor's new-row rule is not affected by a delete; the file
    // is written at once, under the current campaign's names.
    void TrasBorrar() override;

private:
    QString entradas_;
};

// A notebook list over the campaign's table of its kind.
template <class T, class Editor>
using SeccionDeCampo = SeccionTabla<T, Editor, SeccionCampo>;

// The section of each kind, one file each.
SeccionCampo* CreaSeccionLaboreo(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionTratamientos(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionAnalisis(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionNitrogeno(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionRiego(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionCosecha(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionRevision(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionPartes(FormGesCampo& hub, Modelo& m);
