#pragma once
// "Agregar factura": the header of one account-book invoice (date, supplier
// or buyer, account, payment and promissory-note terms, series and number,
// document, notes and the three sums), one window template over both kinds.
// Its opener says what it shows: a new invoice, an invoice of the table, a
// new transfer between two accounts, or the transfer leg of a book row.
// "Desglose" opens the invoice's lines; acceptance stores the header, copies
// it into the book entries of the invoice's lines and writes the invoice
// file and "GI ". Cancel and the close box put back the header as it was
// when the window opened (or when "Desglose" last stored it) and drop a new
// invoice left without lines; the lines and their entries stay as the lines
// window left them. An acceptance that stopped half way (the invoice file
// written, the book not) is undone by Cancel: the lines' entries take back
// the header, and the invoice file is written again as it was.

#include "invoices/cabecera_factura.h"
#include "invoices/campos_factura.h"
#include "ventanas/editor_registro.h"

#include <memory>

enum class ModoCabecera {
    Nueva,                // a new invoice, the table's last row
    Edita,                // the invoice given
    TransferenciaNueva,   // two book entries, recorded on acceptance
    TransferenciaEdita,   // the transfer leg at the book row given
};

template <class F>
class FormAgregarFactura : public EditorTabla<F> {
public:
    using C = CamposFactura<F>;

    // `objetivo`: the invoice for Edita, the book row for TransferenciaEdita.
    FormAgregarFactura(Modelo& m, ModoCabecera modo, int objetivo, QWidget* padre = nullptr);

    ModoCabecera Modo() const { return modo_; }
    bool EsTransferencia() const
    {
        return modo_ == ModoCabecera::TransferenciaNueva || modo_ == ModoCabecera::TransferenciaEdita;
    }

    // "Aceptar y salir".
    void AceptaCabecera();

    // Opened from the book's entry at row `fila`: "Desglose" first shows the
    // line that entry mirrors.
    void DesdeApunte(int fila) { apunte_ = fila; }

protected:
    void AlAbrir() override;
    void GuardaFila() override;
    void RestauraFila() override;
    void QuitaFilaNueva() override;
    void Graba() override;
    void AlCerrar() override;
    bool event(QEvent* e) override;

private:
    void Conecta();
    void ConectaPagare();
    void ConectaImportes();
    void ConectaEnlaces();
    void ConectaEnter();

    void RellenaCuentas();
    void MuestraFactura();
    void MuestraTransferencia();
    void MuestraImportes();
    void MuestraGrupo();
    void MuestraVencimiento();
    void MuestraFichero();
    void AplicaVencimiento();
    void ImporteTecleado(QLineEdit* caja, float F::*campo);
    void GuardaCajas();
    void Desglose();
    void AceptaTransferencia();
    void DeshaceAceptacion();
    void RegrabaFacturas(bool avisa);
    QStringList CuentasVisibles() const;
    QString Cuenta(const ComboElegir* combo) const;

    ModoCabecera modo_;
    int objetivo_;
    std::unique_ptr<ControlesCabecera> c_;
    // The header as Cancel puts it back: at opening, and as each "Desglose"
    // stored it (the lines' entries were made with it).
    F cabecera_{};
    bool desglosada_ = false;
    int apunte_ = 0;
    // An acceptance that did not close the window copied the header into the
    // lines' entries, and may have written the invoice file before the book
    // failed: what Cancel puts back.
    bool aceptacionFallida_ = false;
    bool facturasGrabadas_ = false;
};

extern template class FormAgregarFactura<FacturaCompra>;
extern template class FormAgregarFactura<FacturaVenta>;
