#include "shell/form_calculadora.h"

#include "base/textos.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kError = QStringLiteral("Error ");

// A long result would not fit the display at the usual size.
constexpr int kLargoTextoPequeño = 20;
constexpr int kTamañoPequeño = 10;
constexpr int kTamañoNormal = 15;

struct Tecla {
    const char* texto;
    const char* nombre;
    int fila;
    int columna;
};

// The memory keys down the left, the digits in the middle, the operators on
// the right, as on a desk calculator.
constexpr Tecla kTeclas[] = {
    {"Atrás", "Atras", 0, 1},      {"CE", "CE", 0, 2},          {"+/-", "CambiaSigno", 0, 3},
    {"Raiz²", "Raiz", 0, 4},
    {"MC", "MC", 1, 0},            {"7", "Numero7", 1, 1},      {"8", "Numero8", 1, 2},
    {"9", "Numero9", 1, 3},        {"/", "Divide", 1, 4},
    {"MR", "MR", 2, 0},            {"4", "Numero4", 2, 1},      {"5", "Numero5", 2, 2},
    {"6", "Numero6", 2, 3},        {"x", "Multiplica", 2, 4},
    {"M-", "MMenos", 3, 0},        {"1", "Numero1", 3, 1},      {"2", "Numero2", 3, 2},
    {"3", "Numero3", 3, 3},        {"-", "Resta", 3, 4},
    {"M+", "MMas", 4, 0},          {"0", "Numero0", 4, 1},      {".", "Punto", 4, 2},
    {"=", "Igual", 4, 3},          {"+", "Suma", 4, 4},
};

} // namespace

FormCalculadora* FormCalculadora::Muestra(QWidget* padre)
{
    return Ventanas::AbreUnaVez<FormCalculadora>(QStringLiteral("FormCalculadora"),
                                                 [padre] { return new FormCalculadora(padre); });
}

FormCalculadora::FormCalculadora(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormCalculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setModal(false);

    lblDisplay_ = new QLabel(this);
    lblDisplay_->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDisplay_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDisplay_->setAutoFillBackground(true);
    QPalette p = lblDisplay_->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 224));
    p.setColor(QPalette::WindowText, Qt::black);
    lblDisplay_->setPalette(p);
    lblDisplay_->setMinimumWidth(240);
    lblDisplay_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* teclado = new QGridLayout;
    for (const Tecla& t : kTeclas) {
        const QString texto = QString::fromUtf8(t.texto);
        auto* boton = new QPushButton(texto, this);
        boton->setObjectName(QLatin1String(t.nombre));
        boton->setAutoDefault(false);
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setMinimumHeight(32);
        connect(boton, &QPushButton::clicked, this, [this, texto] { Pulsa(texto); });
        teclado->addWidget(boton, t.fila, t.columna);
    }

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblDisplay_);
    capa->addLayout(teclado, 1);

    PonDisplay(QStringLiteral("0"));
    QFont f = lblDisplay_->font();
    f.setPointSize(kTamañoNormal);
    lblDisplay_->setFont(f);
}

void FormCalculadora::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred when it first opens; later it stays where the user put it.
    if (!colocada_) {
        colocada_ = true;
        CentraEnPantalla(this);
    }
}

QString FormCalculadora::Display() const
{
    return lblDisplay_->text();
}

void FormCalculadora::PonDisplay(const QString& texto)
{
    lblDisplay_->setText(texto);
}

