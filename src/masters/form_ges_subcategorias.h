#pragma once
// The subcategory editor "Subcategorías": name, category, unit, kind
// (purchase or sale) and notes of one article of the book. The category and
// the unit are picked from their lists (typed text is not taken) and reach
// the row on Accept; a changed subcategory needs a category. "Maestros" opens
// it on a new last row or on the selected row; the "+" subcategory buttons
// of other windows open it on a new row with OrigenSubcategoria set, and
// every closing refills the list of the window that number names.

#include "core/ficheros/maestros_contables.h"
#include "ventanas/editor_registro.h"

class ComboElegir;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormGesSubcategorias : public EditorTabla<Subcategoria> {
public:
    explicit FormGesSubcategorias(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    static const QStringList& Unidades();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void LlenaCategorias(const QString& texto);

    QLabel* titulo_;
    QLabel* label4_;
    QLineEdit* textNombre_;
    QPlainTextEdit* textObservaciones_;
    QPushButton* masCategoria_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    QPushButton* ayuda_;
    ComboElegir* comboCategoria_;
    ComboElegir* comboUnidades_;
    QRadioButton* gasto_;
    QRadioButton* ingreso_;
};
