#pragma once
// A section of the field notebook: the list of one kind of campaign entry with
// the operations every kind shares (New, Edit, Copy, Delete, Print, Text),
// described once for the eight kinds in one table.

#include "ventanas/seccion_hub.h"

#include <QColor>
#include <QString>

class FormGesCampo;
struct EstadoEdicion;
struct Modelo;

// The grids' background in the notebook: light orange.
inline const QColor kFondoCuaderno{255, 224, 192};

// What tells the eight sections apart.
struct DatosSeccionCampo {
    int seccion;                 // the Seccion number: 12 … 18, 33
    int tipo;                    // SeccionVisible while shown: 1 … 8
    SeccionHub::Controles controles;
    QString textoEliminar;       // followed by " ¿Esta seguro?"
    QString entradas;            // "tratamientos": the capacity message names them
    EstadoEdicion& (*edicion)(Modelo&);
    qint16& (*modificado)(Modelo&);
    int (*num)(const Modelo&);
    bool (*crece)(Modelo&);
    void (*borra)(Modelo&, int);
    bool (*graba)(Modelo&);
};

// A number as the lists show it: its plain form with the system's decimal
// separator and only the decimals it needs.
QString NumeroListaCampo(double valor);

// The eight sections, in the order of their buttons; `tipo` k is entry k - 1.
const DatosSeccionCampo& DatosSeccion(int tipo);
constexpr int kNumSeccionesCampo = 8;

class SeccionCampo : public SeccionHub {
    Q_OBJECT
public:
    SeccionCampo(FormGesCampo& hub, Modelo& m, const DatosSeccionCampo& d);

    const DatosSeccionCampo& Seccion() const { return d_; }
    int NumRegistros() const override { return d_.num(m_); }
    // Whether the hub's cost button stands beside this list.
    virtual bool ConGastos() const { return true; }
    // Just before the text report opens (Seccion already this section's):
    // what the report needs of the list, such as the layout it shows.
    virtual void AntesDelTexto() {}
    // A click on the heading row chooses nothing; below the last entry it
    // chooses the last.
    void Pulsa(int fila) override;
    // The selected entry painted again after a refresh.
    virtual void ResaltaSeleccion();

protected:
    void RepintaSeleccion() override { ResaltaSeleccion(); }
    bool CreceTabla() override;
    QString TextoEliminar() const override { return d_.textoEliminar; }
    // The rows below move up and the file is written at once; the entry
    // editor's new-row rule is not affected by a delete.
    void EliminaRegistro(int fila) override;

    FormGesCampo& hub_;
    const DatosSeccionCampo& d_;
};

// The section of each kind, one file each; the hub's table of kinds names
// the ones built so far, and the buttons of the others wait.
SeccionCampo* CreaSeccionLaboreo(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionTratamientos(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionAnalisis(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionNitrogeno(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionRiego(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionCosecha(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionRevision(FormGesCampo& hub, Modelo& m);
SeccionCampo* CreaSeccionPartes(FormGesCampo& hub, Modelo& m);
