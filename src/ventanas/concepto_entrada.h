#pragma once
// Where an entry of the book goes and what it is for, as the entry editor
// and the invoice lines window show it: the place (LugarEntrada with the
// book's names and prompts, its list button, and the mark of an entry of the
// whole holding), then the category, subcategory and crop lists, each with
// its list button (the whole list again, on its prompt, dropped open) and
// its "+". Picking a category lists only its subcategories; picking a
// subcategory shows its category. Each window stores the picks in its own
// way and opens its own master editors from the "+" buttons (they live in
// the masters and holding folders), so those are handed out, not connected
// here.

#include <QObject>
#include <QString>

#include <functional>

class ComboElegir;
class LugarEntrada;
class QCheckBox;
class QPushButton;
class QWidget;
struct Modelo;

class ConceptoEntrada : public QObject {
public:
    // Makes the controls as children of `ventana`, in this order (the tab
    // order): the place's (ComboFincaGI, BotonParcela, Label11 and the rest
    // of LugarEntrada), DespliegaFinca, CheckGeneral, ComboCategoriaGI,
    // DespliegaCategoria, BotonCategoria,
    // ComboSubcategoriaGI, DespliegaSubcategoria, BotonSubcategoria,
    // ComboCultivo, DespliegaCultivo and BotonCultivo; the window lays them
    // out.
    ConceptoEntrada(Modelo& m, QWidget* ventana);

    LugarEntrada* Lugar() const { return lugar_; }
    QPushButton* DespliegaFinca() const { return despliegaFinca_; }
    QCheckBox* General() const { return general_; }
    ComboElegir* ComboCategoria() const { return categoria_; }
    ComboElegir* ComboSubcategoria() const { return subcategoria_; }
    ComboElegir* ComboCultivo() const { return cultivo_; }
    QPushButton* DespliegaCategoria() const { return despliegaCategoria_; }
    QPushButton* DespliegaSubcategoria() const { return despliegaSubcategoria_; }
    QPushButton* DespliegaCultivo() const { return despliegaCultivo_; }
    QPushButton* BotonCategoria() const { return botonCategoria_; }
    QPushButton* BotonSubcategoria() const { return botonSubcategoria_; }
    QPushButton* BotonCultivo() const { return botonCultivo_; }

    // Every category, subcategory and campaign crop; the lists on their
    // prompts when `conAvisos`.
    void Rellena(bool conAvisos);
    // The three lists on their prompts, as a new entry shows them.
    void MuestraAvisos();
    // A category picked: the subcategory list holds only its subcategories
    // and shows its prompt.
    void FiltraSubcategorias(const QString& categoria);
    // A subcategory picked: the category list shows the category of the
    // first subcategory of that name, its prompt when there is none.
    void MuestraCategoria(const QString& subcategoria);
    // The list buttons drop their lists open; `antes` runs first (the entry
    // editor closes its month view).
    void ConectaDespliegues(std::function<void()> antes = {});

private:
    Modelo& m_;
    LugarEntrada* lugar_ = nullptr;
    QPushButton* despliegaFinca_ = nullptr;
    QCheckBox* general_ = nullptr;
    ComboElegir* categoria_ = nullptr;
    QPushButton* despliegaCategoria_ = nullptr;
    QPushButton* botonCategoria_ = nullptr;
    ComboElegir* subcategoria_ = nullptr;
    QPushButton* despliegaSubcategoria_ = nullptr;
    QPushButton* botonSubcategoria_ = nullptr;
    ComboElegir* cultivo_ = nullptr;
    QPushButton* despliegaCultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
};
