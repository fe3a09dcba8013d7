#pragma once
// The holding hub "Inicio": one list of the holding at a time (holdings,
// plots, farms, advisers, machinery, crops, personnel) with its commands.

#include "ventanas/ventana_hub.h"

class QCloseEvent;
class SeccionHub;
struct Modelo;

class FormGesExplotacion : public VentanaHub {
    Q_OBJECT
public:
    // `principal` is the main window the hub lies over; it may be absent.
    FormGesExplotacion(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    // Preconditions of the sections, with their messages.
    bool HayExplotacion();
    bool HayCampaña();

    // Shows the current holding in Label14 and the main window's Text1.
    void MuestraExplotacion();

    // Where a section puts the tools it shows beside its buttons (holdings:
    // Abrir and BotonOrdenar) and above its grid (the filter box).
    QWidget* ZonaBotones() const { return zonaBotones_; }
    QWidget* ZonaSuperior() const { return zonaSuperior_; }

    void LimpiaGridsExplotacion() override;
    void LimpiaGridsCampaña() override;

protected:
    void AlCargar() override;
    void AlActivar() override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The sections' Print (their printed list) and Text (their report in the
    // rich-text window) buttons.
    void ConectaImpresionYTexto();
    // "Gestión de almacén": the stores window of the current holding.
    void AbreAlmacenHub();

    QWidget* zonaBotones_ = nullptr;
    QWidget* zonaSuperior_ = nullptr;
};

// The sections, each in its own file.
SeccionHub* CreaSeccionExplotaciones(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionParcelas(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionFincas(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionDecreto(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionMaquinaria(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionCultivos(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionPersonal(FormGesExplotacion& hub, Modelo& m);
