#pragma once
// "Gestión de facturas": one harvest sales invoice, modeless beside the
// stores window. Its series, number, date, buyer (picked through the
// recipient groups), payment method and notes go into the row as they are
// picked or typed; the paid box locks them. The totals are worked out from
// the lines each time the window comes forward; the logo belongs to the
// holding. "Desglose" edits the lines, "Imprimir" prints the invoice and the
// income-entry button makes the invoice's entry in the book. Accept writes
// "Almacen " when the invoice changed. Cancel and the close box give the
// header back (the lines stay as the lines window stored them) or drop a new
// invoice, and write "Almacen " again when it was written while the window
// was open, so that the file never keeps what Cancel undid.

#include "core/ficheros/almacen.h"
#include "ventanas/editor_registro.h"

#include <QPointer>

class ComboElegir;
class FechaCampo;
class FiltroDestinatario;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormGesFactura : public EditorTabla<FacturaCosecha> {
    Q_OBJECT
public:
    explicit FormGesFactura(Modelo& m, QWidget* padre = nullptr);

    // Cancel, Escape and the close box; refused while the income entry is
    // open, which comes forward instead.
    void reject() override;
    // True while the book's entry editor is open on this invoice's income
    // entry.
    bool ApunteAbierto() const { return !apunte_.isNull(); }

    // The 27 series, " Ñ" between " N" and " O".
    static QStringList Series();
    // The invoice's seven payment methods.
    static QStringList FormasPago();

protected:
    // While the income entry is open the invoice does not close: nothing to ask.
    bool CierreDescarta() const override;
    void AlAbrir() override;
    void RestauraFila() override;
    void Graba() override;
    void AlCerrar() override;
    bool event(QEvent* e) override;

private:
    // The name of the current holding; empty for none.
    static QString ExplotacionDeFactura(const Modelo& m);

    void CreaControles();
    void Coloca();
    void Conecta();
    void ConectaListas();
    void EscuchaSoltar();

    void MuestraFactura();
    void MuestraTotales();
    void BloqueaCobrada(bool cobrada);
    void PulsaCobrada(bool cobrada);
    void EligeGrupo();
    void EligePerceptor(const QString& nombre);
    void InsertaAnagrama();
    void QuitaAnagrama();
    void MuestraAnagrama();
    void ApunteIngreso();
    void MarcaApunteIngreso();
    void MuestraBotonApunte();
    void SigueApunte();
    void Desglose();
    void Imprime();

    FechaCampo* fecha_ = nullptr;
    FiltroDestinatario* destinatario_ = nullptr;
    QLabel* labelFila_ = nullptr;
    ComboElegir* comboSerie_ = nullptr;
    QLineEdit* textNumero_ = nullptr;
    ComboElegir* comboPago_ = nullptr;
    QLineEdit* textNotas_ = nullptr;
    QCheckBox* checkCobrada_ = nullptr;
    QLabel* labelIva_ = nullptr;
    QLineEdit* textBase_ = nullptr;
    QLineEdit* textIva_ = nullptr;
    QLineEdit* textImporte_ = nullptr;
    QPushButton* botonApunteIngreso_ = nullptr;
    QPushButton* botonDesglose_ = nullptr;
    QPushButton* botonImprimir_ = nullptr;
    QLabel* imagenAnagrama_ = nullptr;
    QPushButton* botonInsertar_ = nullptr;
    QPushButton* botonQuitar_ = nullptr;
    QPushButton* botonAceptar_ = nullptr;
    QPushButton* botonCancelar_ = nullptr;

    // The book's entry editor on this invoice's income entry, while open.
    QPointer<QDialog> apunte_;
    // Writes of "Almacen " when the window opened, and whether the income
    // entry was made during this opening: Cancel then writes again.
    int grabacionesAlAbrir_ = 0;
    bool ingresoMarcado_ = false;
    // The holding whose invoice it is: a holding deleted under the window
    // takes what Cancel would write with it.
    QString explotacion_;
};

// The stores window's "Añadir" (a new last invoice) and "Modificar" (the
// invoice SeleccionFacturaCosecha): the invoice window, modeless over
// `padre` and deleted when closed. One invoice window at a time: an open
// one comes forward instead. nullptr when none opened (the table full, having
// said so, or no invoice selected).
FormGesFactura* AbreFacturaCosecha(Modelo& m, bool nueva, QWidget* padre);
// The invoice window that is open, or nullptr.
FormGesFactura* FacturaCosechaAbierta();
