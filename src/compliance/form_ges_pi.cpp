#include "compliance/form_ges_pi.h"

#include "compliance/impresion_pi.h"
#include "compliance/seccion_ordenes.h"
#include "compliance/secciones_condicionalidad.h"
#include "compliance/secciones_pi.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "statutory/statutory.h"
#include "reports/reports.h"
#include "ventanas/seccion_hub.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {

struct EnlaceWebPI {
    const char* texto;
    const char* direccion;
};

// The regional plant-health alert network, the ministry's register of
// biological control organisms, the regional integrated-production
// regulations and the ministry's register of plant-protection products.
const EnlaceWebPI kEnlacesWebPI[] = {
    {"PÁGINA RAIF", "https://www.juntadeandalucia.es/agriculturapescaaguaydesarrollorural/raif"},
    {"ORGANISMOS DE CONTROL BIOLÓGICO",
     "https://www.mapa.gob.es/es/agricultura/temas/sanidad-vegetal/productos-fitosanitarios/"
     "registro-organismos-control-biologico/"},
    {"REGLAMENTO PRODUCCION INTEGRADA",
     "https://www.juntadeandalucia.es/organismos/agriculturapescaaguaydesarrollorural/areas/agricultura/"
     "produccion-integrada.html"},
    {"REGISTRO DE PRODUCTOS FITOSANITARIOS",
     "https://www.mapa.gob.es/es/agricultura/temas/sanidad-vegetal/productos-fitosanitarios/registro/"
     "menu.asp"},
};

// The printed list of each section from the first, in their order.
void (*const kImpresosPI[])(QWidget*, Modelo&) = {ImprimeFenologiasPI, ImprimePlagasPI, ImprimeProductosPI,
                                                    ImprimeJustificacionesPI};

} // namespace

FormGesPI::FormGesPI(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesPI", QStringLiteral("Producción integrada"),
                 {QStringLiteral("Explotación seleccionada: "), QStringLiteral("Explotación seleccionada:"),
                  QStringLiteral("Campaña seleccionada")})
{
    AñadeSeccion(CreaSeccionFenologias(this, m_));
    AñadeSeccion(CreaSeccionPlagas(this, m_));
    AñadeSeccion(CreaSeccionProductos(this, m_));
    AñadeSeccion(CreaSeccionJustificaciones(this, m_));
    AñadeSeccion(CreaSeccionOrdenes(this, m_));
    for (int k = 1; k <= int(std::size(kImpresosPI)); ++k)
        ConectaInformes(Seccion(k), kImpresosPI[k - 1]);
    ConectaInformes(Seccion(NumSecciones()), ImprimeListaOrdenes);
    CreaEnlacesWeb();
    Dispone();
    for (int k = 1; k <= NumSecciones(); ++k)
        Seccion(k)->BotonSeccion()->setMinimumHeight(48);
}

// A list's print and text buttons.
void FormGesPI::ConectaInformes(SeccionHub* s, void (*imprime)(QWidget*, Modelo&))
{
    ConectaImpresionTexto(*this, m_, *s, [this, imprime] { imprime(this, m_); });
}

QStringList FormGesPI::DireccionesWeb()
{
    QStringList d;
    for (const EnlaceWebPI& e : kEnlacesWebPI)
        d << QString::fromUtf8(e.direccion);
    return d;
}

// ImageWeb shows the four links; the entry under the pointer is the chosen
// one, and a press opens it.
void FormGesPI::CreaEnlacesWeb()
{
    imageWeb_ = BotonHub("ImageWeb", QStringLiteral("Web"), QStringLiteral("Enlace a páginas de la Junta sobre PI"));
    AñadeTitulo(imageWeb_);
    listWeb_ = new QListWidget(this);
    listWeb_->setObjectName(QStringLiteral("ListWeb"));
    listWeb_->setMouseTracking(true);
    listWeb_->hide();
    listWeb_->viewport()->installEventFilter(this);
    connect(listWeb_, &QListWidget::itemEntered, listWeb_, [this](QListWidgetItem* i) { listWeb_->setCurrentItem(i); });
    // A click on a list, on a row or anywhere else in it, closes the links.
    for (int k = 1; k <= NumSecciones(); ++k)
        Seccion(k)->Grid()->viewport()->installEventFilter(this);
    connect(imageWeb_, &QPushButton::clicked, this, [this] {
        listWeb_->clear();
        for (const EnlaceWebPI& e : kEnlacesWebPI)
            listWeb_->addItem(QString::fromUtf8(e.texto));
        const int ancho = listWeb_->sizeHintForColumn(0) + 24;
        const int alto = listWeb_->sizeHintForRow(0) * listWeb_->count() + 8;
        const QPoint p = imageWeb_->mapTo(this, QPoint(imageWeb_->width() - ancho, imageWeb_->height()));
        listWeb_->setGeometry(qMax(0, p.x()), p.y(), ancho, alto);
        listWeb_->show();
        listWeb_->raise();
    });
}

