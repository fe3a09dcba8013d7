#include "shell/form_descarga.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "shell/novedades.h"
#include "ventanas/controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

const QColor FormDescarga::kColorEnlace(255, 0, 0);
const QColor FormDescarga::kColorEnlaceResaltado(0, 0, 255);

namespace {

QLabel* RotuloDescarga(const QString& texto, const char* nombre, QWidget* padre, bool ajusta = false)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(ajusta);
    return l;
}

} // namespace

FormDescarga::FormDescarga(const Modelo& m, const QString& versionDisponible, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormDescarga"));
    setWindowTitle(QStringLiteral("Actualizador"));
    setModal(true);

    auto* label3 = RotuloDescarga(QStringLiteral("Existen nuevas actualizaciones del programa"), "Label3", this);
    QFont grande = label3->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    label3->setFont(grande);

    auto* label1 = RotuloDescarga(QStringLiteral("Para actualizar ir a la web del programa, bajar y ejecutar el fichero de "
                                         "actualización. Posteriormente cerrar el programa antes de ejecutar el "
                                         "fichero de actualización."),
                          "Label1", this, true);
    // The server's version line is shown as plain text, whatever it holds.
    auto* label4 = RotuloDescarga(QStringLiteral("Versión actual instalada: ") + TextoNumero(m.VersionPrograma), "Label4", this);
    auto* label6 = RotuloDescarga(QStringLiteral("Versión ma reciente a actualizar: ") + versionDisponible, "Label6", this);

    labelWeb_ = CreaEnlace("LabelWeb", PaginaWebFabricante());
    labelMejoras_ = CreaEnlace("LabelMejoras", PaginaPrograma());
    labelActualizar_ = CreaEnlace("LabelActualizar", PaginaDescarga());

    auto* paginas = new QGridLayout;
    paginas->setHorizontalSpacing(6);
    paginas->addWidget(RotuloDescarga(QStringLiteral("Página Web: "), "Label2", this), 0, 0);
    paginas->addWidget(labelWeb_, 0, 1);
    paginas->addWidget(RotuloDescarga(QStringLiteral("Web descarga: "), "Label5", this), 1, 0);
    paginas->addWidget(labelMejoras_, 1, 1);
    paginas->setColumnStretch(1, 1);

    auto* label9 = RotuloDescarga(QStringLiteral("Para bajar el fichero de actualización directamente pinche el siguiente "
                                         "enlace:"),
                          "Label9", this, true);
    auto* enlaceDirecto = new QHBoxLayout;
    enlaceDirecto->setSpacing(6);
    enlaceDirecto->addWidget(RotuloDescarga(QStringLiteral("Enlace actualización: "), "Label7", this));
    enlaceDirecto->addWidget(labelActualizar_, 1);

    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("Salir"));
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(salir);

    auto* capa = new QVBoxLayout(this);
    capa->setSpacing(10);
    capa->addWidget(label3);
    capa->addWidget(label1);
    capa->addWidget(label4);
    capa->addWidget(label6);
    capa->addLayout(paginas);
    capa->addWidget(label9);
    capa->addLayout(enlaceDirecto);
    capa->addStretch(1);
    capa->addLayout(botones);

    // Moving over the window's free area takes the highlight off the links.
    setMouseTracking(true);
    PintaEnlaces(nullptr);
    resize(qMax(sizeHint().width(), 560), sizeHint().height());
}

QLabel* FormDescarga::CreaEnlace(const char* nombre, const QString& pagina)
{
    auto* enlace = new QLabel(pagina, this);
    enlace->setObjectName(QLatin1String(nombre));
    enlace->setTextFormat(Qt::PlainText);
    enlace->setTextInteractionFlags(Qt::NoTextInteraction);
    enlace->setCursor(Qt::PointingHandCursor);
    QFont f = enlace->font();
    f.setUnderline(true);
    enlace->setFont(f);
    enlace->installEventFilter(this);
    return enlace;
}

void FormDescarga::PintaEnlaces(QLabel* resaltado)
{
    for (QLabel* enlace : {labelWeb_, labelMejoras_, labelActualizar_}) {
        QPalette p = enlace->palette();
        p.setColor(QPalette::WindowText, enlace == resaltado ? kColorEnlaceResaltado : kColorEnlace);
        enlace->setPalette(p);
    }
}

void FormDescarga::Sigue(QLabel* enlace)
{
    if (enlace == labelActualizar_) {
        if (!Dialogo::Confirma(this, QStringLiteral("Atención! Se cerrará el programa antes de proceder a la "
                                                    "actualización ")))
            return;
        // No installer is run: the download page is where the user gets it,
        // to install once the program has ended.
        AbrePaginaFabricante(PaginaDescarga());
        actualizacionPedida_ = true;
        accept();
        return;
    }
    AbrePaginaFabricante(enlace == labelWeb_ ? PaginaWebFabricante() : PaginaPrograma());
    reject();
}

bool FormDescarga::eventFilter(QObject* objeto, QEvent* e)
{
    auto* enlace = qobject_cast<QLabel*>(objeto);
    if (enlace && (enlace == labelWeb_ || enlace == labelMejoras_ || enlace == labelActualizar_)) {
        switch (e->type()) {
        case QEvent::Enter:
            PintaEnlaces(enlace);
            break;
        case QEvent::Leave:
            PintaEnlaces(nullptr);
            break;
        case QEvent::MouseButtonPress:
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                Sigue(enlace);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void FormDescarga::mouseMoveEvent(QMouseEvent* e)
{
    PintaEnlaces(nullptr);
    QDialog::mouseMoveEvent(e);
}

void FormDescarga::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (colocada_)
        return;
    colocada_ = true;
    CentraEnPantalla(this);
}
