#include "ventanas/ventana_hub.h"

#include "core/disco.h"
#include "core/modelo.h"
#include "platform/en_pantalla.h"
#include "platform/iconos.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A wrapped line asks for the height of its lines; the command row, laid out
// by its widths, would otherwise keep it one line high and draw the second
// line over the next label.
// Measured from the text, as the label's own measure never falls below the
// minimum set here.
void AltoDeLineas(QLabel* linea)
{
    const QMargins margen = linea->contentsMargins();
    const int ancho = linea->width() - margen.left() - margen.right() - 2 * linea->margin();
    if (ancho <= 0)
        return;
    const int alto = linea->fontMetrics()
                         .boundingRect(QRect(0, 0, ancho, QWIDGETSIZE_MAX), Qt::TextWordWrap | linea->alignment(),
                                       linea->text())
                         .height()
                     + margen.top() + margen.bottom() + 2 * linea->margin();
    if (alto != linea->minimumHeight())
        linea->setMinimumHeight(alto);
}

class VigilaAltoDeLineas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            if (auto* linea = qobject_cast<QLabel*>(o))
                AltoDeLineas(linea);
        return false;
    }
};

} // namespace

// A dialog-type window is one the window manager keeps above the window it
// belongs to (a plain window falls behind at the first click there); the
// hints give it back the buttons of a main window.
VentanaHub::VentanaHub(Modelo& m, QWidget* principal, QWidget* padre, const char* nombre, const QString& titulo,
                       const LineasHub& lineas)
    : QWidget(padre, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint), m_(m),
      principal_(principal), lineas_(lineas)
{
    setObjectName(QString::fromUtf8(nombre));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);
    AvisaTrasGrabar(&SigueLoGrabado);

    label1_ = Titulo(this, QString(), 1.3);
    label1_->setObjectName(QStringLiteral("Label1"));
    // A long heading takes two lines rather than widen the hub past the
    // main window.
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label14_ = Etiqueta(this, "Label14", lineas.sinExplotacion);
    labelCampaña_ = Etiqueta(this, "LabelCampaña", lineas.sinCampaña);
    // On a narrow screen the holding's and campaign's lines take two lines
    // each rather than widen the hub past the screen.
    auto* vigia = new VigilaAltoDeLineas(this);
    for (QLabel* linea : {label14_, labelCampaña_}) {
        linea->installEventFilter(vigia);
        linea->setWordWrap(true);
        linea->setAlignment(Qt::AlignCenter);
        linea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    labelInformacion_ = Etiqueta(this, "LabelInformacion");
    labelInformacion_->setWordWrap(true);
    salir_ = BotonHub("Salir", QString(), QStringLiteral("Salir"), QStringLiteral("Sa"), QColor(200, 110, 90));
    connect(salir_, &QPushButton::clicked, this, &VentanaHub::Salir);
}

QPushButton* VentanaHub::BotonHub(const char* nombre, const QString& texto, const QString& ayuda,
                                  const QString& siglas, const QColor& color)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setFlat(true);
    b->setToolTip(ayuda);
    if (!siglas.isEmpty()) {
        b->setIcon(IconoBoton(siglas, color, 28));
        b->setIconSize(QSize(28, 28));
    }
    return b;
}

void VentanaHub::AñadeSeccion(SeccionHub* seccion)
{
    secciones_.push_back(seccion);
    const int mostrada = NumSecciones();
    connect(seccion->BotonSeccion(), &QPushButton::clicked, this, [this, mostrada] { CambiaSeccion(mostrada); });
    seccion->AlCerrarEditor = [this] { Activa(); };
}

void VentanaHub::AñadeAbajo(QWidget* w)
{
    abajo_.push_back(w);
}

void VentanaHub::AñadeComando(QWidget* w)
{
    comandos_.push_back(w);
}

void VentanaHub::AñadeTitulo(QWidget* w)
{
    titulo_.push_back(w);
}

void VentanaHub::AñadeInformacion(QWidget* w)
{
    informacion_.push_back(w);
}

