// Commands of the main window: checks before a command, the campaign list and
// the campaign commands.

#include "shell/form_ges_general.h"

#include "book/book.h"
#include "compliance/compliance.h"
#include "filters/filters.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/holding.h"
#include "invoices/invoices.h"
#include "masters/masters.h"
#include "notebook/notebook.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "reports/reports.h"
#include "shell/form_campana.h"
#include "statutory/statutory.h"
#include "ventanas/sesion.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

// A hub that is open is brought forward and activated (its stored list is
// rebuilt); one that is not is made and loaded, which shows the stored list.
void FormGesGeneral::AbreHub(const QString& ventana, int seccion)
{
    m_.Seccion = seccion;
    QWidget* w = Ventanas::Busca(ventana);
    const bool abierta = w != nullptr;
    if (!w)
        w = CreaHub(ventana);
    if (!w)
        return;
    Ventanas::TraeAlFrente(w);
    if (abierta)
        if (auto* hub = qobject_cast<VentanaHub*>(w))
            hub->Activa();
}

// A hub is made over this window, which it keeps above; the news line gives
// way to it.
QWidget* FormGesGeneral::CreaHub(const QString& ventana)
{
    QWidget* hub = nullptr;
    if (ventana == QStringLiteral("FormGesExplotacion")) {
        hub = CreaExplotacion(m_, this);
    } else if (ventana == QStringLiteral("FormGesDestinatarios")) {
        hub = CreaMaestros(m_, this);
    } else if (ventana == QStringLiteral("FormGesCampo")) {
        hub = CreaFormGesCampo(m_, this);
    } else if (ventana == QStringLiteral("FormGesCondicionalidad")) {
        hub = CreaFormGesCondicionalidad(m_, this);
    } else if (ventana == QStringLiteral("FormGesPI")) {
        hub = CreaFormGesPI(m_, this);
    }
    if (hub)
        labelNovedades_->clear();
    return hub;
}

// A command whose window exists: the menu entry, toolbar key or button named
// `nombre`, when this window has one, enabled and tied to `accion`. A menu
// entry or key comes before a button of the same name.
void FormGesGeneral::ConectaOrden(const char* nombre, std::function<void()> accion)
{
    QObject* orden = ordenes_.value(QString::fromUtf8(nombre));
    if (auto* a = qobject_cast<QAction*>(orden)) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, std::move(accion));
    } else if (auto* b = qobject_cast<QAbstractButton*>(orden)) {
        b->setEnabled(true);
        connect(b, &QAbstractButton::clicked, this, std::move(accion));
    }
}

// The commands whose windows exist, by the part of the program they open.
// The window's entries and buttons are found by name once for all of them:
// looking each up through the whole window weighed on the start.
void FormGesGeneral::ConectaHubs()
{
    auto anota = [this](QObject* o) {
        if (!ordenes_.contains(o->objectName()))
            ordenes_.insert(o->objectName(), o);
    };
    for (QAction* a : findChildren<QAction*>())
        anota(a);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        anota(b);
    ConectaExplotacion();
    ConectaCuaderno();
    ConectaLibro();
    ConectaMaestros();
    ordenes_.clear();
}

