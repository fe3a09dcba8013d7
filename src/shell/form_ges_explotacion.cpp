#include "shell/form_ges_explotacion.h"

#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "printing/printing.h"
#include "reports/reports.h"
#include "shell/form_ges_general.h"
#include "ventanas/seccion_hub.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The section buttons of the lists a later part of the program brings; they
// show nothing until then.
struct BotonFuturo {
    int mostrada;
    const char* nombre;
    const char* texto;
};
const BotonFuturo kFuturos[] = {
    {4, "BotonDecreto", "Asesores y aplicadores"},
    {5, "BotonMaquinaria", "Maquinaria en   la explotación"},
    {6, "BotonCultivos", "Cultivos en general"},
    {7, "BotonPersonal", "Personal"},
};

const QString kSinExplotacion =
    QStringLiteral("Debe entrar los datos de una explotación. Ir a explotaciones y pulsar nueva explotación.");

} // namespace

FormGesExplotacion::FormGesExplotacion(Modelo& m, FormGesGeneral* principal, QWidget* padre)
    : QWidget(padre, Qt::Window), m_(m), principal_(principal)
{
    setObjectName(QStringLiteral("FormGesExplotacion"));
    setWindowTitle(QStringLiteral("Inicio"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);

    label1_ = CabeceraHub(this);
    label14_ = new QLabel(this);
    label14_->setObjectName(QStringLiteral("Label14"));
    labelCampaña_ = new QLabel(this);
    labelCampaña_->setObjectName(QString::fromUtf8("LabelCampaña"));
    labelInformacion_ = InformacionHub(this);
    salir_ = new QPushButton(this);
    salir_->setObjectName(QStringLiteral("Salir"));
    salir_->setFlat(true);
    salir_->setIcon(IconoTexto(QStringLiteral("Sa"), QColor(200, 110, 90), 28));
    salir_->setIconSize(QSize(28, 28));
    connect(salir_, &QPushButton::clicked, this, &FormGesExplotacion::Salir);
    botonAlmacen_ = new QPushButton(QStringLiteral("Gestión de almacén"), this);
    botonAlmacen_->setObjectName(QStringLiteral("BotonAlmacen"));
    botonAlmacen_->setFlat(true);
    // The stores window comes with the stores; until then the button waits.
    botonAlmacen_->setEnabled(false);

    zonaBotones_ = new QWidget(this);
    auto* capaZonaBotones = new QHBoxLayout(zonaBotones_);
    capaZonaBotones->setContentsMargins(0, 0, 0, 0);
    zonaSuperior_ = new QWidget(this);
    auto* capaZonaSuperior = new QHBoxLayout(zonaSuperior_);
    capaZonaSuperior->setContentsMargins(0, 0, 0, 0);

    secciones_[1] = CreaSeccionExplotaciones(*this, m_);
    secciones_[2] = CreaSeccionParcelas(*this, m_);
    secciones_[3] = CreaSeccionFincas(*this, m_);
    secciones_[4] = CreaSeccionDecreto(*this, m_);
    secciones_[5] = CreaSeccionMaquinaria(*this, m_);
    secciones_[6] = CreaSeccionCultivos(*this, m_);
    secciones_[7] = CreaSeccionPersonal(*this, m_);

    // Left: the section buttons and the store button.
    auto* izquierda = new QVBoxLayout;
    for (int k = 1; k <= 7; ++k) {
        if (SeccionHub* s = secciones_[size_t(k)]) {
            izquierda->addWidget(s->BotonSeccion());
            connect(s->BotonSeccion(), &QPushButton::clicked, this, [this, k] { CambiaSeccion(k); });
            s->AlCerrarEditor = [this] { Activa(); };
        }
        for (const BotonFuturo& f : kFuturos)
            if (f.mostrada == k && !secciones_[size_t(k)]) {
                auto* b = new QPushButton(QString::fromUtf8(f.texto), this);
                b->setObjectName(QString::fromUtf8(f.nombre));
                b->setFlat(true);
                izquierda->addWidget(b);
            }
    }
    ConectaImpresionYTexto();
    izquierda->addStretch();
    izquierda->addWidget(botonAlmacen_);

    // Title row: the section's picture, the title centred over the grid and
    // the section's tools at the right.
    auto* titulo = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    auto* botones = new QHBoxLayout;
    for (SeccionHub* s : secciones_)
        if (s) {
            titulo->addWidget(s->Imagen());
            grids->addWidget(s->Grid());
            botones->addWidget(s->Barra());
        }
    botones->addWidget(zonaBotones_);
    DisponeHub(this, {.izquierda = izquierda,
                      .titulo = titulo,
                      .cabecera = label1_,
                      .grids = grids,
                      .botones = botones,
                      .explotacion = label14_,
                      .campaña = labelCampaña_,
                      .salir = salir_,
                      .informacion = labelInformacion_});
    titulo->addWidget(zonaSuperior_);
    zonaBotones_->hide();
    zonaSuperior_->hide();
}

SeccionHub* FormGesExplotacion::Seccion(int mostrada) const
{
    return mostrada >= 1 && mostrada <= 7 ? secciones_[size_t(mostrada)] : nullptr;
}

void FormGesExplotacion::Carga()
{
    if (principal_) {
        ColocaBajoBanda();
        if (QLabel* novedades = principal_->LabelNovedades())
            novedades->clear();
    } else if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        resize(r.width() * 3 / 4, r.height() * 3 / 4);
        move(r.center() - rect().center());
    }
    if (m_.ExplotacionActual == 0) {
        m_.ExplotacionActual = 1;
        GrabaFicheroGeneral(m_);
    }
    const int h = m_.ExplotacionActual;
    label14_->setText(m_.NumExplotaciones() > 0 && h <= m_.NumExplotaciones()
                          ? QStringLiteral("Expl. Selecc.: ") + m_.Explotaciones[h].NombreExplotacion
                          : QString());
    if (SeccionHub* s = Seccion(1))
        s->EstableceFilaAnterior(h);
    for (int k = 2; k <= 7; ++k)
        if (SeccionHub* s = Seccion(k))
            s->EstableceFilaAnterior(1);
    MuestraCampaña();
    if (m_.Seccion <= 0)
        m_.Seccion = 1;
    for (int k = 1; k <= 7; ++k)
        if (m_.Seccion == NumeroSeccion(k))
            CambiaSeccion(k);
    cargada_ = true;
}

