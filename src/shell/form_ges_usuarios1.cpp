#include "shell/form_ges_usuarios1.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "shell/contrasenas.h"
#include "shell/form_ges_usuarios.h"
#include "ventanas/controles.h"
#include "ventanas/teclas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormGesUsuarios1::FormGesUsuarios1(Modelo& m, EstadoEdicion& edicion, QWidget* padre)
    : QDialog(padre), m_(m), edicion_(edicion)
{
    setObjectName(QStringLiteral("FormGesUsuarios1"));
    setWindowTitle(QStringLiteral("Entrar la clave de usuario"));
    setModal(true);

    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->installEventFilter(this);
        connect(c, &QLineEdit::textEdited, this, [this] { edicion_.Modificado = -1; });
        return c;
    };
    textNombre_ = caja("TextNombreUsuario");
    textClave_ = caja("TextClaveUsuario");
    textContrasena_ = caja("TextContrasena");
    textContrasenaR_ = caja("TextContrasenaR");
    textContrasena_->setEchoMode(QLineEdit::Password);
    textContrasenaR_->setEchoMode(QLineEdit::Password);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nombre:"), textNombre_);
    campos->addRow(QStringLiteral("Clave:"), textClave_);
    campos->addRow(QStringLiteral("Contraseña:"), textContrasena_);
    campos->addRow(QStringLiteral("Repetir contraseña:"), textContrasenaR_);

    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("AceptarUsuario"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CancelarUsuario"));
    cancelar->setAutoDefault(false);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesUsuarios1::AceptarUsuario);
    connect(cancelar, &QPushButton::clicked, this, &FormGesUsuarios1::CancelarUsuario);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);

    if (edicion_.Nuevo == -1)
        fila_ = m_.NumUsuarios();
    else if (edicion_.Editando == -1)
        fila_ = edicion_.Seleccion;
    if (fila_ < 1 || fila_ > m_.NumUsuarios())
        fila_ = 0;

    if (fila_) {
        guardado_ = m_.Usuarios[fila_];
        // The password boxes start empty: what is stored is a hash, and a
        // password is only replaced when a new one is typed twice.
        textNombre_->setText(guardado_.NombreUsuario);
        textClave_->setText(guardado_.ClaveUsuario);
    }
    // Filled after the values above so that showing them writes nothing.
    connect(textNombre_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (fila_)
            m_.Usuarios[fila_].NombreUsuario = t;
    });
    connect(textClave_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (fila_)
            m_.Usuarios[fila_].ClaveUsuario = t;
    });
    textNombre_->setFocus();
}

void FormGesUsuarios1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentraEnPantalla(this);
}

bool FormGesUsuarios1::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress)
        edicion_.Modificado = -1;
    if (EsIntro(e)) {
        // Enter walks from the key to the accept button; it never accepts
        // from a box by itself.
        if (objeto == textClave_)
            textContrasena_->setFocus();
        else if (objeto == textContrasena_)
            textContrasenaR_->setFocus();
        else if (objeto == textContrasenaR_)
            aceptar_->setFocus();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

FormGesUsuarios1::Fallo FormGesUsuarios1::Comprueba() const
{
    if (textNombre_->text().isEmpty())
        return {QStringLiteral("Debe entrar un nombre de usuario"), textNombre_};
    if (textClave_->text().isEmpty())
        return {QStringLiteral("Debe entrar una clave de usuario"), textClave_};
    // An edited user who types no password keeps the one stored; a row
    // without one must be given one like a new user.
    const bool guardaLaSuya = edicion_.Editando == -1 && !guardado_.ContrasenaUsuario.isEmpty()
                              && textContrasena_->text().isEmpty() && textContrasenaR_->text().isEmpty();
    if (guardaLaSuya)
        return {};
    if (textContrasena_->text().isEmpty())
        return {QStringLiteral("Debe entrar una contraseña de usuario"), textContrasena_};
    if (textContrasenaR_->text().isEmpty())
        return {QStringLiteral("Debe repetir una contraseña de usuario"), textContrasenaR_};
    if (textContrasenaR_->text() != textContrasena_->text())
        return {QStringLiteral("La contraseña repetida no coincide con la primera"), textContrasenaR_};
    return {};
}

void FormGesUsuarios1::AceptarUsuario()
{
    if (!fila_) {
        Cierra();
        QDialog::reject();
        return;
    }
    const Fallo fallo = Comprueba();
    if (!fallo.mensaje.isEmpty()) {
        Dialogo::Aviso(this, fallo.mensaje);
        fallo.caja->setFocus();
        return;
    }
    if (!textContrasena_->text().isEmpty()) {
        const QString hash = CifraContrasena(textContrasena_->text());
        if (hash.isEmpty()) {
            Dialogo::Aviso(this, QStringLiteral("No se ha podido guardar la contraseña. Inténtelo de nuevo"));
            textContrasena_->setFocus();
            return;
        }
        Usuario& u = m_.Usuarios[fila_];
        u.ContrasenaUsuario = hash;
        u.RepetirContrasenaUsuario = hash;
        edicion_.Modificado = -1;
    }
    textContrasena_->clear();
    textContrasenaR_->clear();
    if (edicion_.Modificado == -1) {
        m_.ClaveUltimoAcceso = textClave_->text();
        // A failed write keeps the flag, so the users window tries again
        // when it closes.
        if (GuardaUsuarios(m_))
            edicion_.Modificado = 0;
    }
    Cierra();
    QDialog::accept();
}

void FormGesUsuarios1::CancelarUsuario()
{
    reject();
}

void FormGesUsuarios1::reject()
{
    if (fila_ && !cerrado_) {
        if (edicion_.Nuevo == -1)
            m_.Usuarios.Borra(fila_);
        else
            m_.Usuarios[fila_] = guardado_;
    }
    Cierra();
    QDialog::reject();
}

void FormGesUsuarios1::Cierra()
{
    cerrado_ = true;
    textContrasena_->clear();
    textContrasenaR_->clear();
    edicion_.Nuevo = 0;
    edicion_.Editando = 0;
    edicion_.Seleccion = 0;
}
