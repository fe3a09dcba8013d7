#pragma once
// The field notebook "Cuaderno de campo": one list of the current campaign's
// entries at a time (tillage, treatments, analyses, fertilisation, irrigation,
// harvest sold, machinery inspections, work reports). Every activation
// refreshes the list shown, whatever another window left in Seccion.

#include "ventanas/ventana_hub.h"

class QCloseEvent;
class QPushButton;
class SeccionCampo;
struct Modelo;

class FormGesCampo : public VentanaHub {
    Q_OBJECT
public:
    // `principal` is the main window the hub lies over; it may be absent.
    FormGesCampo(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    // The kind shown, 1 … 8 (tillage … work reports); 0 before any shows.
    int SeccionVisible() const { return SeccionMostrada(); }
    SeccionCampo* Seccion(int tipo) const;

    void LimpiaGridsCampaña() override;

protected:
    void AlCargar() override;
    void AlActivar() override;
    void AlMostrar(int tipo) override;
    // The list is filled first, then the grid grows to the rows that fit.
    void MuestraLista(SeccionHub& s) override;
    int FilasMinimas(const SeccionHub& s) const override;
    void closeEvent(QCloseEvent* e) override;
    // The cost button's tip follows the section shown once the pointer is
    // over it.
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // The sections' Print (their printed report) and Text buttons.
    void ConectaInformes(SeccionCampo* s, int tipo);
    void AbreGastosGenerales();

    QPushButton* gastosGenerales_ = nullptr;
};
