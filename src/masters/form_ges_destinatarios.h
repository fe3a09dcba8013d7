#pragma once
// The window "Maestros": the program-wide master lists (categories,
// subcategories, recipients, plant-protection products and fertilisers), one
// at a time, each with its commands, and the buttons of the
// account and group editors. Modeless over the main window; it shows the list
// of the stored Seccion when it loads and rebuilds the list it shows each
// time it is activated.

#include "ventanas/ventanas.h"

#include <QPointer>
#include <QWidget>

#include <array>

class ComboElegir;
class QLabel;
class QPushButton;
class SeccionMaestro;
struct Modelo;

class FormGesDestinatarios : public QWidget, public Hub {
    Q_OBJECT
public:
    // `principal` is the main window the window covers below its cool bar;
    // it may be absent.
    FormGesDestinatarios(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    // Placement, labels, filter lists and the list of the stored Seccion.
    void Carga();
    void Activa() override;
    // A mode button: list 1 categories, 2 subcategories, 3 recipients.
    void CambiaSeccion(int visible);
    int SeccionVisible() const { return seccionVisible_; }
    SeccionMaestro* Seccion(int visible) const;

    ComboElegir* ComboCategorias() const { return comboCategorias_; }
    ComboElegir* ComboGrupos() const { return comboGrupos_; }
    // "Listar todos" and every category (group) name, showing `texto`.
    void LlenaComboCategorias(const QString& texto);
    void LlenaComboGrupos(const QString& texto);

    // Closing writes every master table marked changed, in order.
    void Salir();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    // BotonListado1 and BotonListado2: the grouped or flat layout.
    void Listado(int modo);
    // The rows that fit, never fewer than the shown list uses.
    void AjustaFilas();
    void GrabaModificados();

    Modelo& m_;
    QPointer<QWidget> principal_;
    std::array<SeccionMaestro*, 6> secciones_{};
    int seccionVisible_ = 0;
    bool cargada_ = false;

    QLabel* label1_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* labelCampaña_ = nullptr;
    QLabel* labelInformacion_ = nullptr;
    ComboElegir* comboCategorias_ = nullptr;
    ComboElegir* comboGrupos_ = nullptr;
    QPushButton* listado1_ = nullptr;
    QPushButton* listado2_ = nullptr;
    QPushButton* salir_ = nullptr;
};

// The lists, each in its own file; nullptr for a list not built yet.
SeccionMaestro* CreaSeccionCategorias(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m);
