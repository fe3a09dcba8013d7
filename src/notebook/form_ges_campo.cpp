#include "notebook/form_ges_campo.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "notebook/seccion_campo.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "printing/printing.h"
#include "reports/reports.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kEtiquetaExplotacion = QStringLiteral("Explotación seleccionada:");
const QString kEtiquetaCampaña = QStringLiteral("Campaña seleccionada");
const QString kAyudaGastos = QStringLiteral("Gastos por cultivos y fincas y/o parcelas");

// The sections built so far, by kind (SeccionVisible); a kind without one
// keeps its button waiting.
using CreaSeccion = SeccionCampo* (*)(FormGesCampo&, Modelo&);
const CreaSeccion kCreaSeccionesCampo[kNumSeccionesCampo + 1] = {
    nullptr,
    CreaSeccionLaboreo,        // 1 tillage
    CreaSeccionTratamientos,   // 2 treatments
    CreaSeccionAnalisis,       // 3 analyses
    CreaSeccionNitrogeno,      // 4 fertilisation
    CreaSeccionRiego,          // 5 irrigation
    CreaSeccionCosecha,        // 6 harvest sold
    CreaSeccionRevision,       // 7 machinery inspections
    CreaSeccionPartes,         // 8 work reports
};

// The printed report of each kind; the work reports print through a window
// of their own. A print button waits while its kind has none.
using InformeSeccionCampo = void (*)(QWidget*, Modelo&);
const InformeSeccionCampo kInformesSeccionesCampo[kNumSeccionesCampo + 1] = {
    nullptr,
    ImprimeInformeLabores,        // 1 tillage
    ImprimeInformeTratamientos,   // 2 treatments
    ImprimeInformeAnalisis,       // 3 analyses
    ImprimeInformeAbonados,       // 4 fertilisation
    ImprimeInformeRiegos,         // 5 irrigation
    ImprimeInformeCosechas,       // 6 harvest sold
    ImprimeInformeRevisiones,     // 7 machinery inspections
    nullptr,                      // 8 work reports
};

} // namespace

FormGesCampo::FormGesCampo(Modelo& m, QWidget* principal, QWidget* padre)
    : QWidget(padre, Qt::Window), m_(m), principal_(principal)
{
    setObjectName(QStringLiteral("FormGesCampo"));
    setWindowTitle(QStringLiteral("Cuaderno de campo"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);

    label1_ = CabeceraHub(this);
    label14_ = new QLabel(kEtiquetaExplotacion, this);
    label14_->setObjectName(QStringLiteral("Label14"));
    labelCampaña_ = new QLabel(kEtiquetaCampaña, this);
    labelCampaña_->setObjectName(QString::fromUtf8("LabelCampaña"));
    labelInformacion_ = InformacionHub(this);

    gastosGenerales_ = new QPushButton(this);
    gastosGenerales_->setObjectName(QStringLiteral("GastosGenerales"));
    gastosGenerales_->setFlat(true);
    gastosGenerales_->setToolTip(kAyudaGastos);
    gastosGenerales_->setIcon(IconoTexto(QStringLiteral("€"), QColor(150, 180, 120), 28));
    gastosGenerales_->setIconSize(QSize(28, 28));
    // The cost windows come with the cost reports; until then the button waits.
    gastosGenerales_->setEnabled(false);

    salir_ = new QPushButton(this);
    salir_->setObjectName(QStringLiteral("Salir"));
    salir_->setFlat(true);
    salir_->setIcon(IconoTexto(QStringLiteral("Sa"), QColor(200, 110, 90), 28));
    salir_->setIconSize(QSize(28, 28));
    connect(salir_, &QPushButton::clicked, this, &FormGesCampo::Salir);

    for (int k = 1; k <= kNumSeccionesCampo; ++k)
        if (kCreaSeccionesCampo[k])
            secciones_[size_t(k)] = kCreaSeccionesCampo[k](*this, m_);

    auto* izquierda = new QVBoxLayout;
    auto* titulo = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    auto* botones = new QHBoxLayout;
    for (int k = 1; k <= kNumSeccionesCampo; ++k) {
        const DatosSeccionCampo& d = DatosSeccion(k);
        if (SeccionCampo* s = secciones_[size_t(k)]) {
            botones_[size_t(k)] = s->BotonSeccion();
            connect(s->BotonSeccion(), &QPushButton::clicked, this, [this, k] { CambiaSeccion(k); });
            s->AlCerrarEditor = [this] { Activa(); };
            if (const InformeSeccionCampo informe = kInformesSeccionesCampo[k])
                s->AlImprimir = [this, s, informe] {
                    s->Seccion().edicion(m_).Imprimiendo = -1;
                    informe(this, m_);
                    // The printout clears the selection: the list shows that.
                    Activa();
                };
            s->AlTexto = [this, s] {
                // The report is of this section, whatever another window
                // left in Seccion.
                m_.ModoEditorTexto = 0;
                m_.Seccion = s->Seccion().seccion;
                s->AntesDelTexto();
                AbreFormRich(m_, this, true);
                Activa();
            };
            titulo->addWidget(s->Imagen());
            grids->addWidget(s->Grid());
            botones->addWidget(s->Barra());
        } else {
            // A section that comes later: its button is there and waits.
            auto* b = new QPushButton(d.controles.textoBoton, this);
            b->setObjectName(QString::fromUtf8(d.controles.boton));
            b->setFlat(true);
            b->setEnabled(false);
            botones_[size_t(k)] = b;
        }
        botones_[size_t(k)]->setMinimumHeight(48);
        izquierda->addWidget(botones_[size_t(k)]);
    }
    izquierda->addStretch();

    botones->addWidget(gastosGenerales_);
    DisponeHub(this, {.izquierda = izquierda,
                      .titulo = titulo,
                      .cabecera = label1_,
                      .grids = grids,
                      .botones = botones,
                      .explotacion = label14_,
                      .campaña = labelCampaña_,
                      .salir = salir_,
                      .informacion = labelInformacion_});
}

SeccionCampo* FormGesCampo::Seccion(int tipo) const
{
    return tipo >= 1 && tipo <= kNumSeccionesCampo ? secciones_[size_t(tipo)] : nullptr;
}

void FormGesCampo::Carga()
{
    // Over the main window, below its cool bar.
    if (principal_) {
        const QWidget* banda = principal_->findChild<QWidget*>(QStringLiteral("boton"));
        const int alto = banda ? banda->height() : 0;
        const QRect r = principal_->geometry();
        setGeometry(r.x(), r.y() + alto, r.width(), r.height());
        if (QLabel* novedades = principal_->findChild<QLabel*>(QStringLiteral("LabelNovedades")))
            novedades->clear();
    } else if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        resize(r.width() * 3 / 4, r.height() * 3 / 4);
        move(r.center() - rect().center());
    }
    MuestraEtiquetas();
    for (SeccionCampo* s : secciones_)
        if (s)
            s->EstableceFilaAnterior(s->Seccion().seccion == 33 ? 0 : 1);
    if (m_.Seccion < 12)
        m_.Seccion = 12;
    for (int k = 1; k <= kNumSeccionesCampo; ++k)
        if (DatosSeccion(k).seccion == m_.Seccion)
            CambiaSeccion(k);
    cargada_ = true;
}

