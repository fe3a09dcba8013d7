#pragma once
// "Cuentas bancarias": the bank and cash accounts, with their opening
// balance and the balance of the current holding's book, added, changed,
// hidden and deleted in place. Names are unique: a name another account has
// is refused on add and on change. An account the book uses is not deleted.
// The exit refills the account list of the window that OrigenCuenta names
// and writes "Cuentas .Ges" when the accounts changed.

#include "core/importes.h"
#include "ventanas/lista_editable.h"

#include <QHash>

class QCheckBox;
struct Apunte;

class FormGesCuentas : public ListaEditable {
    Q_OBJECT
public:
    explicit FormGesCuentas(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The account an entry of the book counts on ("" for none).
    static QString CuentaDeApunte(const Apunte& a);

protected:
    int NumFilas() const override;
    void Cabecera() override;
    void Rellena() override;
    void RellenaLlamador() override;
    bool Graba() override;
    void VaciaCajas() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void Pulsa(int fila);
    void Nuevo();
    void Modifica();
    void Oculta();
    void Elimina();
    void BorraTodas();
    // "Nombre ya existente" when an account other than row `propia` has it.
    bool NombreUsado(const QString& nombre, int propia);
    bool Usada(int fila) const;
    QHash<QString, Centimos> MovimientosPorCuenta() const;
    void RehaceFiltroLibro();
    void Pista(bool escribiendo);

    QLabel* titulo_;
    QPushButton* ayuda_;
    QLineEdit* nombre_;
    QLineEdit* saldo_;
    QLineEdit* comentario_;
    QCheckBox* oculta_;
    QLabel* pista_;
    QLabel* moneda_;
    QLabel* inicial_;
    QLabel* final_;
    QPushButton* borrar_;
    QPushButton* salir_;
};
