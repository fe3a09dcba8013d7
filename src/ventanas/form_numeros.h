#pragma once
// The numeric keypad of the fertiliser picker: a quantity typed with the
// mouse goes straight into the picker's quantity box.

#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;

class FormNumeros : public QDialog {
    Q_OBJECT
public:
    // `textKilos` is the quantity box the keypad writes into; it may be gone
    // by the time a key is pressed, and then the keys only change the keypad.
    explicit FormNumeros(QLineEdit* textKilos, QWidget* padre = nullptr);

    // Shows the keypad modally over `padre`, writing into `textKilos`.
    static void Muestra(QLineEdit* textKilos, QWidget* padre = nullptr);

    // One key press: "0" to "9", ".", "<", "Aceptar", "Cancelar".
    void Pulsa(const QString& tecla);

    const QString& TextoTeclado() const { return textoTeclado_; }

    // The close box and Escape cancel, as "Cancelar" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CopiaEnCaja();
    void Termina(bool aceptado);

    QPointer<QLineEdit> textKilos_;
    QString textoTeclado_;
};

// The keypad while it is open, else null.
extern QPointer<FormNumeros> InstanciaFormNumeros;
