#pragma once
// A holding with one campaign, its registers and its notebook hub, for the
// notebook's tests.

#include "core/modelo.h"
#include "notebook/form_ges_campo.h"
#include "support/ventanas.h"

#include <QPointer>

class FormGesTratamientos;

// Holding "Sur" with campaign "2026", current and with its folder made.
struct ConCampaña : ConExplotacion {
    ConCampaña();
    ~ConCampaña();
    // The hub as the main window opens it on section `seccion`.
    FormGesCampo* AbreCuaderno(int seccion);
    QPointer<FormGesCampo> hub;

    // Two farms ("Finca Norte" with sector "S1", "Finca Este" with "S2"),
    // sectors S1 (term "Lorca", crop "Olivo") and S2 (term "Águilas", crop
    // "Almendro"), crops in the campaign plan, two advisers, a machine, three
    // agents and plant-protection products and fertilisers.
    void LlenaRegistros();
    // The campaign's file of treatments, read back by another run.
    Tabla<Tratamiento> TratamientosEnFichero() const;
};

// The farm editor that the next command (an entry editor's "+") opens:
// `nombre` written in and accepted.
void FincaNuevaEnModal(const QString& nombre);

// Whether a text box or a list shows its whole text, not a cut piece of it.
bool MuestraTodoElTexto(const QWidget* control);

// A treatment whose 76 columns all differ from those of treatment `k`.
Tratamiento TratamientoDistinto(int k);