bool FormGesPI::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && listWeb_ && qobject_cast<Rejilla*>(o->parent()))
        listWeb_->hide();
    if (listWeb_ && o == listWeb_->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(e);
        if (QListWidgetItem* item = listWeb_->itemAt(raton->position().toPoint()))
            listWeb_->setCurrentItem(item);
        const int fila = listWeb_->currentRow();
        if (fila >= 0 && fila < int(std::size(kEnlacesWebPI)) && HayRed())
            AbrePagina(QString::fromUtf8(kEnlacesWebPI[fila].direccion));
        listWeb_->hide();
        return true;
    }
    return VentanaHub::eventFilter(o, e);
}

// A click on the window's background closes the web links.
void FormGesPI::mousePressEvent(QMouseEvent* e)
{
    listWeb_->hide();
    VentanaHub::mousePressEvent(e);
}

// The hub opens on the phenological stages, or on the orders when the menu
// entry "Ordenes de tratamiento" asked for them.
void FormGesPI::AlCargar()
{
    const bool ordenes = m_.AbrirOrdenes == -1;
    m_.Seccion = ordenes ? kSeccionOrdenes : kPrimeraSeccionPI;
    m_.AbrirOrdenes = 0;
    // Opened on the orders, their button comes first under the keyboard.
    if (ordenes) {
        QPushButton* orden = Seccion(NumSecciones())->BotonSeccion();
        setTabOrder(orden, Seccion(1)->BotonSeccion());
        orden->setFocus();
    }
}

// The pest counts and the orders are the current campaign's: the holding
// and campaign lines follow the main window when it opens another.
void FormGesPI::AlActivar()
{
    MuestraLineaExplotacion();
    MuestraLineaCampaña();
}

// The products are no campaign's: the holding and campaign lines give way.
void FormGesPI::AlMostrar(int mostrada)
{
    listWeb_->hide();
    Label14()->setVisible(mostrada != kSeccionProductosPI);
    LabelCampaña()->setVisible(mostrada != kSeccionProductosPI);
}

int FormGesPI::FilasMinimas(const SeccionHub& s) const
{
    return s.NumRegistros() + 1;
}

// The pest counts and the orders belong to the campaign: another campaign's
// rows never show.
void FormGesPI::LimpiaGridsCampaña()
{
    for (int k = 1; k <= NumSecciones(); ++k) {
        const int seccion = Seccion(k)->Datos().seccion;
        if (seccion == kSeccionOrdenes || seccion == kSeccionJustificacionesPI) {
            Seccion(k)->Grid()->LimpiaTextos();
            InformesSegunFilas(*Seccion(k), false);
        }
    }
}

// A file that could not be written keeps its mark (the writer has said
// why): its changes, still in memory, are written by the next exit or by
// the next store of that table.
void FormGesPI::GrabaPendientes()
{
    const auto graba = [](qint16& modificado, const std::function<bool()>& escribe) {
        if (modificado == -1 && escribe())
            modificado = 0;
    };
    graba(m_.EdicionFenologia.Modificado, [this] { return GrabaFicheroFenologia(m_); });
    graba(m_.EdicionPlaga.Modificado, [this] { return GrabaFicheroPlagas(m_); });
    graba(m_.EdicionPlagaCultivo.Modificado, [this] { return GrabaFicheroCultivos(m_); });
    graba(m_.EdicionJustificacion.Modificado, [this] {
        PreparaRutaCampaña(m_);
        return GrabaFicheroJustificaciones(m_);
    });
    graba(m_.EdicionOrden.Modificado, [this] {
        PreparaRutaCampaña(m_);
        return GrabaFicheroOrdenes(m_);
    });
}

// Salir closes the window too: both leave through here.
void FormGesPI::closeEvent(QCloseEvent* e)
{
    GrabaPendientes();
    VentanaHub::closeEvent(e);
}
