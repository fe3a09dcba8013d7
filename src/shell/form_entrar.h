#pragma once
// The login dialog shown at start when users exist.

#include <QDialog>

class QLineEdit;
struct Modelo;

// Shows the login dialog modally. True when a user's key and password were
// accepted (`UsuarioActual` and `ClaveUltimoAcceso` are then set); false when
// the user chose to leave the program, in which case nothing was changed.
bool Login(Modelo& m, QWidget* padre);

class FormEntrar : public QDialog {
    Q_OBJECT
public:
    explicit FormEntrar(Modelo& m, QWidget* padre = nullptr);

    // Where a forgotten key or password is asked for.
    static const QString kCorreoSoporte;

    void AceptarEntrar();
    void CancelarEntrar();

    // The user's leaving is a rejection; every other way of closing the
    // dialog is refused unless the texts typed are a valid login.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The first user, in table order, whose key and password are the ones
    // typed; 0 when there is none.
    int BuscaUsuario() const;
    // Takes row `fila` as this run's user and closes the dialog.
    void Entra(int fila);

    Modelo& m_;
    QLineEdit* textClave_;
    QLineEdit* textContra_;
};
