#include "platform/en_pantalla.h"

#include "platform/marco_gestor.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// Windows and dialogs only: menus, lists and tips place themselves.
bool EsVentana(const QWidget* w)
{
    return w && w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

bool Enmarcada(const QWidget* w)
{
    const QWindow* ventana = w->windowHandle();
    return ventana && ventana->isExposed();
}

// The frame the manager drew around a window it has framed: the one it notes
// on the window, else (a manager that notes none) the one the platform
// found once the window was exposed, before which it finds no frame and
// keeps that.
std::optional<QMargins> MargenesPropios(const QWidget* w)
{
    if (std::optional<QMargins> anotadas = MargenesAnotadas(w))
        return anotadas;
    if (Enmarcada(w))
        return w->windowHandle()->frameMargins();
    return std::nullopt;
}

// The frame of some window the manager has framed already: the window it
// opens over, else any.
QMargins MargenesDeOtra(const QWidget* salvo)
{
    if (QWidget* debajo = VentanaDebajo(salvo))
        if (std::optional<QMargins> m = MargenesPropios(debajo))
            return *m;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != salvo && EsVentana(w) && w->isVisible() && !w->windowFlags().testFlag(Qt::FramelessWindowHint))
            if (std::optional<QMargins> m = MargenesPropios(w); m && !m->isNull())
                return *m;
    return {};
}

// Where the window itself stands on the screen: once shown, as X has it
// (Qt's record may be a step of the manager's placing behind).
QPoint SitioVentana(const QWidget* w)
{
    if (Enmarcada(w))
        if (std::optional<QPoint> sitio = SitioEnX(w))
            return *sitio;
    return w->geometry().topLeft();
}

// The window no larger than the available area, as far as its minimum
// size allows.
void Encoge(QWidget* ventana, const QRect& area)
{
    const QSize cabe = area.size().shrunkBy(MargenesMarco(ventana)).expandedTo(ventana->minimumSize());
    if (ventana->width() > cabe.width() || ventana->height() > cabe.height())
        ventana->resize(ventana->size().boundedTo(cabe));
}

// The top left corner nearest to `deseado` at which a frame of `tamaño`
// lies within `area` (at its top left when it is larger).
QPoint DentroDe(QPoint deseado, QSize tamaño, const QRect& area)
{
    return {qBound(area.left(), deseado.x(), qMax(area.left(), area.right() + 1 - tamaño.width())),
            qBound(area.top(), deseado.y(), qMax(area.top(), area.bottom() + 1 - tamaño.height()))};
}

bool Colocable(const QWidget* ventana)
{
    return ventana->screen() && !ventana->isMaximized() && !ventana->isFullScreen();
}

// The title bar of a window holds, besides its title, the manager's icon and
// buttons, each about as wide as the bar is high: room for this many of them
// is kept beside the title.
constexpr int kBotonesBarraTitulo = 6;

// The window widened, as far as its screen lets it, to hold its whole title.
void EnsanchaParaTitulo(QWidget* ventana, const QRect& area)
{
    const int ancho = qMin(AnchoParaTitulo(ventana), area.width() - MargenesMarco(ventana).left()
                                                         - MargenesMarco(ventana).right());
    if (ventana->width() >= ancho)
        return;
    // A box that fixed its own size (a message box, to its text) gives
    // way to its title.
    if (ventana->maximumWidth() < ancho)
        ventana->setMaximumWidth(ancho);
    ventana->resize(ancho, ventana->height());
}

class GuardaEnPantalla : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        const QEvent::Type tipo = e->type();
        if (tipo == QEvent::Expose) {
            if (auto* ventana = qobject_cast<QWindow*>(objeto); ventana && ventana->isExposed())
                AlEnmarcarse(ventana);
            return false;
        }
        // Not on a move: a window the user drags partly off the screen stays
        // where it was put.
        if (tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::LayoutRequest)
            return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        if (!EsVentana(w) || !w->isVisible())
            return false;
        if (tipo == QEvent::Show && !e->spontaneous()) {
            AlMostrarse(w);
            return false;
        }
        if (PorEnmarcar(w)) {
            // A window that sizes itself as it is shown (a message box, to
            // its text) is centred again at its final size, before the
            // manager places it; the sizes the manager's steps report are
            // not its own.
            if (tipo == QEvent::Resize && !e->spontaneous() && Centrada(w))
                Centra(w);
            return false;
        }
        if (tipo == QEvent::LayoutRequest) {
            // A window grown while its layout wanted more room may fit again
            // once the layout has settled.
            QPointer<QWidget> ventana(w);
            QMetaObject::invokeMethod(
                w,
                [this, ventana] {
                    if (ventana && ventana->isVisible() && !PorEnmarcar(ventana))
                        MantenEnPantalla(ventana);
                },
                Qt::QueuedConnection);
            return false;
        }
        MantenEnPantalla(w);
        return false;
    }