// Left: the section buttons, then at the foot the hub's other buttons. Right:
// the sections' pictures with the heading centred over the grids and the
// hub's tools after it; the grids; the command row (the section's commands,
// the hub's tools, the selected holding and campaign centred, Salir); the
// information line with the tools at its left.
void VentanaHub::Dispone()
{
    auto* izquierda = new QVBoxLayout;
    auto* titulo = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    auto* botones = new QHBoxLayout;
    for (SeccionHub* s : secciones_) {
        izquierda->addWidget(s->BotonSeccion());
        titulo->addWidget(s->Imagen());
        grids->addWidget(s->Grid());
        botones->addWidget(s->Barra());
    }
    izquierda->addStretch();
    for (QWidget* w : abajo_)
        izquierda->addWidget(w);

    // The heading takes the room between the pictures and the tools, its
    // text centred in it: it wraps only when the room is short. It is never
    // narrower than the longest word of any list's heading, whichever shows,
    // so that a switch of lists never widens the window for its heading.
    const QFontMetrics letra(label1_->font());
    int palabra = 0;
    for (SeccionHub* s : secciones_)
        for (const QString& p : s->Datos().titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palabra = qMax(palabra, letra.horizontalAdvance(p));
    label1_->setMinimumWidth(palabra + label1_->contentsMargins().left() + label1_->contentsMargins().right()
                             + 2 * label1_->margin());
    titulo->addWidget(label1_, 1);
    for (QWidget* w : titulo_)
        titulo->addWidget(w);

    for (QWidget* w : comandos_)
        botones->addWidget(w);
    // The holding's and campaign's lines take the room between the tools and
    // Salir, centred in it.
    auto* seleccion = new QVBoxLayout;
    seleccion->addWidget(label14_);
    seleccion->addWidget(labelCampaña_);
    botones->addLayout(seleccion, 1);
    botones->addWidget(salir_);

    // The information line, after the tools that stand at its left.
    auto* informacion = new QHBoxLayout;
    for (QWidget* w : informacion_)
        informacion->addWidget(w);
    informacion->addWidget(labelInformacion_, 1);

    auto* derecha = new QVBoxLayout;
    derecha->addLayout(titulo);
    derecha->addLayout(grids, 1);
    derecha->addLayout(botones);
    derecha->addLayout(informacion);

    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addLayout(derecha, 1);
}

SeccionHub* VentanaHub::Seccion(int mostrada) const
{
    return mostrada >= 1 && mostrada <= NumSecciones() ? secciones_[size_t(mostrada - 1)] : nullptr;
}

void VentanaHub::Carga()
{
    Coloca();
    for (SeccionHub* s : secciones_)
        s->EstableceFilaAnterior(1);
    AlCargar();
    MuestraLineaExplotacion();
    MuestraLineaCampaña();
    const int primera = secciones_.front()->Datos().seccion;
    if (m_.Seccion < primera)
        m_.Seccion = primera;
    for (int k = 1; k <= NumSecciones(); ++k)
        if (Seccion(k)->Datos().seccion == m_.Seccion) {
            CambiaSeccion(k);
            break;
        }
    cargada_ = true;
}

// Over the main window, its frame's width and down to its bottom, but below
// its band. move() places the outer frame, title bar included; the hub's
// frame is not known before it shows, and the main window's is the same kind.
void VentanaHub::Coloca()
{
    if (const QWidget* principal = principal_.data()) {
        const QRect r = MarcoVentana(principal);
        const QRect dentro = RectanguloVentana(principal);
        const int arriba = BajoLaBanda(*principal);
        const int marco = r.height() - dentro.height();
        resize(dentro.width(), qMax(minimumSizeHint().height(), r.bottom() + 1 - arriba - marco));
        ColocaMarco(this, QPoint(r.left(), arriba));
    } else if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        resize(r.width() * 3 / 4, r.height() * 3 / 4);
        move(r.center() - rect().center());
    }
}

void VentanaHub::MuestraLineaExplotacion()
{
    const int h = m_.ExplotacionActual;
    label14_->setText(h >= 1 && h <= m_.NumExplotaciones()
                          ? lineas_.explotacion + m_.Explotaciones[h].NombreExplotacion
                          : lineas_.sinExplotacion);
    AltoDeLineas(label14_);
}

