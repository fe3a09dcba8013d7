#include "notebook/form_ges_listado_campo.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/progreso.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "reports/reports.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kFamiliaCuaderno = QStringLiteral("Courier New");
constexpr double kPuntosCuaderno = 12;
constexpr bool kNegritaCuaderno = true;

} // namespace

QTextCharFormat FormGesListadoCampo::FormatoCuaderno()
{
    return TextoRico::FormatoBase(kFamiliaCuaderno, kPuntosCuaderno, kNegritaCuaderno);
}

FormGesListadoCampo::FormGesListadoCampo(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    CreaControles();
    IniciaCuaderno();
    setWindowState(Qt::WindowMaximized);
}

FormGesListadoCampo::FormGesListadoCampo(Modelo& m, std::unique_ptr<TextoCompacto> cuaderno, QWidget* padre)
    : QDialog(padre), m_(m)
{
    CreaControles();
    MuestraBarra();
    texto_->TomaTexto(std::move(cuaderno));
    texto_->moveCursor(QTextCursor::Start);
    setWindowState(Qt::WindowMaximized);
}

void FormGesListadoCampo::CreaControles()
{
    setObjectName(QStringLiteral("FormGesListadoCampo"));
    setWindowTitle(QStringLiteral("Listado cuaderno de campo"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 650);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);

    texto_ = new TextoRico(this, kFamiliaCuaderno, kPuntosCuaderno, kNegritaCuaderno);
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
}

void FormGesListadoCampo::MuestraBarra()
{
    // The style buttons of this window carry the English captions.
    opciones_[6]->setText(QStringLiteral("Bold"));
    opciones_[7]->setText(QStringLiteral("Italic"));
    opciones_[8]->setText(QStringLiteral("Underlined"));
    for (QPushButton* b : opciones_)
        b->show();
}

void FormGesListadoCampo::IniciaCuaderno()
{
    MuestraBarra();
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
    if (m.ModoEditorTexto != 5) {
        FormGesListadoCampo ventana(m, padre);
        ventana.exec();
        return;
    }
    // The notebook of a campaign at its limits takes a while: it is written
    // on a thread of its own while the windows keep answering, into a
    // compact text the window shows a part at a time, and a cancelled one
    // is dropped before any window shows it.
    const QTextCharFormat base = FormGesListadoCampo::FormatoCuaderno();
    std::unique_ptr<TextoCompacto> cuaderno;
    TrabajoConProgreso(padre, QStringLiteral("Preparando el cuaderno de campo..."),
                       [&](Progreso& progreso) { cuaderno = DocumentoCuaderno(m, base, progreso); });
    if (!cuaderno)
        return;
    FormGesListadoCampo ventana(m, std::move(cuaderno), padre);
    ventana.exec();
}
