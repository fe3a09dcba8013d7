#include "shell/form_acerca.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "ventanas/controles.h"
#include "ventanas/enlace.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QColor kColorEnlace(255, 255, 192);
const QColor kColorEnlaceResaltado(0, 0, 255);
const QColor kFondo(38, 84, 52);
const QColor kTexto(255, 255, 255);

// The box lies a little below the middle of the screen.
constexpr int kBajaTwips = 1000;
constexpr qreal kLadoEsquina = 25;

QLabel* Rotulo(const QString& texto, const char* nombre, QWidget* padre, int puntos = 0, bool negrita = false)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    QFont f = l->font();
    if (puntos > 0)
        f.setPointSize(puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

} // namespace

const QString FormAcerca::DireccionWeb = QStringLiteral("https://www.example.org/labrantis/");
const QString FormAcerca::DireccionCorreo = QStringLiteral("labrantis@example.org");

void FormAcerca::Muestra(const Modelo& m, QWidget* padre)
{
    FormAcerca ventana(m, padre);
    ventana.exec();
}

FormAcerca::FormAcerca(const Modelo& m, QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormAcerca"));
    setWindowTitle(QStringLiteral("Acerca de.."));
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFondo);
    p.setColor(QPalette::WindowText, kTexto);
    setPalette(p);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(IconoTexto(QStringLiteral("L"), QColor(120, 170, 60), 64).pixmap(64, 64));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* datos = new QGridLayout;
    datos->setHorizontalSpacing(6);
    datos->addWidget(Rotulo(QStringLiteral("Labrantis"), "LabelNombre", this, 22, true), 0, 0, 1, 2);
    datos->addWidget(Rotulo(QStringLiteral("Gestión de explotaciones agrícolas"), "LabelSubtitulo", this, 12), 1, 0,
                     1, 2);
    datos->addWidget(Rotulo(TextoNumero(m.VersionPrograma), "LabelVersion", this), 2, 0, 1, 2);
    datos->addWidget(Rotulo(QStringLiteral("Página Web: "), "LabelPaginaWeb", this), 3, 0);
    datos->addWidget(Enlace(this, "LabelWeb", DireccionWeb, kColorEnlace, kColorEnlaceResaltado,
                            [] {
                                if (HayRed())
                                    AbrePagina(DireccionWeb);
                            }),
                     3, 1);
    datos->addWidget(Rotulo(QStringLiteral("E-mail: "), "LabelEmail", this), 4, 0);
    // A new message to the maker in the desktop's mail program.
    datos->addWidget(Enlace(this, "LabelCorreo", DireccionCorreo, kColorEnlace, kColorEnlaceResaltado,
                            [] {
                                if (HayRed())
                                    AbrePagina(QStringLiteral("mailto:") + DireccionCorreo + QLatin1Char('?'));
                            }),
                     4, 1);
    datos->setColumnStretch(1, 1);

    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 20);
    capa->setSpacing(18);
    capa->addWidget(image1);
    capa->addLayout(datos, 1);

    // Moving over the window leaves a link it was on.
    setMouseTracking(true);
}

void FormAcerca::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        accept();
        return;
    }
    QDialog::mouseReleaseEvent(e);
}

void FormAcerca::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    QPainterPath contorno;
    contorno.addRoundedRect(QRectF(rect()), kLadoEsquina / 2, kLadoEsquina / 2);
    setMask(QRegion(contorno.toFillPolygon().toPolygon()));
}

void FormAcerca::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (colocada_)
        return;
    colocada_ = true;
    CentraEnPantalla(this);
    move(pos() + QPoint(0, PixelesDeTwips(kBajaTwips)));
}
