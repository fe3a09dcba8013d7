#pragma once
// "Producción integrada": the phenological stages and the agents of the
// masters, the products recommended by crop and agent, and the pest counts
// that justify the treatments of the current campaign, one list at a time.
// Leaving it writes the files whose changes are still unwritten.

#include "ventanas/ventana_hub.h"

class QListWidget;
class QPushButton;
class SeccionHub;
struct Modelo;

class FormGesPI : public VentanaHub {
    Q_OBJECT
public:
    FormGesPI(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    void LimpiaGridsCampaña() override;

    // The four public pages of the web links, in the order of ListWeb.
    static QStringList DireccionesWeb();

protected:
    void AlCargar() override;
    void AlActivar() override;
    void AlMostrar(int mostrada) override;
    int FilasMinimas(const SeccionHub& s) const override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void CreaEnlacesWeb();
    // The print and text buttons of a list.
    void ConectaInformes(SeccionHub* s, void (*imprime)(QWidget*, Modelo&));
    // The masters and the campaign file whose changes are still marked.
    void GrabaPendientes();

    QPushButton* imageWeb_ = nullptr;
    QListWidget* listWeb_ = nullptr;
};
