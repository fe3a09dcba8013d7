#include "shell/form_entrar.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "shell/contrasenas.h"
#include "ventanas/controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString FormEntrar::kCorreoSoporte = QStringLiteral("soporte@labrantis.example");

bool Login(Modelo& m, QWidget* padre)
{
    FormEntrar f(m, padre);
    return f.exec() == QDialog::Accepted;
}

FormEntrar::FormEntrar(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormEntrar"));
    setWindowTitle(QStringLiteral("Acceso al programa"));
    setModal(true);

    textClave_ = new QLineEdit(this);
    textClave_->setObjectName(QStringLiteral("TextClave"));
    textContra_ = new QLineEdit(this);
    textContra_->setObjectName(QStringLiteral("TextContra"));
    textContra_->setEchoMode(QLineEdit::Password);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Clave"), this), 0, 0);
    campos->addWidget(textClave_, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Contraseña"), this), 1, 0);
    campos->addWidget(textContra_, 1, 1);

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("AceptarEntrar"));
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CancelarEntrar"));
    cancelar->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, &FormEntrar::AceptarEntrar);
    connect(cancelar, &QPushButton::clicked, this, &FormEntrar::CancelarEntrar);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto* olvido = new QLabel(
        QStringLiteral("Si se le olvidó la clave y/o contraseña mande un mensaje a: ") + kCorreoSoporte, this);
    olvido->setWordWrap(true);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
    todo->addWidget(olvido);

    textClave_->setText(m_.ClaveUltimoAcceso);
    // With the key offered, the password is what is left to type.
    (textClave_->text().isEmpty() ? textClave_ : textContra_)->setFocus();
}

void FormEntrar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentraEnPantalla(this);
}

int FormEntrar::BuscaUsuario() const
{
    const QString clave = textClave_->text();
    const QString contra = textContra_->text();
    // An empty key or password would let anyone in through a half-made or
    // damaged user row.
    if (clave.isEmpty() || contra.isEmpty())
        return 0;
    for (int k = 1; k <= m_.NumUsuarios(); ++k) {
        const Usuario& u = m_.Usuarios[k];
        if (!u.ClaveUsuario.isEmpty() && u.ClaveUsuario == clave
            && CompruebaContrasena(u.ContrasenaUsuario, contra))
            return k;
    }
    return 0;
}

void FormEntrar::Entra(int fila)
{
    m_.ClaveUltimoAcceso = textClave_->text();
    m_.UsuarioActual = m_.Usuarios[fila].NombreUsuario;
    // The password of a login is never kept: it has no later use.
    m_.ContrasenaUltimoAcceso.clear();
    // Passwords still held as the old program typed them are replaced by
    // their hashes, this user's and any other left in clear text, so the
    // file keeps no password readable.
    if (CifraContrasenasClaras(m_))
        GrabaFicheroUsuarios(m_);
    QDialog::accept();
}

void FormEntrar::AceptarEntrar()
{
    if (const int fila = BuscaUsuario()) {
        Entra(fila);
        return;
    }
    Dialogo::Aviso(this, QStringLiteral("Usuario o contraseña no válida. Inténtalo de nuevo"));
}

void FormEntrar::CancelarEntrar()
{
    const auto r = Dialogo::Mensaje(this, QStringLiteral("Con esta acción se sale del programa, ¿Desea salir igualmente?"),
                                    Dialogo::kTituloAviso, Dialogo::Icono::Advertencia, Dialogo::Botones::SiNo);
    if (r == Dialogo::Respuesta::Si)
        QDialog::reject();
}

void FormEntrar::reject()
{
    // The close box and Escape: only texts that are a valid login let the
    // dialog go, and then as a login.
    if (const int fila = BuscaUsuario())
        Entra(fila);
}