void FormCalculadora::Pulsa(const QString& tecla)
{
    if (tecla.size() == 1 && tecla[0].isDigit()) {
        Digito(tecla);
    } else if (tecla == QLatin1String(".")) {
        Punto();
    } else if (tecla == QLatin1String("+") || tecla == QLatin1String("-") || tecla == QLatin1String("x")
               || tecla == QLatin1String("/")) {
        Operador(tecla);
    } else if (tecla == QLatin1String("=")) {
        Igual();
    } else if (tecla == QLatin1String("+/-")) {
        PonDisplay(TextoNumero(-NumeroInicial(Display())));
    } else if (tecla == QStringLiteral("Raiz²")) {
        const double v = NumeroInicial(Display());
        if (v > 0)
            PonDisplay(TextoNumero(std::sqrt(v)));
    } else if (tecla == QLatin1String("CE")) {
        hayPunto_ = false;
        PonDisplay(QStringLiteral("0"));
        operadorPendiente_.clear();
        primerOperando_ = QStringLiteral("0");
    } else if (tecla == QStringLiteral("Atrás")) {
        QString t = Display();
        if (t.isEmpty()) {
            QApplication::beep();
            return;
        }
        t.chop(1);
        PonDisplay(t);
        // Taking the point back must let it be typed again.
        hayPunto_ = t.contains(QLatin1Char('.'));
    } else if (tecla == QLatin1String("M+")) {
        memoria_ = TextoNumero(NumeroInicial(memoria_) + NumeroInicial(Display()));
    } else if (tecla == QLatin1String("M-")) {
        memoria_ = TextoNumero(NumeroInicial(memoria_) - NumeroInicial(Display()));
    } else if (tecla == QLatin1String("MR")) {
        PonDisplay(memoria_);
        tecleando_ = false;
    } else if (tecla == QLatin1String("MC")) {
        memoria_ = QStringLiteral("0");
        PonDisplay(QStringLiteral("0"));
    }
}

void FormCalculadora::Digito(const QString& digito)
{
    if (tecleando_) {
        if (!hayPunto_ && Display() == QLatin1String("0"))
            PonDisplay(QString());
        PonDisplay(Display() + digito);
        return;
    }
    // A new number begins: whatever was shown becomes the left operand, and
    // a point typed in an earlier number does not belong to this one.
    primerOperando_ = Display();
    PonDisplay(digito);
    tecleando_ = true;
    hayPunto_ = false;
}

void FormCalculadora::Punto()
{
    if (tecleando_) {
        if (hayPunto_)
            return;
        hayPunto_ = true;
        PonDisplay(Display() + QLatin1Char('.'));
        return;
    }
    // A new number that begins with the point.
    PonDisplay(QStringLiteral("0."));
    tecleando_ = true;
    hayPunto_ = true;
}

void FormCalculadora::Operador(const QString& operador)
{
    hayPunto_ = false;
    tecleando_ = false;
    if (!operadorPendiente_.isEmpty()) {
        Calcula();
        // An error has reset the operation: nothing is left to carry on.
        if (Display() == kError)
            return;
        operadorPendiente_ = operador;
        return;
    }
    operadorPendiente_ = operador;
    primerOperando_ = Display();
}

void FormCalculadora::Calcula()
{
    if (operadorPendiente_.isEmpty())
        return;
    const double derecho = NumeroInicial(Display());
    const double izquierdo = NumeroInicial(primerOperando_);
    double resultado = 0;
    bool error = false;
    if (operadorPendiente_ == QLatin1String("+")) {
        resultado = derecho + izquierdo;
    } else if (operadorPendiente_ == QLatin1String("-")) {
        resultado = izquierdo - derecho;
    } else if (operadorPendiente_ == QLatin1String("x")) {
        resultado = derecho * izquierdo;
    } else {
        error = derecho == 0;
        if (!error)
            resultado = izquierdo / derecho;
    }
    if (error || !std::isfinite(resultado)) {
        PonDisplay(kError);
        operadorPendiente_.clear();
        primerOperando_ = QStringLiteral("0");
        hayPunto_ = false;
        tecleando_ = false;
        return;
    }
    PonDisplay(TextoNumero(resultado));
}

void FormCalculadora::Igual()
{
    Calcula();
    operadorPendiente_.clear();
    // The result is finished: the next digit starts a new number instead of
    // being appended to it, and a point may be typed in that number.
    tecleando_ = false;
    hayPunto_ = false;
    QFont f = lblDisplay_->font();
    f.setPointSize(Display().size() >= kLargoTextoPequeño ? kTamañoPequeño : kTamañoNormal);
    lblDisplay_->setFont(f);
}
