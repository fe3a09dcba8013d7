#pragma once
// A small desk calculator. Every number it holds is text, as shown, and is
// read back by its leading number; nothing it does reaches the data.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class FormCalculadora : public QDialog {
    Q_OBJECT
public:
    explicit FormCalculadora(QWidget* padre = nullptr);

    // Shows the calculator modelessly; a calculator already open is brought
    // to the front as it is, a new one starts from "0" with an empty memory.
    static FormCalculadora* Muestra(QWidget* padre = nullptr);

    // One key press: "0" to "9", ".", "+", "-", "x", "/", "=", "CE", "Atrás",
    // "+/-", "Raiz²", "MR", "MC", "M-", "M+". The buttons call it too.
    void Pulsa(const QString& tecla);

    QString Display() const;
    const QString& Memoria() const { return memoria_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Digito(const QString& digito);
    void Punto();
    void Operador(const QString& operador);
    void Calcula();
    void Igual();
    void PonDisplay(const QString& texto);

    QLabel* lblDisplay_ = nullptr;
    QString primerOperando_;
    QString memoria_ = QStringLiteral("0");
    QString operadorPendiente_;
    bool hayPunto_ = false;
    bool tecleando_ = true;
    bool colocada_ = false;
};
