#include "shell/form_ges_usuarios.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "shell/lista_usuarios.h"
#include "shell/contrasenas.h"
#include "shell/form_ges_usuarios1.h"
#include "ventanas/controles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kAmarilloClaro(255, 255, 192);
constexpr int kColumnasUsuarios = 3;

} // namespace

bool GuardaUsuarios(Modelo& m)
{
    CifraContrasenasClaras(m);
    const bool usuarios = GrabaFicheroUsuarios(m);
    const bool general = GrabaFicheroGeneral(m);
    return usuarios && general;
}

FormGesUsuarios::FormGesUsuarios(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesUsuarios"));
    setWindowTitle(QStringLiteral("Control de usuarios"));
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("CONTROL DE USUARIOS AL PROGRAMA"), this);
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    checkUsuario_ = new QCheckBox(QStringLiteral("Entrar la próxima vez sin contraseña"), this);
    checkUsuario_->setObjectName(QStringLiteral("CheckUsuario"));
    checkUsuario_->setChecked(m_.EntrarSinContrasena == 1);
    connect(checkUsuario_, &QCheckBox::clicked, this, &FormGesUsuarios::CheckUsuarioClick);

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridUsuarios"));
    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesUsuarios::PulsaFila);
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) {
        PulsaFila(fila);
        ModificarUsuario();
    });

    auto boton = [this](const QString& texto, const char* nombre, void (FormGesUsuarios::*accion)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    nuevo_ = boton(QStringLiteral("Nuevo"), "NewUsuario", &FormGesUsuarios::NewUsuario);
    modificar_ = boton(QStringLiteral("Modificar"), "ModificarUsuario", &FormGesUsuarios::ModificarUsuario);
    eliminar_ = boton(QStringLiteral("Eliminar"), "EliminarUsuario", &FormGesUsuarios::EliminarUsuario);
    imprimir_ = new QPushButton(QStringLiteral("Imprimir"), this);
    imprimir_->setObjectName(QStringLiteral("ImprimirUsuario"));
    imprimir_->setAutoDefault(false);
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimeListaUsuarios(this, m_); });
    auto* salir = boton(QStringLiteral("Salir"), "SalirUsuario", &FormGesUsuarios::SalirUsuario);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {nuevo_, modificar_, eliminar_, imprimir_})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(salir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(checkUsuario_);
    todo->addWidget(grid_, 1);
    todo->addLayout(botones);

    Cabecera();
    Refresca();
    resize(PixelesDeTwips(500 + 3500 + 1800) + 60, PixelesDeTwips(5200));
}

void FormGesUsuarios::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentraEnPantalla(this);
    Refresca();
}

qint16 FormGesUsuarios::fgi(int fila, int columna) const
{
    return qint16(columna + fila * grid_->Columnas());
}

bool FormGesUsuarios::SeleccionValida() const
{
    return EdicionUsuario.Seleccion >= 1 && EdicionUsuario.Seleccion <= m_.NumUsuarios();
}

void FormGesUsuarios::Cabecera()
{
    grid_->EstableceColumnas(kColumnasUsuarios);
    grid_->EstableceTexto(0, 0, QStringLiteral(" Nº "));
    grid_->EstableceTexto(0, 1, QStringLiteral("                           Nombre "));
    grid_->EstableceTexto(0, 2, QStringLiteral("         Clave"));
    grid_->setColumnWidth(0, PixelesDeTwips(500));
    grid_->setColumnWidth(1, PixelesDeTwips(3500));
    grid_->setColumnWidth(2, PixelesDeTwips(1800));
}

void FormGesUsuarios::HabilitaBotones()
{
    modificar_->setEnabled(SeleccionValida());
    eliminar_->setEnabled(SeleccionValida());
    imprimir_->setEnabled(m_.NumUsuarios() > 0);
}

void FormGesUsuarios::Refresca()
{
    const int n = m_.NumUsuarios();
    grid_->EstableceFilas(n + 1);
    // Every row comes back to the grid's own background.
    grid_->QuitaColores();
    for (int k = 1; k <= n; ++k) {
        // Passwords are never shown, not even as hashes.
        grid_->EstableceTexto(k, 0, TextoNumero(k));
        grid_->EstableceTexto(k, 1, m_.Usuarios[k].NombreUsuario);
        grid_->EstableceTexto(k, 2, m_.Usuarios[k].ClaveUsuario);
    }
    filaResaltada_ = 0;
    if (SeleccionValida()) {
        grid_->ColorFila(EdicionUsuario.Seleccion, palette().color(QPalette::Highlight));
        filaResaltada_ = EdicionUsuario.Seleccion;
    }
    if (n > 8)
        grid_->DesplazaAbajo();
    HabilitaBotones();
}

void FormGesUsuarios::CheckUsuarioClick(bool marcado)
{
    m_.EntrarSinContrasena = marcado ? 1 : 0;
    EdicionUsuario.Modificado = -1;
}

void FormGesUsuarios::PulsaFila(int fila)
{
    if (filaResaltada_ >= 1 && filaResaltada_ <= m_.NumUsuarios())
        grid_->ColorFila(filaResaltada_, kAmarilloClaro);
    EdicionUsuario.Seleccion = fila;
    if (SeleccionValida()) {
        grid_->ColorFila(fila, palette().color(QPalette::Highlight));
        filaResaltada_ = fila;
    }
    HabilitaBotones();
}

void FormGesUsuarios::AbreEditor()
{
    FormGesUsuarios1 editor(m_, EdicionUsuario, this);
    editor.exec();
    Refresca();
}

void FormGesUsuarios::NewUsuario()
{
    if (!m_.Usuarios.Crece())
        return;
    EdicionUsuario.Nuevo = -1;
    AbreEditor();
}

void FormGesUsuarios::ModificarUsuario()
{
    if (!SeleccionValida())
        return;
    EdicionUsuario.Editando = -1;
    AbreEditor();
}

void FormGesUsuarios::EliminarUsuario()
{
    if (filaResaltada_ >= 1 && filaResaltada_ <= m_.NumUsuarios())
        grid_->ColorFila(filaResaltada_, kAmarilloClaro);
    if (!SeleccionValida())
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este usuario ")))
        return;
    m_.Usuarios.Borra(EdicionUsuario.Seleccion);
    EdicionUsuario.Modificado = -1;
    EdicionUsuario.Seleccion = 0;
    grid_->Limpia();
    Cabecera();
    Refresca();
}

void FormGesUsuarios::SalirUsuario()
{
    accept();
}

void FormGesUsuarios::done(int resultado)
{
    // Files that could not be written (the reason has been shown) keep the
    // window open and the changes marked, so that nothing done here is lost.
    if (EdicionUsuario.Modificado == -1) {
        if (!GuardaUsuarios(m_))
            return;
        EdicionUsuario.Modificado = 0;
    }
    QDialog::done(resultado);
}
