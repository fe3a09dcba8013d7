#pragma once
// "Cosecha comercializada": the editor of one batch of harvest sold in the
// campaign, opened by the notebook's harvest section for a new entry, a copy
// of the selected one or the selected one itself. The buyer is picked by
// recipient group; the batch can be entered once into the harvested-products
// store.

#include "core/ficheros/abonado_cosecha.h"
#include "notebook/editor_gemelo.h"

class LugarEntrada;
class QPlainTextEdit;

class FormGesCosecha : public EditorGemelo<Cosecha> {
    Q_OBJECT
public:
    explicit FormGesCosecha(Modelo& m, QWidget* padre = nullptr);

    // "Entrada de cosecha a almacén": one entry movement of the product and
    // quantity shown, dated as the entry (today when it has no date yet).
    void IngresaAlmacen();

protected:
    void CopiaSeleccion() override;
    void RestauraFila() override;
    void AlAbrir() override;
    bool LugarConocido() override;
    QString AvisoLugar() const override;
    void OtrosAvisos() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
    // Once the batch is in the store the entry must be stored with its mark.
    bool AceptaAlCerrar() const override { return añadidoEnSesion_; }

private:
    void CreaControles();
    void Conecta();
    void MuestraCosecha();

    LugarEntrada* lugar_ = nullptr;
    QLabel* label7_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QLineEdit* textProducto_ = nullptr;
    ComboElegir* comboUnidades_ = nullptr;
    ComboElegir* comboCalidad_ = nullptr;
    CajaDecimal* textCantidad_ = nullptr;
    CajaDecimal* textPrecio_ = nullptr;
    CajaDecimal* textCoste_ = nullptr;
    QLineEdit* textLote_ = nullptr;
    QLineEdit* textAlbaran_ = nullptr;
    QLineEdit* textObservaciones_ = nullptr;
    QPushButton* botonAlmacen_ = nullptr;
    bool añadidoEnSesion_ = false;
};
