#pragma once
// "Desglose de la factura": the lines of one account-book invoice, each with
// its category, article, place, crop, quantity, price and tax, and its
// mirror in the book. Lines are added, changed and deleted here, and one can
// be handed to a store. Modal over the invoice header; leaving it, by
// "Aceptar y salir" or the close box alike, writes the book and the invoice
// file when anything changed. The commands are in
// form_desglose_facturas_ordenes.cpp.

#include "invoices/lineas_factura.h"

#include <QDialog>
#include <QHash>
#include <QList>

class CajaDecimal;
class ConceptoEntrada;
class LugarEntrada;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class FormDesgloseFacturas : public QDialog {
    Q_OBJECT
public:
    // The lines of invoice `factura` of the kind; with `linea`, that line
    // shown as when it is clicked in the list.
    FormDesgloseFacturas(Modelo& m, TipoFactura tipo, int factura, int linea = 0, QWidget* padre = nullptr);

    // True once lines, their entries or their store marks changed.
    bool Modificado() const { return modificado_; }
    int LineaActual() const { return linea_; }

    // The text-array index of a cell of the line grid.
    int fgidet(int fila, int columna) const;

    // "Aceptar y salir": what changed is written, then the window closes.
    void Acepta();
    // The close box and Escape accept too.
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // Building.
    void CreaControles();
    void CreaListas();
    void CreaImportes();
    void Coloca();
    QGridLayout* CapaListas();
    QGridLayout* CapaImportes();
    void Conecta();
    void ConectaListas();
    void ConectaEnlaces();
    void ConectaOrdenEnter();

    // Showing.
    void PreparaGrid();
    void MuestraLineas();
    void MuestraSumas();
    void MuestraLinea(int linea);
    void MuestraPrevia();
    void MarcaGeneral(bool general);
    void Resalta(int linea);
    void ApagaResaltada();
    void LimpiaCajas();
    void ActivaAlmacen();
    void PistaInicial();
    void PistaSeleccion();
    void Toca();

    // Commands.
    void PulsaLinea(int fila);
    LineaDesglose LeeCajas() const;
    void Agrega();
    void ModificaLinea();
    void EliminaLinea();
    void Nuevo();
    void AgregaAlmacen();

    Modelo& m_;
    const TipoFactura tipo_;
    const int factura_;
    int linea_ = 0;
    int resaltada_ = 0;
    // Boxes touched since they were last cleared: an add needs it.
    bool tocado_ = false;
    bool modificado_ = false;
    bool rellenando_ = false;
    bool aceptada_ = false;

    LugarEntrada* lugar_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* despliegaFinca_ = nullptr;
    QCheckBox* checkGeneral_ = nullptr;
    ConceptoEntrada* concepto_ = nullptr;
    CajaDecimal* textCantidad_ = nullptr;
    CajaDecimal* textPrecio_ = nullptr;
    CajaDecimal* textIva_ = nullptr;
    QLabel* labelIva_ = nullptr;
    QLineEdit* textImporte_ = nullptr;
    QLineEdit* textImporteIva_ = nullptr;
    QLineEdit* textTotal_ = nullptr;
    QList<QLabel*> monedas_;
    Rejilla* grid_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label15_ = nullptr;
    QLabel* label17_ = nullptr;
    QPushButton* botonAgregar_ = nullptr;
    QPushButton* botonModificar_ = nullptr;
    QPushButton* botonEliminar_ = nullptr;
    QPushButton* botonNuevo_ = nullptr;
    QPushButton* botonAgregarAlmacen_ = nullptr;
    QPushButton* botonAceptar_ = nullptr;

    // Enter in a control moves to the next one of this table.
    QHash<QObject*, QWidget*> enter_;
};
