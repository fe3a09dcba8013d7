#include "ventanas/form_sugerencia.h"

#include "core/modelo.h"
#include "platform/en_pantalla.h"
#include "platform/escritorio.h"
#include "platform/medidas.h"
#include "ventanas/enlace.h"
#include "ventanas/ventana_hub.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The machinery cost topic needs room for its links under the text.
constexpr int kTemaMaquinaria = 23;
constexpr int kAltoTwips = 3100;
constexpr int kAltoMaquinariaTwips = 5200;
// Width when there is no main window to lie over.
constexpr int kAnchoTwips = 9000;

const QColor kColorEnlace(0, 0, 255);
const QColor kColorEnlaceResaltado(255, 255, 0);

QWidget* VentanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormGesGeneral") && w->isVisible())
            return w;
    return nullptr;
}

bool EsClicIzquierdo(const QEvent* e)
{
    return e->type() == QEvent::MouseButtonRelease
           && static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
}

} // namespace

const QString FormSugerencia::DireccionHoja =
    QStringLiteral("https://www.mapa.gob.es/es/agricultura/temas/medios-de-produccion/maquinaria-agricola/");
const QString FormSugerencia::DireccionMinisterio =
    QStringLiteral("https://www.mapa.gob.es/es/agricultura/temas/medios-de-produccion/");
const QString FormSugerencia::DireccionLaRioja = QStringLiteral("https://www.unirioja.es/");

void MuestraAyuda(Modelo& m, int tema, QWidget* padre)
{
    m.TemaAyuda = tema;
    FormSugerencia ventana(m, padre);
    ventana.exec();
    m.TemaAyuda = 0;
}

FormSugerencia::FormSugerencia(Modelo& m, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), m_(m), tema_(m.TemaAyuda)
{
    setObjectName(QStringLiteral("FormSugerencia"));
    setModal(true);

    // Without a caption the window needs an edge of its own to stand out.
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Panel | QFrame::Raised);
    marco->setLineWidth(2);
    exterior->addWidget(marco);
    capa_ = new QVBoxLayout(marco);

    auto* cuerpo = new QHBoxLayout;
    image1_ = new QLabel(marco);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    image1_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    image1_->installEventFilter(this);
    cuerpo->addWidget(image1_);

    textSugerencia_ = new QPlainTextEdit(marco);
    textSugerencia_->setObjectName(QStringLiteral("TextSugerencia"));
    textSugerencia_->setReadOnly(true);
    textSugerencia_->setPlainText(TextoAyuda(tema_));
    textSugerencia_->viewport()->installEventFilter(this);
    textSugerencia_->viewport()->setCursor(Qt::ArrowCursor);
    cuerpo->addWidget(textSugerencia_, 1);

    label1_ = new QLabel(QStringLiteral("Haz click para quitar"), marco);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->installEventFilter(this);

    // Only the machinery cost topic shows its links; there the hint to close
    // moves above the text, leaving the bottom to the links.
    if (tema_ == kTemaMaquinaria) {
        capa_->addWidget(label1_);
        capa_->addLayout(cuerpo, 1);

        enlaces_ = new QWidget(marco);
        enlaces_->setObjectName(QStringLiteral("Enlaces"));
        auto* rejilla = new QGridLayout(enlaces_);
        rejilla->setContentsMargins(0, 0, 0, 0);
        const struct {
            const char* rotulo;
            const char* textoRotulo;
            const char* enlace;
            const char* textoEnlace;
            const QString& direccion;
        } pares[] = {
            {"Label4", "Hoja de cálculo de costes de maquinaria", "LabelXls", "Descargar la hoja de cálculo",
             DireccionHoja},
            {"Label5", "Página del Ministerio de Agricultura, Pesca y Alimentación", "LabelMinisterio",
             "Ir a la página del Ministerio", DireccionMinisterio},
            {"Label6", "Aplicación online La Rioja", "LabelLaRioja", "Ir a la aplicación online", DireccionLaRioja},
        };
        int columna = 0;
        for (const auto& par : pares) {
            auto* rotulo = new QLabel(QString::fromUtf8(par.textoRotulo), enlaces_);
            rotulo->setObjectName(QLatin1String(par.rotulo));
            rotulo->setWordWrap(true);
            rotulo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            rejilla->addWidget(rotulo, 0, columna);
            rejilla->addWidget(CreaEnlace(par.enlace, QString::fromUtf8(par.textoEnlace), par.direccion), 1, columna);
            ++columna;
        }
        capa_->addWidget(enlaces_);
    } else {
        capa_->addLayout(cuerpo, 1);
        capa_->addWidget(label1_);
    }

    Coloca();
}

QLabel* FormSugerencia::CreaEnlace(const char* nombre, const QString& texto, const QString& direccion)
{
    QLabel* enlace = Enlace(enlaces_, nombre, texto, kColorEnlace, kColorEnlaceResaltado,
                            [this, direccion] { AbreEnlace(direccion); });
    // The address goes in the tooltip: shown in full, three of them would make
    // the window wider than the main window it lies over.
    enlace->setToolTip(direccion);
    enlace->setAutoFillBackground(false);
    return enlace;
}

// Over the main window, right under its band of large buttons, as wide as
// the main window; alone on the screen, centred.
void FormSugerencia::Coloca()
{
    const int alto = PixelesDeTwips(tema_ == kTemaMaquinaria ? kAltoMaquinariaTwips : kAltoTwips);
    if (QWidget* principal = VentanaPrincipal()) {
        const QRect r = RectanguloVentana(principal);
        setGeometry(r.left(), BajoLaBanda(*principal), r.width(), alto);
        return;
    }
    resize(PixelesDeTwips(kAnchoTwips), alto);
    const QScreen* pantalla = screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void FormSugerencia::AbreEnlace(const QString& direccion)
{
    const bool hayRed = HayRed();
    if (!hayRed)
        return;
    QDesktopServices::openUrl(QUrl(direccion));
}

bool FormSugerencia::eventFilter(QObject* objeto, QEvent* e)
{
    if ((objeto == textSugerencia_->viewport() || objeto == image1_ || objeto == label1_)
        && EsClicIzquierdo(e)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

void FormSugerencia::done(int resultado)
{
    // Whatever closes the window, the topic lives only while it is open.
    m_.TemaAyuda = 0;
    QDialog::done(resultado);
}
