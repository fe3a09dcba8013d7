#include "ventanas/par_opciones.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

QRadioButton* OpcionDelPar(QFrame* cuadro, const char* nombre, const QString& texto)
{
    auto* b = new QRadioButton(texto, cuadro);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

} // namespace

ParOpciones CreaParOpciones(QWidget* padre, const char* nombre, const char* primera, const QString& textoPrimera,
                            const char* segunda, const QString& textoSegunda)
{
    auto* cuadro = new QFrame(padre);
    cuadro->setObjectName(QString::fromUtf8(nombre));
    const ParOpciones par{cuadro, OpcionDelPar(cuadro, primera, textoPrimera),
                          OpcionDelPar(cuadro, segunda, textoSegunda)};
    auto* capa = new QHBoxLayout(cuadro);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(par.primera);
    capa->addWidget(par.segunda);
    capa->addStretch();
    return par;
}

// The options are exclusive as children of one frame; neither can be
// unticked while they are.
void MuestraParOpciones(const ParOpciones& par, qint16 valor)
{
    for (QRadioButton* b : {par.primera, par.segunda})
        b->setAutoExclusive(false);
    par.primera->setChecked(valor == 1);
    par.segunda->setChecked(valor == 2);
    for (QRadioButton* b : {par.primera, par.segunda})
        b->setAutoExclusive(true);
}
