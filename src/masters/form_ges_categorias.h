#pragma once
// The category editor "Categorías": the name of one income or expense
// category. "Maestros" opens it on a new last row or on the selected row; the
// "+" category buttons of other windows open it on a new row with
// OrigenCategoria set, and every closing refills the category list of the
// window that number names.

#include "core/ficheros/maestros_contables.h"
#include "ventanas/editor_registro.h"

class QLabel;

class FormGesCategorias : public EditorTabla<Categoria> {
public:
    explicit FormGesCategorias(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    QLabel* label4_;
};