void VentanaHub::MuestraLineaCampaña()
{
    const int h = m_.ExplotacionActual;
    const int c = m_.CampañaActual;
    const bool hay = h >= 1 && h <= m_.NumExplotaciones() && c >= 1 && c <= m_.Campañas.Num(h);
    labelCampaña_->setText(hay ? QStringLiteral("Campaña seleccionada: ") + m_.Campañas.Nombre(h, c)
                               : lineas_.sinCampaña);
    AltoDeLineas(labelCampaña_);
}

void VentanaHub::Activa()
{
    AlActivar();
    if (SeccionHub* s = Seccion(mostrada_)) {
        s->Refresca();
        AjustaFilas(recortaFilas_);
    }
}

void VentanaHub::SigueSesion()
{
    MuestraLineaExplotacion();
    MuestraLineaCampaña();
    if (cargada_)
        ActivaFueraDeTrabajo();
}

void VentanaHub::SigueCambios()
{
    SeccionHub* s = Seccion(mostrada_);
    if (cargada_ && s && s->TablasCambiadas())
        ActivaFueraDeTrabajo();
}

void VentanaHub::CambiaSeccion(int mostrada)
{
    SeccionHub* nueva = Seccion(mostrada);
    if (!nueva)
        return;
    for (SeccionHub* s : secciones_)
        s->QuitaSeleccion();
    if (!nueva->Precondicion())
        return;
    nueva->Alinea();
    // The old list's tools go before the new list's come: a child shown lays
    // its window out at once, and laid out with both (the recipients'
    // filters and the products' export button) the window would grow for
    // good, past a 1024-pixel screen.
    for (SeccionHub* s : secciones_)
        if (s != nueva)
            s->Muestra(false);
    AlMostrar(mostrada);
    nueva->Muestra(true);
    label1_->setText(nueva->Datos().titulo);
    labelInformacion_->setText(nueva->Datos().informacion);
    mostrada_ = mostrada;
    m_.Seccion = nueva->Datos().seccion;
    MuestraLista(*nueva);
    // A list opens at its first row and column, whatever its rebuild left
    // in view; once more after the hub is laid out, for a hub that loads
    // before it shows.
    Rejilla* grid = nueva->Grid();
    const auto alPrincipio = [grid] {
        grid->DesplazaArriba();
        grid->horizontalScrollBar()->setValue(0);
    };
    alPrincipio();
    QTimer::singleShot(0, grid, alPrincipio);
}

void VentanaHub::MuestraLista(SeccionHub& s)
{
    AjustaFilas(true);
    s.Reconstruye();
}

void VentanaHub::AjustaFilas(bool recorta)
{
    SeccionHub* s = Seccion(mostrada_);
    if (!s)
        return;
    Rejilla* g = s->Grid();
    const int filas = qMax(g->FilasQueCaben() + 1, FilasMinimas(*s));
    if (recorta)
        g->EstableceFilas(filas);
    else
        g->CreceHasta(filas);
}

void VentanaHub::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjustaFilas(recortaFilas_);
}

bool VentanaHub::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && cargada_)
        ActivaFueraDeTrabajo();
    return QWidget::event(e);
}

// An activation while a printout is laid out on its thread refreshes the
// list only once the work has ended: the farms' list writes each farm's
// area as it fills, which the farms' printout is reading. Left out, the
// list would stay as it was before another window changed its table, in a
// hub that stays active after the work.
void VentanaHub::ActivaFueraDeTrabajo()
{
    if (!TrabajoEnCurso()) {
        Activa();
        return;
    }
    if (activacionAplazada_)
        return;
    activacionAplazada_ = true;
    TrasTrabajo(this, [this] {
        activacionAplazada_ = false;
        ActivaFueraDeTrabajo();
    });
}

void VentanaHub::Salir()
{
    close();
}

int BajoLaBanda(const QWidget& principal)
{
    // Where the main window stands as placed: Qt's record of it may lag
    // the window manager's placing.
    const QRect ventana = RectanguloVentana(&principal);
    if (const QWidget* banda = principal.findChild<QWidget*>(QStringLiteral("boton")))
        return ventana.top() + banda->mapTo(&principal, QPoint(0, banda->height())).y();
    return ventana.top();
}
