#pragma once
// The field notebook "Cuaderno de campo": one list of the current campaign's
// entries at a time (tillage, treatments, analyses, fertilisation, irrigation,
// harvest sold, machinery inspections, work reports), modeless over the main
// window. A section button switches the list; every activation rebuilds the
// list shown, whatever another window left in Seccion.

#include "ventanas/ventanas.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class SeccionCampo;
struct Modelo;

class FormGesCampo : public QWidget, public Hub {
    Q_OBJECT
public:
    // `principal` is the main window the hub is laid over; it may be absent.
    FormGesCampo(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    // Placement over the main window and the section of the stored Seccion.
    void Carga();
    // The activation: the list shown is rebuilt, the holding and campaign
    // labels follow the current ones. Seccion is left as it is.
    void Activa() override;
    // A section button: kind 1 … 8 (tillage … work reports).
    void CambiaSeccion(int tipo);
    // The kind shown (SeccionVisible), 0 before any section button ran.
    int SeccionVisible() const { return seccionVisible_; }
    // The section of a kind, or nullptr while that section is not built.
    SeccionCampo* Seccion(int tipo) const;

    void Salir();

    // Hub.
    void LimpiaGridsCampaña() override;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void MuestraEtiquetas();
    void AjustaFilas();

    Modelo& m_;
    QPointer<QWidget> principal_;
    std::array<SeccionCampo*, 9> secciones_{};
    std::array<QPushButton*, 9> botones_{};
    int seccionVisible_ = 0;
    bool cargada_ = false;

    QLabel* label1_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* labelCampaña_ = nullptr;
    QLabel* labelInformacion_ = nullptr;
    QPushButton* gastosGenerales_ = nullptr;
    QPushButton* salir_ = nullptr;
};
