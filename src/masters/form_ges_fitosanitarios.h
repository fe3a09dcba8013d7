#pragma once
// The editor of one plant-protection product "Registro de fitosanitarios
// utilizados en las explotaciones". Its commercial name is picked among the
// expense subcategories of the category shown; crop, pest, units and hazard
// class are picked from their lists. "Maestros" opens it on a new last row or
// on the selected product; the product buttons of other windows open it on a
// new row with OrigenFitosanitario set, and every closing refills the list of
// the window that number names. Its links open fixed https addresses of the
// ministry's register and of the EU pesticide database.

#include "core/ficheros/destinatarios_productos.h"
#include "ventanas/editor_registro.h"

class CajaDecimal;
class CajaEntera;
class ComboElegir;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormGesFitosanitarios : public EditorTabla<Fitosanitario> {
public:
    explicit FormGesFitosanitarios(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The hazard classes in list order and the tooltip a pick of each puts
    // on its list.
    static const QStringList& Peligrosidades();
    static QString AyudaPeligrosidad(int indice);

    // The addresses the links open: the register's main page, a product's
    // sheet by its registration text (the text without its first ".",
    // percent-encoded, then ".pdf") and the residue limits' page.
    static const QString kPaginaRegistro;
    static QString DireccionFicha(const QString& registro);
    static const QString kPaginaLmr;

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void LlenaSubcategorias(const QString& categoria);
    void LlenaPlagas();
    void MuestraFicha();
    void AbreFicha();
    void AbreListado();

    QLabel* label17_;
    QLabel* label13_;
    ComboElegir* comboSubcategoria_;
    QComboBox* comboCategoria_;
    QLineEdit* textCategoriaDefecto_;
    QLineEdit* textRegistro_;
    QLineEdit* textMa_;
    QLineEdit* textTitular_;
    QLineEdit* textEnvase_;
    QLineEdit* textLmr_;
    QLineEdit* textAplicacion_;
    QLineEdit* textFicha_;
    QPlainTextEdit* textObservaciones_;
    CajaDecimal* textPrecio_;
    CajaDecimal* textDosis_;
    CajaEntera* textPs_;
    ComboElegir* comboCultivo_;
    ComboElegir* comboPlagas_;
    ComboElegir* comboUnidad_;
    ComboElegir* comboUnidadEnvase_;
    ComboElegir* comboPeligrosidad_;
    QRadioButton* liquido_;
    QRadioButton* solido_;
    QRadioButton* gas_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    QPushButton* botonCategoria_;
    QPushButton* botonSubcategoria_;
    QPushButton* botonPerjudicial_;
    QPushButton* botonCultivo_;
    QPushButton* agregarArchivo_;
    QPushButton* botonMinisterio_;
    QPushButton* botonLmr_;
    QPushButton* commandListado_;
};
