#pragma once
// The user editor: name, key and password of a new user or of the selected
// one. Name and key go into the row as they are typed; the password only
// reaches the row, as its hash, when the editor is accepted.

#include <QDialog>

#include "core/ficheros/usuarios.h"

class QLineEdit;
class QPushButton;
struct EstadoEdicion;
struct Modelo;

class FormGesUsuarios1 : public QDialog {
    Q_OBJECT
public:
    // Works on the last row when `edicion.Nuevo` is -1, on the selected row
    // when `edicion.Editando` is -1.
    FormGesUsuarios1(Modelo& m, EstadoEdicion& edicion, QWidget* padre = nullptr);

    // The row being edited (FilaUsuario); 0 when the editor was opened
    // without a row to work on.
    int FilaUsuario() const { return fila_; }

    void AceptarUsuario();
    void CancelarUsuario();

    // Escape and the close box cancel, exactly as the Cancel button does, so
    // no half-typed user is left behind.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // The first failed check: its message and the box that gets the cursor;
    // an empty message when every check passes.
    struct Fallo {
        QString mensaje;
        QLineEdit* caja = nullptr;
    };
    Fallo Comprueba() const;
    void Cierra();

    Modelo& m_;
    EstadoEdicion& edicion_;
    int fila_ = 0;
    // The edited row as it was when the editor opened, for Cancel.
    Usuario guardado_;
    bool cerrado_ = false;

    QLineEdit* textNombre_;
    QLineEdit* textClave_;
    QLineEdit* textContrasena_;
    QLineEdit* textContrasenaR_;
    QPushButton* aceptar_;
};