// The holding hub's entries, the crop plan and the stores.
void FormGesGeneral::ConectaExplotacion()
{
    ConectaOrden("MenuAbrirExplotacion", [this] { AbrirExplotacion(); });
    ConectaOrden("MenuIrExplotaciones", [this] { ComandoExplotaciones(); });
    ConectaOrden("MenuGestionCultivos", [this] { GestionCultivos(); });
    ConectaOrden("BotonCultivos", [this] { GestionCultivos(); });
    if (QAction* a = findChild<QAction*>(QStringLiteral("BarraBotonesAbrir")))
        a->setEnabled(true);

    auto* inicio = findChild<QPushButton*>(QStringLiteral("BotonInicio"));
    ConectaOrden("BotonInicio", [this, inicio] {
        PintaBandaSuperior(inicio);
        ComandoExplotaciones();
    });
    const struct {
        const char* boton;
        int seccion;
    } laterales[] = {{"BotonExplotaciones", 1}, {"BotonParcelas", 2}, {"BotonGruposParcelas", 3},
                     {"BotonDecreto", 4},       {"BotonMaquinaria", 5}, {"BotonPersonal", 32},
                     {"BotonCultivos1", 6}};
    for (const auto& l : laterales) {
        const int seccion = l.seccion;
        ConectaOrden(l.boton, [this, seccion] { AbreHub(QStringLiteral("FormGesExplotacion"), seccion); });
    }
    // "Almacén": the stores window of the current holding, which stores its
    // own Seccion.
    ConectaOrden("BotonAlmacen", [this] { AbreAlmacen(m_, this); });
}

// The notebook's sections that exist, the cross-compliance and integrated
// production hubs and the statutory notebook's printouts. Their entries are
// written into the current campaign's files, so there must be one.
void FormGesGeneral::ConectaCuaderno()
{
    const struct {
        const char* boton;
        int seccion;
    } cuaderno[] = {
        {"BotonLabores", 12},
        {"BotonTratamientos", 13},
        {"BotonAnalisis", 14},
        {"BotonAbonado", 15},
        {"BotonRiego", 16},
        {"BotonCosecha", 17},
        {"BotonRevision", 18},
        {"BotonPartes", 33},
    };
    auto abreCuaderno = [this](int seccion) {
        if (CompruebaCampaña())
            AbreHub(QStringLiteral("FormGesCampo"), seccion);
    };
    for (const auto& c : cuaderno) {
        const int seccion = c.seccion;
        ConectaOrden(c.boton, [abreCuaderno, seccion] { abreCuaderno(seccion); });
    }
    // "Cuadernos básicos" and its menu entry open the notebook on tillage.
    ConectaOrden("MenuIrCuadernos", [abreCuaderno] { abreCuaderno(12); });
    ConectaOrden("BotonCuaderno", [abreCuaderno] { abreCuaderno(12); });
    // "Condicionalidad" and its menu entry: the cross-compliance records,
    // written into the current campaign's files.
    auto abreCondicionalidad = [this] {
        if (CompruebaCampaña())
            AbreHub(QStringLiteral("FormGesCondicionalidad"), 19);
    };
    ConectaOrden("MenuIrCondicionalidad", abreCondicionalidad);
    ConectaOrden("BotonCondicionalidad", abreCondicionalidad);
    // "Producción integrada" and its menu entry: the hub on the phenological
    // stages.
    auto abrePI = [this] {
        if (CompruebaCampaña())
            AbreHub(QStringLiteral("FormGesPI"), 26);
    };
    ConectaOrden("MenuIrProduccionIntegrada", abrePI);
    ConectaOrden("BotonPI", abrePI);
    // "Ordenes de tratamiento": the integrated-production hub, which opens on
    // its orders when it loads; one already open only comes forward. Without
    // a holding it only says so, and opens nothing.
    ConectaOrden("MenuOpcionesOrdenTratamiento", [this] {
        if (!CompruebaCampaña(QStringLiteral("Debe entrar un ejercicio o campaña"), false))
            return;
        m_.AbrirOrdenes = -1;
        QWidget* hub = Ventanas::Busca(QStringLiteral("FormGesPI"));
        if (!hub)
            hub = CreaHub(QStringLiteral("FormGesPI"));
        if (!hub)
            return;
        Ventanas::TraeAlFrente(hub);
    });
    // The statutory field notebook of the current campaign, with its own
    // title line; the "Imprimir" key acts as the RD 1311/2012 entry.
    ConectaOrden("MenuUtilidadesImprimirDecreto", [this] {
        if (!CompruebaCampaña())
            return;
        m_.CuadernoConTituloDecreto = -1;
        ImprimeCuadernoCampo(this, m_);
    });
    ConectaOrden("MenuUtilidadesImprimirCondicionalidad", [this] {
        if (!CompruebaCampaña())
            return;
        m_.CuadernoConCondicionalidad = -1;
        ImprimeCuadernoCampo(this, m_);
    });
}