// Over the main window but below its band of large buttons, so that its
// menus, toolbar, band, campaign list and "Gestión de cultivos" stay in reach
// while the hub is open. move() places the outer frame, title bar included.
void FormGesExplotacion::ColocaBajoBanda()
{
    const QRect r = principal_->frameGeometry();
    int arriba = principal_->geometry().top();
    if (const QWidget* banda = principal_->findChild<QWidget*>(QStringLiteral("boton")))
        arriba = banda->mapToGlobal(QPoint(0, banda->height())).y();
    // The hub's frame is not known before it shows: the main window's is the
    // same kind.
    const int marco = principal_->frameGeometry().height() - principal_->geometry().height();
    resize(principal_->geometry().width(), qMax(minimumSizeHint().height(), r.bottom() + 1 - arriba - marco));
    move(r.left(), arriba);
}

void FormGesExplotacion::ConectaImpresionYTexto()
{
    using Imprime = void (*)(QWidget*, Modelo&);
    const Imprime imprime[8] = {nullptr,
                                ImprimeListaExplotaciones,
                                [](QWidget* padre, Modelo& m) {
                                    if (m.NumParcelas() == 0)
                                        return;
                                    m.EdicionParcela.Imprimiendo = -1;
                                    ImprimeInformeParcelas(padre, m);
                                },
                                ImprimeListaFincas,
                                ImprimeListaAsesores,
                                ImprimeListaMaquinaria,
                                ImprimeListaCultivos,
                                ImprimeListaPersonal};
    for (int k = 1; k <= 7; ++k) {
        SeccionHub* s = secciones_[size_t(k)];
        if (!s)
            continue;
        // A printout clears the section's selection: the list shows that.
        s->AlImprimir = [this, f = imprime[k]] {
            f(this, m_);
            Activa();
        };
        s->AlTexto = [this, k] {
            m_.ModoEditorTexto = 0;
            m_.Seccion = NumeroSeccion(k);
            AbreFormRich(m_, this, true);
            Activa();
        };
    }
}

