#include "ventanas/form_numeros.h"

#include "platform/medidas.h"
#include "ventanas/controles.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

QPointer<FormNumeros> InstanciaFormNumeros;

namespace {

// Off the centre, so the picker's quantity box stays in sight.
constexpr int kBajaTwips = 100;
constexpr int kDerechaTwips = 1300;

struct Tecla {
    const char* texto;
    const char* nombre;
    int fila;
    int columna;
};

constexpr Tecla kTeclas[] = {
    {"7", "Numero7", 0, 0}, {"8", "Numero8", 0, 1}, {"9", "Numero9", 0, 2},
    {"4", "Numero4", 1, 0}, {"5", "Numero5", 1, 1}, {"6", "Numero6", 1, 2},
    {"1", "Numero1", 2, 0}, {"2", "Numero2", 2, 1}, {"3", "Numero3", 2, 2},
    {"0", "Numero0", 3, 0}, {".", "Punto", 3, 1},   {"<", "Borrar", 3, 2},
};

} // namespace

void FormNumeros::Muestra(QLineEdit* textKilos, QWidget* padre)
{
    FormNumeros teclado(textKilos, padre);
    teclado.exec();
}

FormNumeros::FormNumeros(QLineEdit* textKilos, QWidget* padre) : QDialog(padre), textKilos_(textKilos)
{
    setObjectName(QStringLiteral("FormNumeros"));
    setWindowTitle(QStringLiteral("Teclado"));
    setModal(true);
    InstanciaFormNumeros = this;

    auto* capa = new QGridLayout(this);
    for (const Tecla& t : kTeclas) {
        const QString texto = QString::fromUtf8(t.texto);
        auto* boton = new QPushButton(texto, this);
        boton->setObjectName(QLatin1String(t.nombre));
        boton->setAutoDefault(false);
        boton->setMinimumSize(48, 40);
        connect(boton, &QPushButton::clicked, this, [this, texto] { Pulsa(texto); });
        capa->addWidget(boton, t.fila, t.columna);
    }
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("Aceptar"));
    aceptar->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, [this] { Pulsa(QStringLiteral("Aceptar")); });
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, [this] { Pulsa(QStringLiteral("Cancelar")); });
    capa->addWidget(aceptar, 4, 0, 1, 2);
    capa->addWidget(cancelar, 4, 2);
}

void FormNumeros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    CentraEnPantalla(this);
    move(pos() + QPoint(PixelesDeTwips(kDerechaTwips), PixelesDeTwips(kBajaTwips)));
    // Every opening types a new quantity.
    textoTeclado_.clear();
    CopiaEnCaja();
}

void FormNumeros::CopiaEnCaja()
{
    if (textKilos_)
        textKilos_->setText(textoTeclado_);
}

void FormNumeros::Pulsa(const QString& tecla)
{
    if (tecla == QLatin1String("Aceptar")) {
        Termina(true);
    } else if (tecla == QLatin1String("Cancelar")) {
        Termina(false);
    } else if (tecla == QLatin1String("<")) {
        textoTeclado_.chop(1);
        CopiaEnCaja();
    } else if (tecla == QLatin1String(".") || (tecla.size() == 1 && tecla[0].isDigit())) {
        textoTeclado_ += tecla;
        CopiaEnCaja();
    }
}

void FormNumeros::reject()
{
    Termina(false);
}

void FormNumeros::Termina(bool aceptado)
{
    // Accepted, the box keeps what was typed; cancelled, it is left empty.
    textoTeclado_.clear();
    if (!aceptado && textKilos_)
        textKilos_->clear();
    if (InstanciaFormNumeros == this)
        InstanciaFormNumeros = nullptr;
    if (aceptado)
        QDialog::accept();
    else
        QDialog::reject();
}