// "Gastos-ingresos" and its menu entry: the book of the holding, with the
// invoices its entries may mirror read first; "Resumen de gastos e ingresos":
// the current campaign's summary.
void FormGesGeneral::ConectaLibro()
{
    auto abreLibro = [this] {
        if (!CompruebaCampaña())
            return;
        LeeFicheroFacturasCompra(m_);
        LeeFicheroFacturasVenta(m_);
        labelNovedades_->clear();
        AbreGastosIngresos(m_, this);
    };
    ConectaOrden("MenuIrGastosIngresos", abreLibro);
    ConectaOrden("MenuResumen", [this] { AbreResumen(m_, this); });
    ConectaOrden("BotonGI", abreLibro);
}

// "Maestros" on the categories, or on the list of a side button.
void FormGesGeneral::ConectaMaestros()
{
    auto maestros = [this](int seccion) { AbreHub(QStringLiteral("FormGesDestinatarios"), seccion); };
    ConectaOrden("MenuAyudaFormulados", [this] { AbreFormulados(m_, this); });
    ConectaOrden("MenuIrMaestros", [maestros] { maestros(7); });
    auto* boton = findChild<QPushButton*>(QStringLiteral("BotonMaestros"));
    ConectaOrden("BotonMaestros", [this, boton, maestros] {
        PintaBandaSuperior(boton);
        maestros(7);
    });
    const struct {
        const char* boton;
        int seccion;
    } laterales[] = {{"BotonCategorias", 7}, {"BotonSubcategorias", 8}, {"BotonDestinatarios", 9},
                     {"BotonFitosanitarios", 10}, {"BotonFertilizantes", 11}};
    for (const auto& l : laterales) {
        const int seccion = l.seccion;
        ConectaOrden(l.boton, [maestros, seccion] { maestros(seccion); });
    }
}

// "Gestión de cultivos": the crop plan of the current campaign, with no
// caller number of its own.
void FormGesGeneral::GestionCultivos()
{
    if (!CompruebaCampaña())
        return;
    AbreCultivosCampaña(m_, 0, this);
}

void FormGesGeneral::ComandoExplotaciones()
{
    AbreHub(QStringLiteral("FormGesExplotacion"), 1);
}

// The hub opens on the holdings with the hint where the open button is.
void FormGesGeneral::AbrirExplotacion()
{
    m_.Seccion = 1;
    auto* hub = qobject_cast<VentanaHub*>(Ventanas::Busca(QStringLiteral("FormGesExplotacion")));
    if (!hub)
        hub = qobject_cast<VentanaHub*>(CreaHub(QStringLiteral("FormGesExplotacion")));
    if (hub)
        hub->LabelInformacion()->setText(
            QStringLiteral("Seleccione la explotación y haz clic en el botón Abrir, situado abajo a la derecha"));
    ComandoExplotaciones();
}

bool FormGesGeneral::CompruebaCampaña(const QString& sinCampaña, bool abreExplotaciones)
{
    if (m_.ExplotacionActual == 0 || m_.ExplotacionActual > m_.NumExplotaciones()) {
        Dialogo::Aviso(this, QStringLiteral("No se ha entrado aún ninguna explotación. Ir al apartado *Explotaciones* "
                                            "y entrar los datos de la primera explotación"));
        if (abreExplotaciones)
            ComandoExplotaciones();
        return false;
    }
    if (m_.Campañas.Num(m_.ExplotacionActual) == 0) {
        Dialogo::Aviso(this, sinCampaña);
        AñadeCampaña();
        return false;
    }
    return true;
}