void FormGesExplotacion::Activa()
{
    const int n = m_.NumExplotaciones();
    if (SeccionHub* s = Seccion(1); s && n > 0)
        s->Grid()->setToolTip(QStringLiteral("Hacer clic para seleccionar una explotación"));
    if (n == 1 && m_.ExplotacionActual <= 1) {
        m_.ExplotacionActual = 1;
        GrabaFicheroGeneral(m_);
    } else if (m_.ExplotacionActual > n) {
        m_.ExplotacionActual = n;
        GrabaFicheroGeneral(m_);
    }
    if (m_.ExplotacionActual > 0)
        MuestraExplotacion();
    MuestraCampaña();
    if (SeccionHub* s = Seccion(1))
        s->ActivaBotones();
    if (SeccionHub* s = Seccion(seccionMostrada_))
        s->Refresca();
}

// The campaign line follows the current campaign on every activation: a
// campaign created, renamed or chosen while the hub was open shows at once.
void FormGesExplotacion::MuestraCampaña()
{
    const int h = m_.ExplotacionActual;
    const int c = m_.CampañaActual;
    if (h > 0 && c > 0 && c <= m_.Campañas.Num(h))
        labelCampaña_->setText(QStringLiteral("Campaña seleccionada: ") + m_.Campañas.Nombre(h, c));
    else
        labelCampaña_->clear();
}

void FormGesExplotacion::MuestraExplotacion()
{
    const int h = m_.ExplotacionActual;
    const QString texto = h > 0 && h <= m_.NumExplotaciones()
                              ? QStringLiteral("Expl. Selecc.: ") + m_.Explotaciones[h].NombreExplotacion
                              : QString();
    label14_->setText(texto);
    if (principal_)
        principal_->MuestraExplotacionSeleccionada();
}

bool FormGesExplotacion::HayExplotacion()
{
    if (m_.ExplotacionActual > 0)
        return true;
    Dialogo::Aviso(this, kSinExplotacion);
    return false;
}

bool FormGesExplotacion::HayCampaña()
{
    // Only holdings 1 to 100 keep campaigns.
    if (m_.Campañas.Num(m_.ExplotacionActual) > 0)
        return true;
    Dialogo::Aviso(this, QStringLiteral("Debe entrar primero un ejercicio o campaña"));
    if (principal_) {
        principal_->AñadeCampaña();
        // The campaign dialog hands the focus back to the main window: the
        // hub the user was working in comes forward again, showing the new
        // campaign.
        raise();
        activateWindow();
        Activa();
    }
    return false;
}

void FormGesExplotacion::CambiaSeccion(int mostrada)
{
    SeccionHub* nueva = Seccion(mostrada);
    if (!nueva)
        return;
    for (SeccionHub* s : secciones_)
        if (s)
            s->QuitaSeleccion();
    if (!nueva->Precondicion())
        return;
    nueva->Alinea();
    for (SeccionHub* s : secciones_)
        if (s && s != nueva)
            s->Muestra(false);
    nueva->Muestra(true);
    label1_->setText(nueva->Datos().titulo);
    labelInformacion_->setText(nueva->Datos().informacion);
    seccionMostrada_ = mostrada;
    m_.Seccion = NumeroSeccion(mostrada);
    AjustaFilas(false);
    nueva->Reconstruye();
}

void FormGesExplotacion::AjustaFilas(bool soloCrecer)
{
    SeccionHub* s = Seccion(seccionMostrada_);
    if (!s)
        return;
    Rejilla* g = s->Grid();
    const int caben = g->FilasQueCaben() + 1;
    if (!soloCrecer)
        g->EstableceFilas(caben);
    else
        g->CreceHasta(caben);
}

void FormGesExplotacion::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjustaFilas(true);
}

bool FormGesExplotacion::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && cargada_)
        Activa();
    return QWidget::event(e);
}

void FormGesExplotacion::Salir()
{
    close();
}

void FormGesExplotacion::closeEvent(QCloseEvent* e)
{
    m_.EdicionParcela.Imprimiendo = 0;
    QWidget::closeEvent(e);
}

void FormGesExplotacion::LimpiaGridsExplotacion()
{
    // Plots, farms, advisers, machinery and crops; the holdings and the
    // personnel lists are not the holding's tables' grids to clear.
    for (int k = 2; k <= 6; ++k)
        if (SeccionHub* s = Seccion(k))
            s->Grid()->LimpiaTextos();
}

FormGesGeneral* FormGesExplotacion::Principal() const
{
    return principal_.data();
}
