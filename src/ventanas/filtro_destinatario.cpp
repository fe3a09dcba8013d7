#include "ventanas/filtro_destinatario.h"

#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/iconos.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

const QString FiltroDestinatario::kSeleccionaGrupo = QStringLiteral("Selecciona un grupo");
const QString FiltroDestinatario::kGruposDestinatario = QStringLiteral("GRUPOS DE DESTINATARIO");

namespace {

QPushButton* BotonFiltroDestinatario(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda)
{
    return BotonIcono(padre, nombre, siglas, ayuda, 20);
}

} // namespace

FiltroDestinatario::FiltroDestinatario(Modelo& m, QWidget* marco, QGridLayout* capa, int fila, const Nombres& n)
    : QObject(marco), m_(m)
{
    // A company's name runs longer than a group's.
    grupo_ = CreaComboElegir(marco, n.grupo, 24);
    persona_ = CreaComboElegir(marco, n.persona, 34);
    botonGrupo_ = BotonFiltroDestinatario(marco, n.botonGrupo, QStringLiteral("+"), QStringLiteral("Nuevo grupo"));
    botonPersona_ = BotonFiltroDestinatario(marco, n.botonPersona, QStringLiteral("+"), n.ayudaPersona);
    ver_ = BotonFiltroDestinatario(marco, n.ver, QStringLiteral("Ve"), n.ayudaVer);

    capa->addWidget(new QLabel(n.etiquetaGrupo, marco), fila, 0);
    capa->addWidget(grupo_, fila, 1);
    capa->addWidget(botonGrupo_, fila, 2);
    capa->addWidget(new QLabel(n.etiquetaPersona, marco), fila + 1, 0);
    capa->addWidget(persona_, fila + 1, 1);
    capa->addWidget(botonPersona_, fila + 1, 2);
    capa->addWidget(ver_, fila + 1, 3);
}

void FiltroDestinatario::EstableceAvisos(const QString& seleccionaGrupo, const QString& sinGrupo)
{
    avisoGrupo_ = seleccionaGrupo;
    sinGrupo_ = sinGrupo;
}

void FiltroDestinatario::Rellena(bool nueva, const QString& avisoPersona)
{
    QStringList grupos;
    for (const ::Grupo& g : m_.Grupos)
        grupos << g.NombreGrupo;
    QStringList personas;
    for (const Destinatario& d : m_.Destinatarios)
        personas << d.NombreDestinatario;
    grupo_->clear();
    grupo_->addItems(grupos);
    persona_->clear();
    persona_->addItems(personas);
    if (nueva) {
        grupo_->EstableceTexto(avisoGrupo_);
        persona_->EstableceTexto(avisoPersona);
    }
}

const Destinatario* FiltroDestinatario::Elegido() const
{
    const QString nombre = persona_->currentText();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre)
            return &d;
    return nullptr;
}

void FiltroDestinatario::MuestraGrupo()
{
    if (m_.Destinatarios.Vacia())
        return;
    const Destinatario* d = Elegido();
    grupo_->EstableceTexto(d ? d->GrupoDestinatario : sinGrupo_);
}

QString FiltroDestinatario::FiltraPorGrupo()
{
    const QString nombreGrupo = grupo_->currentText();
    QStringList nombres;
    for (const Destinatario& d : m_.Destinatarios)
        if (d.GrupoDestinatario == nombreGrupo)
            nombres << d.NombreDestinatario;
    persona_->clear();
    persona_->addItems(nombres);
    persona_->EstableceTexto(nombres.isEmpty() ? QString() : nombres.first());
    return nombreGrupo;
}