void FormGesGeneral::AbreTexto(int modo)
{
    m_.ModoEditorTexto = quint8(modo);
    AbreFormRich(m_, this, false);
}

void FormGesGeneral::AbreNotasTxt()
{
    const QString ruta = m_.RutaPrograma + QStringLiteral("Notas.txt");
    if (!QFile::exists(ruta)) {
        // The desktop's editor needs a file to open.
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
    }
    AbreDocumentoSeguro(this, ruta);
}

// The adviser's contract is a document the user keeps in the program
// folder: opened as every document is, with no network needed.
void FormGesGeneral::AbreContratoAsesor()
{
    const QString fichero = QStringLiteral("Contrato asesor.rtf");
    const QString ruta = m_.RutaPrograma + fichero;
    if (!QFileInfo::exists(ruta)) {
        Dialogo::Aviso(this, QStringLiteral("No se encuentra el fichero ") + fichero
                                 + QStringLiteral(" en la carpeta del programa"));
        return;
    }
    AbreDocumentoSeguro(this, ruta);
}

void FormGesGeneral::AbreCalculadora()
{
    const QString ruta = RutaCalculadoraSistema();
    if (!ruta.isEmpty())
        EjecutaPrograma(ruta);
}

void FormGesGeneral::EligeCampaña(int indice)
{
    const int h = m_.ExplotacionActual;
    if (indice > 0 && h > 0 && m_.Campañas.Num(h) > 1) {
        text1_->setText(QStringLiteral("Cambiando de campaña"));
        Sesion::AbreCampaña(m_, indice);
        ActivateGrafico();
        MuestraExplotacionSeleccionada();
    } else {
        m_.CampañaActual = indice;
    }
    if (indice > 0 && h > 0 && m_.Parcelas.Num() == 0)
        Sesion::IniciaCampañaDesdePlantilla(m_);
}

void FormGesGeneral::AñadeCampaña()
{
    const int h = m_.ExplotacionActual;
    // The holdings list makes holding 1 current before there is any: a
    // campaign of a holding that does not exist could not be written.
    if (h <= 0 || h > m_.NumExplotaciones()) {
        Dialogo::Aviso(this, QStringLiteral("Debe entrar primero una explotación - Ir a Explotaciones - Nueva explotación"));
        ComandoExplotaciones();
        return;
    }
    // Holdings beyond the 100th have no campaign list: nothing is grown.
    if (h > ListaCampañas::MaxExplotaciones) {
        Dialogo::Aviso(this, QStringLiteral("Número de explotaciones excesivas. Consulte al distribuidor del programa"));
        return;
    }
    if (m_.Campañas.Num(h) >= ListaCampañas::MaxCampañas) {
        Dialogo::Aviso(this, QStringLiteral("Número de campañas excesivas. Consulte al distribuidor del programa"));
        return;
    }
    m_.EdicionCampaña.Nuevo = -1;
    ++m_.Campañas.NumCampañas[size_t(h)];
    FormCampaña dialogo(m_, this);
    dialogo.exec();
}

void FormGesGeneral::ModificaCampaña()
{
    const int h = m_.ExplotacionActual;
    if (m_.Campañas.Num(h) <= 0) {
        Dialogo::Aviso(this, QStringLiteral("Debe entrar una campaña primero"));
        return;
    }
    m_.EdicionCampaña.Editando = -1;
    FormCampaña dialogo(m_, this);
    dialogo.exec();
}

void FormGesGeneral::EliminaCampaña()
{
    const int h = m_.ExplotacionActual;
    const int n = m_.Campañas.Num(h);
    if (m_.CampañaActual <= 0 || m_.CampañaActual > n || h <= 0)
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de esta campaña ")))
        return;
    Sesion::EliminaCampaña(m_);
    RellenaComboCampañas();
    if (m_.CampañaActual > 0)
        ActivateGrafico();
}
