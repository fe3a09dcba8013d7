#include "shell/form_descarga.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "shell/novedades.h"
#include "ventanas/controles.h"
#include "ventanas/enlace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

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

    QLabel* labelWeb = CreaEnlace("LabelWeb", PaginaWebFabricante(), [this] { Sigue(PaginaWebFabricante()); });
    QLabel* labelMejoras = CreaEnlace("LabelMejoras", PaginaPrograma(), [this] { Sigue(PaginaPrograma()); });
    QLabel* labelActualizar = CreaEnlace("LabelActualizar", PaginaDescarga(), [this] { PideActualizacion(); });

    auto* paginas = new QGridLayout;
    paginas->setHorizontalSpacing(6);
    paginas->addWidget(RotuloDescarga(QStringLiteral("Página Web: "), "Label2", this), 0, 0);
    paginas->addWidget(labelWeb, 0, 1);
    paginas->addWidget(RotuloDescarga(QStringLiteral("Web descarga: "), "Label5", this), 1, 0);
    paginas->addWidget(labelMejoras, 1, 1);
    paginas->setColumnStretch(1, 1);

    auto* label9 = RotuloDescarga(QStringLiteral("Para bajar el fichero de actualización directamente pinche el siguiente "
                                         "enlace:"),
                          "Label9", this, true);
    auto* enlaceDirecto = new QHBoxLayout;
    enlaceDirecto->setSpacing(6);
    enlaceDirecto->addWidget(RotuloDescarga(QStringLiteral("Enlace actualización: "), "Label7", this));
    enlaceDirecto->addWidget(labelActualizar, 1);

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
    resize(qMax(sizeHint().width(), 560), sizeHint().height());
}

QLabel* FormDescarga::CreaEnlace(const char* nombre, const QString& pagina, std::function<void()> sigue)
{
    QLabel* enlace = Enlace(this, nombre, pagina, kColorEnlace, kColorEnlaceResaltado, std::move(sigue));
    QFont f = enlace->font();
    f.setUnderline(true);
    enlace->setFont(f);
    return enlace;
}

void FormDescarga::Sigue(const QString& pagina)
{
    AbrePaginaFabricante(pagina);
    reject();
}

void FormDescarga::PideActualizacion()
{
    if (!Dialogo::Confirma(this, QStringLiteral("Atención! Se cerrará el programa antes de proceder a la "
                                                "actualización ")))
        return;
    // No installer is run: the download page is where the user gets it,
    // to install once the program has ended.
    AbrePaginaFabricante(PaginaDescarga());
    actualizacionPedida_ = true;
    accept();
}

void FormDescarga::mouseMoveEvent(QMouseEvent* e)
{
    ApagaEnlaces(this);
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
