#include "ventanas/lista_grupos.h"

#include "core/ficheros/general.h"
#include "platform/rejilla.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void ListaGrupos::CreaCajaNombre(const char* nombre)
{
    nombre_ = new QLineEdit(this);
    nombre_->setObjectName(QString::fromUtf8(nombre));
    nombre_->installEventFilter(this);
}

void ListaGrupos::DisponeGrupos(QLabel* titulo, QHBoxLayout* botones)
{
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo, 0, Qt::AlignHCenter);
    todo->addWidget(new QLabel(QStringLiteral("Introducir primero el nombre asignado al grupo:"), this));
    todo->addWidget(nombre_);
    todo->addWidget(pista_);
    todo->addWidget(grid_, 1);
    todo->addLayout(botones);
    resize(520, 420);
    // The window opens on its name box, so that a name typed at once makes
    // a group; the grid follows it.
    setTabOrder(nombre_, grid_);
    nombre_->setFocus();
}

void ListaGrupos::Cabecera()
{
    CabeceraColumnas({{"   Nº", 700}, {"                      Nombre grupo", kAnchoNombre}});
}

bool ListaGrupos::Graba()
{
    return GrabaFicheroGeneral(m_);
}

void ListaGrupos::VaciaCajas()
{
    nombre_->clear();
}

bool ListaGrupos::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == nombre_) {
        if (FiltraCajaNombre(pista_, salir_, e))
            return true;
    }
    return ListaEditable::eventFilter(objeto, e);
}
