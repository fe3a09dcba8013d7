#pragma once
// The editor of one fertiliser "Registro de fertilizantes utilizados en las
// explotaciones": state, solubility and kind, how it is applied, nutrient
// contents, price, and its commercial name picked among the expense
// subcategories of the category shown. "Maestros" opens it on a new last row
// or on the selected fertiliser; the fertiliser buttons of other windows open
// it on a new row with OrigenFertilizante set, and every closing refills the
// list of the window that number names.

#include "core/ficheros/destinatarios_productos.h"
#include "ventanas/editor_registro.h"

class CajaDecimal;
class ComboElegir;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormGesFertilizantes : public EditorTabla<Fertilizante> {
public:
    explicit FormGesFertilizantes(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void CreaOpciones();
    void LlenaSubcategorias(const QString& categoria);
    void MuestraOpciones();

    QLabel* label16_;
    QLabel* euro_;
    QLineEdit* textIdentificacion_;
    QLineEdit* textGenerico_;
    QLineEdit* textOtros_;
    QPlainTextEdit* textObservaciones_;
    QPushButton* botonCategoria_;
    QPushButton* botonSubcategoria_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    // Nitrogen, phosphorus, potash, calcium, magnesium, sulphur, price.
    CajaDecimal* cajas_[7];
    ComboElegir* comboSubcategoria_;
    ComboElegir* comboUnidadEnvase_;
    QComboBox* comboCategoria_;
    QLineEdit* textCategoriaDefecto_;
    // State 1-2, solubility 1-3, kind 1-3, each from its first option.
    QRadioButton* estado_[2];
    QRadioButton* solubilidad_[3];
    QRadioButton* tipo_[3];
    // Fertigation, broadcast, amendment, foliar.
    QCheckBox* aplicacion_[4];
};
