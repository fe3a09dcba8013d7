#pragma once
// The three edit boxes of every record editor: the decimal box, the integer
// box (SIGPAC codes and other whole numbers) and the pick-only combo box.

#include <QComboBox>
#include <QLineEdit>

// A box for a number with decimals. Digits, ",", "-" and "." may be typed
// (and the editing keys used); any other character is refused and the text of
// the last accepted change comes back, whether typed or pasted. On leaving,
// the text keeps its digits and "." only, each "," becoming "." (a text with
// both marks keeps its last one as the decimal point and drops the others,
// which group thousands), and Dejada reports its value read with "." as
// decimal separator (empty gives 0).
class CajaDecimal : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaDecimal(QWidget* padre = nullptr);

    // The value the text stands for, read as on leaving.
    virtual double Valor() const;
    // Shows a text without counting it as typing.
    void EstableceTexto(const QString& texto);

signals:
    // After every accepted change by the user: the record is modified.
    void Modificada();
    // On leaving the box, with the value it stands for.
    void Dejada(double valor);

protected:
    // Whether the text may stand in the box at all.
    virtual bool TextoPermitido(const QString& texto) const;
    // The text the box keeps when it is left.
    virtual QString TextoAlDejar(const QString& texto) const;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void AlEditar(const QString& texto);
    QString aceptado_;
};

// A decimal box for an amount that may be negative: a "-" before the
// number stays when the box is left, and the value keeps its sign.
class CajaImporte : public CajaDecimal {
    Q_OBJECT
public:
    explicit CajaImporte(QWidget* padre = nullptr);

protected:
    QString TextoAlDejar(const QString& texto) const override;
};

// A box for a whole number from 0 to 32767: digits only; a change that would
// go beyond 32767 is refused like any other refused key. Its value is the text
// rounded to the nearest whole number, a half going to the even neighbour. A
// layout never makes it narrower than 32767 needs.
class CajaEntera : public CajaDecimal {
    Q_OBJECT
public:
    explicit CajaEntera(QWidget* padre = nullptr);
    static constexpr int Maximo = 32767;

    QSize minimumSizeHint() const override;

    double Valor() const override;
    qint16 ValorEntero() const { return qint16(Valor()); }
    // A box that also takes the point of the keypad: its value is the
    // leading number rounded, and a text whose value would pass 32767 is
    // refused.
    void AdmitePunto() { punto_ = true; }

protected:
    bool TextoPermitido(const QString& texto) const override;

private:
    bool punto_ = false;
};

// A box for a count that may be large and is stored as a Single (seedlings
// of a planting): digits, and a decimal point from the keypad only; the
// main keyboard's comma, point and minus are refused like any other key.
// Its value is the leading number of the text, without an upper limit.
class CajaCantidad : public CajaDecimal {
    Q_OBJECT
public:
    explicit CajaCantidad(QWidget* padre = nullptr);

protected:
    bool TextoPermitido(const QString& texto) const override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A combo box whose text can only come from a pick in its list: typing is
// undone at once, the box returning to the text last picked (or set).
class ComboElegir : public QComboBox {
    Q_OBJECT
public:
    explicit ComboElegir(QWidget* padre = nullptr);

    // Shows a text (an item or a prompt such as "Selecciona un grupo") and
    // remembers it as the last picked one.
    void EstableceTexto(const QString& texto);
    QString TextoElegido() const { return elegido_; }
    // The list button beside the list: the list holds `textos` again, shows
    // `aviso` and drops open.
    void Despliega(const QStringList& textos, const QString& aviso);

signals:
    // A pick by the user: its position in the list and its text.
    void Elegido(int indice, const QString& texto);

private:
    QString elegido_;
};

// A pick-only combo named `nombre`, wide enough for `ancho` characters.
ComboElegir* CreaComboElegir(QWidget* padre, const char* nombre, int ancho = 20);