private:
    void AlMostrarse(QWidget* w)
    {
        // A window the program has not placed itself opens over the window
        // it comes from; it keeps its place when shown again.
        const bool centra = !w->testAttribute(Qt::WA_Moved) && Colocable(w);
        if (centra) {
            const QRect area = w->screen()->availableGeometry();
            Encoge(w, area);
            EnsanchaParaTitulo(w, area);
        } else {
            MantenEnPantalla(w);
        }
        porEnmarcar_.removeAll(nullptr);
        if (!Enmarcada(w) && !porEnmarcar_.contains(w))
            porEnmarcar_.append(w);
        if (centra)
            Centra(w);
    }

    // Centred over the window under it, with the frame it is taken to get
    // noted until the manager has framed it.
    void Centra(QWidget* w)
    {
        CentraSobreVentana(w);
        QuitaCentrada(w);
        if (!Enmarcada(w))
            centradas_.append({w, MargenesMarco(w)});
    }

    bool Centrada(const QWidget* w) const
    {
        return std::any_of(centradas_.begin(), centradas_.end(), [w](const CentradaAlMostrar& c) { return c.ventana == w; });
    }

    // Drops the note of `w` (and of windows gone); the frame it was centred
    // with, if it was.
    std::optional<QMargins> QuitaCentrada(const QWidget* w)
    {
        std::optional<QMargins> marco;
        for (qsizetype i = centradas_.size() - 1; i >= 0; --i)
            if (!centradas_[i].ventana || centradas_[i].ventana == w) {
                if (centradas_[i].ventana)
                    marco = centradas_[i].marco;
                centradas_.removeAt(i);
            }
        return marco;
    }

    // Until the manager has framed and placed a window it was shown, Qt's
    // record of where it stands follows the manager's steps (the screen's
    // corner among them): it is left where it was put.
    bool PorEnmarcar(const QWidget* w) const
    {
        return std::any_of(porEnmarcar_.begin(), porEnmarcar_.end(),
                           [w](const QPointer<QWidget>& p) { return p == w; });
    }

    // Framed, placed and mapped at last: the frame the window was fitted
    // with may not be the one the manager drew.
    void AlEnmarcarse(QWindow* ventana)
    {
        for (qsizetype i = 0; i < porEnmarcar_.size(); ++i) {
            QWidget* w = porEnmarcar_[i];
            if (w && w->windowHandle() == ventana) {
                porEnmarcar_.removeAt(i);
                const std::optional<QMargins> supuesto = QuitaCentrada(w);
                if (!w->isVisible())
                    return;
                // Centred with the frame of the window under it, it is
                // centred again when the manager drew it another (a box of
                // a fixed size may get no border to resize it by).
                if (supuesto && *supuesto != MargenesMarco(w))
                    CentraSobreVentana(w);
                MantenEnPantalla(w);
                return;
            }
        }
    }

    // Windows shown and not framed yet; those of them centred as shown,
    // with the frame they were centred with.
    QList<QPointer<QWidget>> porEnmarcar_;
    struct CentradaAlMostrar {
        QPointer<QWidget> ventana;
        QMargins marco;
    };
    QList<CentradaAlMostrar> centradas_;
};

} // namespace

QMargins MargenesMarco(const QWidget* ventana)
{
    if (ventana->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (std::optional<QMargins> propios = MargenesPropios(ventana))
        return *propios;
    return MargenesDeOtra(ventana);
}

void ColocaMarco(QWidget* ventana, QPoint esquina)
{
    const QMargins m = MargenesMarco(ventana);
    const QPoint sitio = esquina + QPoint(m.left(), m.top());
    if (sitio == SitioVentana(ventana))
        return;
    // The window itself is placed: where its frame goes is the manager's
    // doing, from that.
    ventana->setGeometry(QRect(sitio, ventana->size()));
}

int AnchoParaTitulo(const QWidget* ventana)
{
    const int barra = MargenesMarco(ventana).top();
    if (barra <= 0 || ventana->windowTitle().isEmpty())
        return 0;
    // Managers write titles in a face of their own, often bold and no
    // larger than the program's: the program's face made bold stands for it.
    QFont letra = QApplication::font();
    letra.setBold(true);
    return QFontMetrics(letra).horizontalAdvance(ventana->windowTitle()) + kBotonesBarraTitulo * barra;
}

QRect MarcoVentana(const QWidget* ventana)
{
    return RectanguloVentana(ventana).marginsAdded(MargenesMarco(ventana));
}

QRect RectanguloVentana(const QWidget* ventana)
{
    return QRect(SitioVentana(ventana), ventana->size());
}

QWidget* VentanaDebajo(const QWidget* ventana)
{
    auto sirve = [ventana](QWidget* w) {
        return w && w != ventana && !ventana->isAncestorOf(w) && w->isVisible() && !w->isMinimized();
    };
    if (QWidget* padre = ventana->parentWidget(); padre && sirve(padre->window()))
        return padre->window();
    if (QWidget* activa = QApplication::activeWindow(); sirve(activa))
        return activa;
    return nullptr;
}

void CentraSobreVentana(QWidget* ventana)
{
    if (!Colocable(ventana))
        return;
    const QWidget* debajo = VentanaDebajo(ventana);
    const QScreen* pantalla = debajo && debajo->screen() ? debajo->screen() : ventana->screen();
    const QRect area = pantalla->availableGeometry();
    const QRect sobre = debajo ? MarcoVentana(debajo) : area;
    const QSize tamaño = ventana->size().grownBy(MargenesMarco(ventana));
    const QPoint centrada(sobre.x() + (sobre.width() - tamaño.width()) / 2,
                          sobre.y() + (sobre.height() - tamaño.height()) / 2);
    ColocaMarco(ventana, DentroDe(centrada, tamaño, area));
}

void MantenEnPantalla(QWidget* ventana)
{
    if (!Colocable(ventana))
        return;
    const QRect area = ventana->screen()->availableGeometry();
    Encoge(ventana, area);
    const QRect marco = MarcoVentana(ventana);
    const QPoint dentro = DentroDe(marco.topLeft(), marco.size(), area);
    if (dentro != marco.topLeft())
        ColocaMarco(ventana, dentro);
}

void MantieneVentanasEnPantalla()
{
    static GuardaEnPantalla* guarda = nullptr;
    if (!guarda) {
        guarda = new GuardaEnPantalla(qApp);
        qApp->installEventFilter(guarda);
    }
}