void FormGesCampo::MuestraEtiquetas()
{
    const int h = m_.ExplotacionActual;
    const bool hayExplotacion = h >= 1 && h <= m_.NumExplotaciones();
    label14_->setText(hayExplotacion ? QStringLiteral("Explotación seleccionada: ") + m_.Explotaciones[h].NombreExplotacion
                                     : kEtiquetaExplotacion);
    const int c = m_.CampañaActual;
    const bool hayCampaña = hayExplotacion && c >= 1 && c <= m_.Campañas.Num(h);
    labelCampaña_->setText(hayCampaña ? QStringLiteral("Campaña seleccionada: ") + m_.Campañas.Nombre(h, c)
                                      : kEtiquetaCampaña);
}

void FormGesCampo::CambiaSeccion(int tipo)
{
    SeccionCampo* nueva = Seccion(tipo);
    if (!nueva)
        return;
    for (int k = 1; k <= kNumSeccionesCampo; ++k)
        DatosSeccion(k).edicion(m_).Seleccion = 0;
    nueva->Alinea();
    for (SeccionCampo* s : secciones_)
        if (s && s != nueva)
            s->Muestra(false);
    nueva->Muestra(true);
    gastosGenerales_->setVisible(nueva->ConGastos());
    label1_->setText(nueva->Datos().titulo);
    labelInformacion_->setText(nueva->Datos().informacion);
    m_.Seccion = nueva->Seccion().seccion;
    seccionVisible_ = tipo;
    nueva->Reconstruye();
    AjustaFilas();
}

void FormGesCampo::Activa()
{
    MuestraEtiquetas();
    SeccionCampo* s = Seccion(seccionVisible_);
    if (!s)
        return;
    s->Reconstruye();
    s->ResaltaSeleccion();
    AjustaFilas();
}

// The grid shows the rows that fit, and never fewer than its list needs.
void FormGesCampo::AjustaFilas()
{
    SeccionCampo* s = Seccion(seccionVisible_);
    if (!s)
        return;
    Rejilla* g = s->Grid();
    g->CreceHasta(qMax(g->FilasQueCaben() + 1, s->NumRegistros() + 1));
}

void FormGesCampo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjustaFilas();
}

bool FormGesCampo::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && cargada_)
        Activa();
    return QWidget::event(e);
}

void FormGesCampo::Salir()
{
    close();
}

void FormGesCampo::closeEvent(QCloseEvent* e)
{
    // Tillage … inspections; the work reports keep theirs.
    for (int k = 1; k <= 7; ++k)
        DatosSeccion(k).modificado(m_) = 0;
    QWidget::closeEvent(e);
}

void FormGesCampo::LimpiaGridsCampaña()
{
    for (int k = 1; k <= 7; ++k)
        if (SeccionCampo* s = Seccion(k))
            s->Grid()->LimpiaTextos();
}

QWidget* CreaFormGesCampo(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesCampo(m, principal, principal);
    hub->Carga();
    return hub;
}

VentanasPendientesCampo& VentanasPendientes()
{
    static VentanasPendientesCampo v;
    return v;
}
