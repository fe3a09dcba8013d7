#pragma once
// "Facturas de gastos": the account-book invoices of one kind with the lines
// of the selected one, the find box, the deletion of an invoice without
// lines and the printout of the list. Modeless beside the book.

#include "invoices/espejo_facturas.h"
#include "ventanas/busqueda_lista.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Rejilla;

class FormFacturasGastos : public QDialog {
    Q_OBJECT
public:
    explicit FormFacturasGastos(Modelo& m, QWidget* padre = nullptr);

    TipoFactura Tipo() const { return tipo_; }

    // The window coming forward: the invoices of the chosen kind listed
    // again when they changed, the selection's lines and the buttons set.
    void Activa();

    // The text-array index of a cell of the invoice grid or the line grid.
    int fgigrid(int fila, int columna) const;
    int fgidet(int fila, int columna) const;

protected:
    bool event(QEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();

    void EligeTipo(TipoFactura tipo);
    void MuestraFacturas();
    void MuestraDesglose();
    void PulsaFactura(int fila);
    void ResaltaSeleccion();
    void ActivaBotones();
    void Nuevo();
    void Edita();
    void Transferencia();
    void Elimina();
    void Filtra(const QString& texto);
    void Imprime();

    Modelo& m_;
    TipoFactura tipo_ = TipoFactura::Compra;
    int resaltada_ = 0;
    quint64 sello_ = 0;
    bool sellado_ = false;
    BusquedaLista busqueda_;

    QRadioButton* optionCompras_ = nullptr;
    QRadioButton* optionVentas_ = nullptr;
    QRadioButton* optionTransferencia_ = nullptr;
    QLabel* labelFiltro_ = nullptr;
    QLineEdit* textFiltro_ = nullptr;
    QLabel* labelExplotaciones_ = nullptr;
    Rejilla* gridFacturas_ = nullptr;
    QLabel* label1_ = nullptr;
    Rejilla* gridDesglose_ = nullptr;
    QPushButton* nuevo_ = nullptr;
    QPushButton* edita_ = nullptr;
    QPushButton* elimina_ = nullptr;
    QPushButton* imprime_ = nullptr;
    QPushButton* salir_ = nullptr;
};
