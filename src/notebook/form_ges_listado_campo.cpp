#include "notebook/form_ges_listado_campo.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/texto_rico.h"
#include "reports/reports.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

FormGesListadoCampo::FormGesListadoCampo(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesListadoCampo"));
    setWindowTitle(QStringLiteral("Listado cuaderno de campo"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 650);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);

    texto_ = new TextoRico(this, QStringLiteral("Courier New"), 12, true);
    texto_->setObjectName(QStringLiteral("RichTextBox"));

    auto* barra = new QHBoxLayout;
    barra->setSpacing(0);
    opciones_ = CreaBarraTexto(this, *texto_, barra, QStringLiteral("Seleccionar impresora"));
    barra->addStretch(1);
    botonSalir_ = new QPushButton(QStringLiteral("Salir"), this);
    botonSalir_->setObjectName(QStringLiteral("BotonSalir"));
    botonSalir_->setAutoDefault(false);
    connect(botonSalir_, &QPushButton::clicked, this, &FormGesListadoCampo::reject);
    barra->addWidget(botonSalir_);
    capa->addLayout(barra);
    capa->addWidget(texto_, 1);

    IniciaCuaderno();
    setWindowState(Qt::WindowMaximized);
}

void FormGesListadoCampo::IniciaCuaderno()
{
    // The style buttons of this window carry the English captions.
    opciones_[6]->setText(QStringLiteral("Bold"));
    opciones_[7]->setText(QStringLiteral("Italic"));
    opciones_[8]->setText(QStringLiteral("Underlined"));
    for (QPushButton* b : opciones_)
        b->show();
    if (m_.ModoEditorTexto != 5)
        return;
    ListadoCuadernoBasico(m_, *texto_);
    texto_->moveCursor(QTextCursor::Start);
}

void FormGesListadoCampo::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates estado = windowState();
    if ((estado & Qt::WindowMaximized) && !(estado & Qt::WindowMinimized))
        return;
    // After the window system has finished the change, not inside it.
    QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowMaximized); });
}

void FormGesListadoCampo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AbreListadoCampo(Modelo& m, QWidget* padre)
{
    FormGesListadoCampo ventana(m, padre);
    ventana.exec();
}
