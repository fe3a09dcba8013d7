#pragma once
// "Almacén de productos cosechados": one movement of a store entered or
// corrected by hand. The stores window opens it on a new last row (its
// direction set) or on the selected movement; every value goes into the row
// at once and Accept applies the withdrawal rule, to the product of the row
// and, when an edit changed it, to the product it had, before "Almacen " is
// written. The direction, the title and the checks come from the movement's
// own entry flag. Cancel and the close box put the row back or drop it.

#include "invoices/almacen_movimientos.h"
#include "ventanas/editor_registro.h"

#include "core/ficheros/almacen.h"

class CajaDecimal;
class ComboElegir;
class FechaCampo;
class QLabel;
class QPushButton;

template <class T>
class FormGesInventario final : public EditorTabla<T> {
public:
    explicit FormGesInventario(Modelo& m, QWidget* padre = nullptr);

    static constexpr TipoAlmacen kAlmacen =
        std::is_same_v<T, MovimientoAlmacen> ? TipoAlmacen::MateriasPrimas : TipoAlmacen::Cosechas;

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void PideMoneda();
    void LlenaCategorias();
    void LlenaProductos(const QString& categoria);
    void EligeCategoria(const QString& categoria);
    void EligeProducto(const QString& producto);
    void DejaCantidad(double valor);
    void PulsaAceptar();

    Movimiento Mov() const;
    void Pon(const Movimiento& v);
    bool Salida() const { return !Mov().entrada; }

    QLabel* label2_;
    QLabel* label7_;
    QLabel* label3_;
    FechaCampo* fecha_;
    ComboElegir* comboCategoria_;
    ComboElegir* comboSubcategoria_;
    QPushButton* botonCategoria_;
    QPushButton* botonSubcategoria_;
    CajaDecimal* cantidad_;
    CajaDecimal* precio_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    // The row's own product when the editor opened, checked again on Accept.
    QString productoInicial_;
    bool grabado_ = false;
};

// The stores window's "Entrada" and "Salida": a new last row of store `a`
// with its direction, the dialog shown modally on it.
void AbreMovimientoNuevo(Modelo& m, TipoAlmacen a, bool entrada, QWidget* padre);
// "Modificar": the dialog on the store's selected movement.
void AbreMovimiento(Modelo& m, TipoAlmacen a, QWidget* padre);
