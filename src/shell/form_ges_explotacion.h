#pragma once
// The holding hub "Inicio": one list of the holding at a time (holdings,
// plots, farms, advisers, machinery, crops, personnel) with its commands,
// modeless beside the main window. It shows the section of the stored
// Seccion when it loads and rebuilds the list it shows each time it is
// activated.

#include "ventanas/ventanas.h"

#include <QPointer>
#include <QWidget>

#include <array>

class FormGesGeneral;
class QLabel;
class QLineEdit;
class QPushButton;
class SeccionHub;
struct Modelo;

class FormGesExplotacion : public QWidget, public Hub {
    Q_OBJECT
public:
    // `principal` is the main window whose holding box, campaign list and
    // news label the hub writes; it may be absent.
    FormGesExplotacion(Modelo& m, FormGesGeneral* principal, QWidget* padre = nullptr);

    // Placement over the main window and the stored section (the load).
    void Carga();
    // The activation: the shown list is rebuilt (SeccionHub::Refresca).
    void Activa() override;
    // A section button: switches to section 1 … 7 (7 is personnel, Seccion 32).
    void CambiaSeccion(int mostrada);
    int SeccionMostrada() const { return seccionMostrada_; }
    // The section of a shown number (1 … 7), or nullptr while it is not built.
    SeccionHub* Seccion(int mostrada) const;

    // Preconditions of the sections, with their messages.
    bool HayExplotacion();
    bool HayCampaña();

    // Shows the current holding in Label14 and the main window's Text1.
    void MuestraExplotacion();
    void Salir();

    // Controls the sections write.
    FormGesGeneral* Principal() const;
    QLabel* Label14() const { return label14_; }
    QLabel* LabelCampaña() const { return labelCampaña_; }
    QLabel* LabelInformacion() const { return labelInformacion_; }
    // Where a section puts the tools it shows beside its buttons (holdings:
    // Abrir and BotonOrdenar) and above its grid (the filter box).
    QWidget* ZonaBotones() const { return zonaBotones_; }
    QWidget* ZonaSuperior() const { return zonaSuperior_; }

    // Hub.
    void LimpiaGridsExplotacion() override;

    // Seccion numbers of the shown sections 1 … 7.
    static int NumeroSeccion(int mostrada) { return mostrada == 7 ? 32 : mostrada; }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void AjustaFilas(bool soloCrecer);
    void ColocaBajoBanda();
    void MuestraCampaña();
    // The sections' Print (their printed list) and Text (their report in the
    // rich-text window) buttons.
    void ConectaImpresionYTexto();

    Modelo& m_;
    QPointer<FormGesGeneral> principal_;
    std::array<SeccionHub*, 8> secciones_{};
    int seccionMostrada_ = 0;
    bool cargada_ = false;

    QLabel* label1_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* labelCampaña_ = nullptr;
    QLabel* labelInformacion_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* botonAlmacen_ = nullptr;
    QWidget* zonaBotones_ = nullptr;
    QWidget* zonaSuperior_ = nullptr;
};

// The sections, each in its own file. A section of a later part of the
// program is nullptr until it exists; its button then shows nothing.
SeccionHub* CreaSeccionExplotaciones(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionParcelas(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionFincas(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionDecreto(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionMaquinaria(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionCultivos(FormGesExplotacion& hub, Modelo& m);
SeccionHub* CreaSeccionPersonal(FormGesExplotacion& hub, Modelo& m);
