#pragma once
// "Abonado nitrogenado.": the editor of one fertiliser application of the
// campaign, opened by the notebook's fertilisation section for a new
// application, a copy of the selected one or the selected one itself. Up to
// ten fertilisers, costed from the fertiliser register unless the price is
// locked; the products can be booked out of the raw-material store once.

#include "core/ficheros/abonado_cosecha.h"
#include "notebook/editor_campo.h"

#include <QStringList>

#include <array>

class CajaDecimal;
class ComboElegir;
class QCheckBox;
class QPushButton;

class FormGesNitrogeno : public EditorCampo<Abonado> {
    Q_OBJECT
public:
    explicit FormGesNitrogeno(Modelo& m, QWidget* padre = nullptr);

    // The cost of the products shown, each at the price of the first
    // fertiliser of its name, to the cent; nothing while the price is locked.
    void CalculaCoste();
    // Books the slots' products out of the raw-material store.
    void DescuentaAlmacen();
    // The close box, and Escape: Cancel, except once products were booked,
    // when the application is accepted with its booked mark.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    // Once products were booked the close stores the application: nothing to ask.
    bool CierreDescarta() const override;
    void AlAbrir() override;
    void MuestraEntrada() override;
    void CopiaSeleccion() override;
    void RestauraFila() override;
    void AceptaCampo() override;
    bool LugarConocido() override;
    QString AvisoLugar() const override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();
    void CambiaCantidad(int k);
    void BloqueaPrecio(bool marcada);
    void AñadeFertilizante();

    std::array<ComboElegir*, Abonado::MaxProductos + 1> productos_{};   // 1 … 10
    std::array<CajaDecimal*, Abonado::MaxProductos + 1> cantidades_{};  // 1 … 10
    QPushButton* botonProducto_ = nullptr;
    QCheckBox* checkPrecio_ = nullptr;
    QPushButton* botonAyuda_ = nullptr;
    QPushButton* botonAlmacen_ = nullptr;
    bool descontadoEnSesion_ = false;
};
