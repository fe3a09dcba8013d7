#pragma once
// "Condicionalidad": the cross-compliance records of the current campaign,
// one list at a time (planting, maintenance, cleaning and disinfection,
// structural elements, stubble and remains, waste, other environmental
// actions). It always opens on the planting list; every activation
// refreshes the list shown, whatever another window left in Seccion.

#include "ventanas/ventana_hub.h"

struct Modelo;

class FormGesCondicionalidad : public VentanaHub {
    Q_OBJECT
public:
    // `principal` is the main window the hub lies over; it may be absent.
    FormGesCondicionalidad(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    void LimpiaGridsCampaña() override;

protected:
    void AlCargar() override;
    void AlActivar() override;
    // Never fewer rows than the list has records.
    int FilasMinimas(const SeccionHub& s) const override;

private:
    // The print and text buttons of list `indice` (1 … 7).
    void ConectaInformes(SeccionHub* s, int indice);
};
