#pragma once
// The window "Maestros": the program-wide master lists (categories,
// subcategories, recipients, plant-protection products and fertilisers), one
// at a time, each with its commands, and the buttons of the account and group
// editors. Closing it writes every master table marked changed.

#include "ventanas/ventana_hub.h"

class ComboElegir;
class QCloseEvent;
class QPushButton;
class SeccionMaestro;
struct Modelo;

class FormGesDestinatarios : public VentanaHub {
    Q_OBJECT
public:
    // `principal` is the main window the hub lies over; it may be absent.
    FormGesDestinatarios(Modelo& m, QWidget* principal, QWidget* padre = nullptr);

    // List 1 categories, 2 subcategories, 3 recipients, 4 products, 5 fertilisers.
    int SeccionVisible() const { return SeccionMostrada(); }
    SeccionMaestro* Seccion(int visible) const;

    ComboElegir* ComboCategorias() const { return comboCategorias_; }
    ComboElegir* ComboGrupos() const { return comboGrupos_; }
    // "Listar todos" and every category (group) name, showing `texto`.
    void LlenaComboCategorias(const QString& texto);
    void LlenaComboGrupos(const QString& texto);

protected:
    void AlCargar() override;
    // The filter lists take the categories and groups added, renamed or
    // deleted since they were filled, each keeping what it shows.
    void AlActivar() override;
    void AlMostrar(int visible) override;
    // The lists with layouts open grouped.
    void MuestraLista(SeccionHub& s) override;
    int FilasMinimas(const SeccionHub& s) const override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CreaFiltros();
    void CreaEditoresGrupo();
    // BotonListado1 and BotonListado2: the grouped or flat layout.
    void Listado(int modo);
    void GrabaModificados();

    ComboElegir* comboCategorias_ = nullptr;
    ComboElegir* comboGrupos_ = nullptr;
    QPushButton* listado1_ = nullptr;
    QPushButton* listado2_ = nullptr;
};
