#include "shell/form_ges_general.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "costs/costs.h"
#include "notebook/notebook.h"
#include "platform/capa_fluida.h"
#include "platform/dialogos.h"
#include "platform/icono_tema.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "platform/presentacion.h"
#include "reports/reports.h"
#include "ventanas/controles.h"
#include "shell/form_accesos.h"
#include "shell/form_acerca.h"
#include "shell/form_calculadora.h"
#include "shell/form_calendario.h"
#include "shell/form_ges_contenido.h"
#include "shell/form_ges_usuarios.h"
#include "shell/iconos_principal.h"
#include "shell/portada_inicio.h"
#include "ventanas/form_drive.h"
#include "ventanas/ventanas.h"
#include "work/work.h"

#include <QApplication>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLadoBotonLateral = PixelesDeTwips(600);
constexpr int kLadoIconoLateral = kLadoBotonLateral - 4;
constexpr int kAnchoPanelLateral = PixelesDeTwips(2060 + 100);

constexpr int kLadoClaveBarra = 24;

struct ClaveBarra {
    const char* clave;
    const char* ayuda;
    const char* menu;   // the menu entry it acts as
};

const ClaveBarra kClavesBarra[] = {
    {"Contraseña", "Control de usuarios", "MenuControlUsuarios"},
    {"Imprimir", "Imprimir cuaderno de campo RD 1311/2012", "MenuUtilidadesImprimirDecreto"},
    {"Abrir", "", "MenuAbrirExplotacion"},
    {"Accesos", "Accesos de usuarios", "MenuAccesos"},
    {"Respaldo", "Copia de seguridad", "MenuCopiaSeguridad"},
    {"Notas", "Bloc de notas", "MenuUtilidadesBloc"},
    {"Informes", "Resumen", "MenuResumen"},
    {"Calculadora", "Calculadora", "MenuCalculadoraWindows"},
    {"Internet", "Página web", "MenuWebPrograma"},
    {"Ayuda", "Ayuda", "MenuAyudaManual"},
    {"Orden", "Orden de tratamiento", "MenuOpcionesOrdenTratamiento"},
    {"Nuevo", "Nueva campaña", "MenuArchivoNuevaCampaña"},
    {"Modificar", "Modificar campaña", "MenuArchivoModificarCampaña"},
    {"Eliminar", "Eliminar campaña", "MenuArchivoEliminarCampaña"},
    {"Salir", "Salir de la aplicación", "MenuSalir"},
};

struct BotonLateral {
    const char* nombre;
    const char* siglas;
    const char* ayuda;
};

const BotonLateral kCampo[] = {
    {"BotonLabores", "La", "Labores"},           {"BotonTratamientos", "Tr", "Tratamientos"},
    {"BotonAnalisis", "An", "Análisis"},         {"BotonAbonado", "Ab", "Abonado"},
    {"BotonRiego", "Ri", "Riego"},               {"BotonCosecha", "Co", "Cosecha"},
    {"BotonRevision", "Re", "Revisión de maquinaria"}, {"BotonPartes", "Pa", "Partes de trabajo"},
};
const BotonLateral kExplotacion[] = {
    {"BotonExplotaciones", "Ex", "Explotaciones"},   {"BotonParcelas", "Pc", "Parcelas"},
    {"BotonGruposParcelas", "Fi", "Fincas"},         {"BotonDecreto", "RD", "Asesores y aplicadores"},
    {"BotonMaquinaria", "Mq", "Maquinaria"},         {"BotonPersonal", "Pe", "Personal"},
    {"BotonAlmacen", "Al", "Almacén"},
};
const BotonLateral kMaestros[] = {
    {"BotonCategorias", "Ca", "Categorías"},        {"BotonSubcategorias", "Sc", "Subcategorías"},
    {"BotonDestinatarios", "De", "Destinatarios"},  {"BotonFitosanitarios", "Fs", "Fitosanitarios"},
    {"BotonFertilizantes", "Fe", "Fertilizantes"},  {"BotonCultivos1", "Cu", "Cultivos"},
};

} // namespace

void FormGesGeneral::AnticipaIconos()
{
    QList<IconoAnticipado> iconos;
    for (const ClaveBarra& b : kClavesBarra)
        iconos.append({IconoClaveBarra(QString::fromUtf8(b.clave)), kLadoClaveBarra});
    const auto laterales = [&iconos](const auto& grupo) {
        for (const BotonLateral& b : grupo)
            iconos.append({IconoBotonLateral(QString::fromUtf8(b.nombre)), kLadoIconoLateral});
    };
    laterales(kCampo);
    laterales(kExplotacion);
    laterales(kMaestros);
    ::AnticipaIconos(iconos);
}

FormGesGeneral::FormGesGeneral(Modelo& m, QWidget* padre) : QMainWindow(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesGeneral"));
    setWindowTitle(QStringLiteral("Gestión explotaciones agrícolas"));
    // Other folders refresh its labels through the shell's face.
    Ventanas::Registra(this);

    CreaMenus();
    CreaBarraBotones();

    auto* centro = new QWidget(this);
    auto* capa = new QVBoxLayout(centro);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(CreaBandaSuperior(centro));

    auto* cuerpo = new QHBoxLayout;
    auto* area = new QWidget(centro);
    area->setObjectName(QStringLiteral("AreaPortada"));
    CreaPantallaInicio(area);
    areaPortada_ = area;
    cuerpo->addWidget(area, 1);
    panelLateral_ = new QWidget(centro);
    panelLateral_->setObjectName(QStringLiteral("PanelLateral"));
    panelLateral_->setFixedWidth(kAnchoPanelLateral);
    panelLateral_->setMinimumHeight(PixelesDeTwips(5220) + kLadoBotonLateral);
    CreaBotonesLaterales(panelLateral_);
    cuerpo->addWidget(panelLateral_);
    capa->addLayout(cuerpo, 1);
    setCentralWidget(centro);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(5000);
    connect(timer1_, &QTimer::timeout, this, &FormGesGeneral::TickTimer1);

    colorCaraBoton_ = palette().color(QPalette::Button);
    colorResalteBoton_ = palette().color(QPalette::Highlight);
    centro->installEventFilter(this);
    area->installEventFilter(this);
    area->setMouseTracking(true);
    centro->setMouseTracking(true);

    resize(PixelesDeTwips(12600), PixelesDeTwips(9240));
    ConectaHubs();
}

void FormGesGeneral::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (centrada_)
        return;
    // Centred once, when the layout has given the window its real size.
    centrada_ = true;
    // Wide enough for the band on one row when the screen allows it;
    // otherwise the band wraps.
    resize(size().expandedTo(sizeHint()));
    if (const QScreen* pantalla = screen()) {
        const QRect r = pantalla->availableGeometry();
        const QSize marco = frameGeometry().size() - size();
        resize(size().boundedTo(r.size() - marco).expandedTo(minimumSizeHint()));
        move(r.x() + qMax(0, (r.width() - width()) / 2), r.y() + qMax(0, (r.height() - height()) / 2));
    }
}

QAction* FormGesGeneral::Entrada(QMenu* menu, const QString& texto, const char* nombre,
                                 std::function<void()> accion)
{
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromUtf8(nombre));
    if (accion)
        connect(a, &QAction::triggered, this, std::move(accion));
    else
        a->setEnabled(false);
    return a;
}

void FormGesGeneral::CreaMenus()
{
    CreaMenuArchivo();
    CreaMenuOpciones();
    CreaMenuUtilidades();
    CreaMenuListados();
    CreaMenuAyuda();
}

// The holding, the backup, the users, the campaigns, the contents and Salir.
void FormGesGeneral::CreaMenuArchivo()
{
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("Archivo"));
    Entrada(archivo, QStringLiteral("Abrir explotación"), "MenuAbrirExplotacion", nullptr);
    Entrada(archivo, QStringLiteral("Copia de seguridad"), "MenuCopiaSeguridad",
            [this] { AbreCopiaSeguridad(m_, copiaSeguridad_, labelNovedades_, this); });
    QMenu* usuarios = archivo->addMenu(QStringLiteral("Usuarios"));
    Entrada(usuarios, QStringLiteral("Control de usuarios"), "MenuControlUsuarios", [this] {
        FormGesUsuarios ventana(m_, this);
        ventana.exec();
    });
    Entrada(usuarios, QStringLiteral("Accesos al programa"), "MenuAccesos", [this] {
        FormAccesos ventana(m_, this);
        ventana.exec();
    });
    QMenu* campaña = archivo->addMenu(QStringLiteral("Campaña"));
    Entrada(campaña, QStringLiteral("Nueva campaña"), "MenuArchivoNuevaCampaña", [this] { AñadeCampaña(); });
    Entrada(campaña, QStringLiteral("Modificar campaña"), "MenuArchivoModificarCampaña", [this] { ModificaCampaña(); });
    Entrada(campaña, QStringLiteral("Eliminar campaña"), "MenuArchivoEliminarCampaña", [this] { EliminaCampaña(); });
    Entrada(archivo, QStringLiteral("Contenido"), "MenuContenido", [this] { FormGesContenido::Muestra(m_, this); });
    Entrada(archivo, QStringLiteral("Salir"), "MenuSalir", [this] { Salir(); });
}

// The tax and currency, the side buttons shown, the cover picture, the ways
// into each part of the program and the work reports' lists.
void FormGesGeneral::CreaMenuOpciones()
{
    QMenu* opciones = menuBar()->addMenu(QStringLiteral("Opciones"));
    Entrada(opciones, QStringLiteral("Nombre del impuesto"), "MenuNombreImpuesto", [this] { OpcionNombreImpuesto(); });
    Entrada(opciones, QStringLiteral("Tipo de Iva o Igic en compras"), "MenuIvaCompras", [this] { OpcionTipoIva(true); });
    Entrada(opciones, QStringLiteral("Tipo Iva o Igic en ventas"), "MenuIvaVentas", [this] { OpcionTipoIva(false); });
    Entrada(opciones, QStringLiteral("Moneda"), "MenuMoneda", [this] { OpcionMoneda(); });
    QMenu* ver = opciones->addMenu(QStringLiteral("Ver botones de menús"));
    const struct {
        const char* texto;
        const char* nombre;
        GrupoLateral grupo;
    } grupos[] = {{"Explotaciones", "Explotaciones", GrupoLateral::Explotacion},
                  {"Maestros", "Maestros", GrupoLateral::Maestros},
                  {"Cuadernos campo", "Campo", GrupoLateral::Campo}};
    for (const auto& g : grupos) {
        QMenu* sub = ver->addMenu(QString::fromUtf8(g.texto));
        const GrupoLateral grupo = g.grupo;
        const QByteArray base = QByteArray("MenuBotones") + g.nombre;
        Entrada(sub, QStringLiteral("Visible"), QByteArray(base + "Visible").constData(),
                [this, grupo] { GrupoVisible(grupo, true); });
        Entrada(sub, QStringLiteral("Invisible"), QByteArray(base + "Invisible").constData(),
                [this, grupo] { GrupoVisible(grupo, false); });
    }
    QMenu* imagen = opciones->addMenu(QStringLiteral("Imagen portada"));
    Entrada(imagen, QStringLiteral("Insertar imagen"), "MenuInsertarImagen", [this] { OpcionInsertarImagen(); });
    Entrada(imagen, QStringLiteral("Quitar imagen"), "MenuQuitarImagen", [this] { OpcionQuitarImagen(); });
    Entrada(opciones, QStringLiteral("Ir a Explotaciones"), "MenuIrExplotaciones", nullptr);
    Entrada(opciones, QStringLiteral("Ir a Maestros"), "MenuIrMaestros", nullptr);
    Entrada(opciones, QStringLiteral("Ir a Gastos/ingresos"), "MenuIrGastosIngresos", nullptr);
    Entrada(opciones, QStringLiteral("Ir a Cuadernos de Campo"), "MenuIrCuadernos", nullptr);
    Entrada(opciones, QStringLiteral("Ir a Condicionalidad"), "MenuIrCondicionalidad", nullptr);
    Entrada(opciones, QStringLiteral("Ir a Producción integrada"), "MenuIrProduccionIntegrada", nullptr);
    Entrada(opciones, QStringLiteral("Ordenes de tratamiento"), "MenuOpcionesOrdenTratamiento", nullptr);
    Entrada(opciones, QStringLiteral("Gestión de cultivos"), "MenuGestionCultivos", nullptr);
    Entrada(opciones, QStringLiteral("Amortización de equipos e instalaciones"), "MenuOpcionesGestionInversiones",
            [this] { AbreInversiones(m_, this); });
    QMenu* partes = opciones->addMenu(QStringLiteral("Partes de trabajo"));
    Entrada(partes, QStringLiteral("Grupos de trabajo"), "MenuGruposTrabajo",
            [this] { AbreGruposOperaciones(m_, this); });
    Entrada(partes, QStringLiteral("Operaciones de trabajo"), "MenuOperacionesTrabajo",
            [this] { AbreOperacionesTrabajo(m_, this); });
    Entrada(partes, QStringLiteral("Imprimir partes de trabajo"), "MenuImprimirPartes", [this] {
        m_.ModoListado = 1;
        AbreImprimirPartes(this, m_);
    });
}

// The notepads, the calendar and calculators, the costs and the weekly
// programmes.
void FormGesGeneral::CreaMenuUtilidades()
{
    QMenu* utilidades = menuBar()->addMenu(QStringLiteral("Utilidades"));
    Entrada(utilidades, QStringLiteral("Bloc de notas"), "MenuUtilidadesBloc", [this] { AbreTexto(0); });
    Entrada(utilidades, QStringLiteral("Bloc de notas windows"), "MenuBlocNotasWindows", [this] { AbreNotasTxt(); });
    Entrada(utilidades, QStringLiteral("Calendario"), "MenuCalendario", [this] { FormCalendario::Muestra(this); });
    QAction* calc = Entrada(utilidades, QStringLiteral("Calcularora windows"), "MenuCalculadoraWindows",
                            [this] { AbreCalculadora(); });
    calc->setEnabled(!RutaCalculadoraSistema().isEmpty());
    Entrada(utilidades, QStringLiteral("Calculadora"), "MenuCalculadora", [this] { FormCalculadora::Muestra(this); });
    Entrada(utilidades, QStringLiteral("Contrato de asesoramiento"), "MenuContratoAsesoramiento",
            [this] { AbreContratoAsesor(); });
    Entrada(utilidades, QStringLiteral("Costes de tratamientos y abonado"), "MenuCostesTratamientos",
            [this] { AbreInformeCostes(m_, InformeCostes::Tratamientos, this); });
    Entrada(utilidades, QStringLiteral("Costes de riegos y labores"), "MenuCostesRiegos",
            [this] { AbreInformeCostes(m_, InformeCostes::Riegos, this); });
    Entrada(utilidades, QStringLiteral("Costes de analíticas y Mo por cosechas"), "MenuCostesCosechas",
            [this] { AbreInformeCostes(m_, InformeCostes::Cosechas, this); });
    Entrada(utilidades, QStringLiteral("Gastos totales por cultivos"), "MenuGastosCultivos",
            [this] { AbreGastosCultivos(m_, this); });
    Entrada(utilidades, QStringLiteral("Ingresos por cosechas"), "MenuIngresosCosechas",
            [this] { AbreInformeCostes(m_, InformeCostes::IngresoCosechas, this); });
    Entrada(utilidades, QStringLiteral("Resumen de gastos e ingresos"), "MenuResumen", nullptr);
    // The weekly programmes open on the campaign's last plot.
    const auto programa = [this](auto abre) {
        if (!CompruebaCampaña())
            return;
        if (m_.Parcelas.Num() <= 0) {
            Dialogo::Aviso(this, QStringLiteral("Debe entrar los datos de la primera parcela"));
            return;
        }
        abre(m_, false, m_.Parcelas.Num(), this);
    };
    Entrada(utilidades, QStringLiteral("Programación de riegos"), "MenuUtilidadesRiegos",
            [programa] { programa(AbreProgramacionRiegos); });
    Entrada(utilidades, QStringLiteral("Programación de abonado"), "MenuUtilidadesAbonado",
            [programa] { programa(AbreProgramacionAbonado); });
}

void FormGesGeneral::CreaMenuListados()
{
    QMenu* listados = menuBar()->addMenu(QStringLiteral("Listados"));
    Entrada(listados, QStringLiteral("Listado del historial"), "MenuHistorialCultivos", [this] { AbreHistorial(m_, this); });
    Entrada(listados, QStringLiteral("Cuaderno en word"), "MenuListadoCampo", [this] {
        m_.ModoEditorTexto = 5;
        AbreListadoCampo(m_, this);
    });
    QMenu* imprimir = listados->addMenu(QStringLiteral("Imprimir"));
    Entrada(imprimir, QStringLiteral("Cuaderno campo + condicionalidad"), "MenuUtilidadesImprimirCondicionalidad", nullptr);
    Entrada(imprimir, QStringLiteral("Cuaderno campo RD 1311/2012"), "MenuUtilidadesImprimirDecreto", nullptr);
}

void FormGesGeneral::CreaMenuAyuda()
{
    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
    Entrada(ayuda, QStringLiteral("Manual básico"), "MenuAyudaManual", [this] { AbreTexto(1); });
    Entrada(ayuda, QStringLiteral("Web programa"), "MenuWebPrograma", nullptr);
    Entrada(ayuda, QStringLiteral("Formulados según plaga y cultivo"), "MenuAyudaFormulados", nullptr);
    Entrada(ayuda, QStringLiteral("Comprobar actualizaciones"), "MenuComprobarActualizaciones",
            [this] { ComprobarActualizaciones(); });
    Entrada(ayuda, QStringLiteral("Actualizar ahora"), "MenuActualizarAhora", [this] { ActualizarAhora(); });
    Entrada(ayuda, QStringLiteral("Información sobre impresoras virtuales"), "MenuImpresorasVirtuales", nullptr);
    Entrada(ayuda, QStringLiteral("Acerca de.."), "MenuAcercaDe", [this] { FormAcerca::Muestra(m_, this); });
}

void FormGesGeneral::CreaBarraBotones()
{
    QToolBar* barra = addToolBar(QStringLiteral("BarraBotones"));
    barra->setObjectName(QStringLiteral("BarraBotones"));
    barra->setMovable(false);
    const QColor color(70, 130, 90);
    for (const ClaveBarra& b : kClavesBarra) {
        QAction* menu = findChild<QAction*>(QString::fromUtf8(b.menu));
        const QString clave = QString::fromUtf8(b.clave);
        QAction* a = barra->addAction(IconoTema(IconoClaveBarra(clave), clave.left(2), color, kLadoClaveBarra), clave);
        a->setObjectName(QStringLiteral("BarraBotones") + clave);
        a->setData(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        // The key acts as its menu entry and is available when that entry
        // is, also when the entry is enabled or disabled later.
        a->setEnabled(menu && menu->isEnabled());
        if (menu) {
            connect(a, &QAction::triggered, menu, &QAction::trigger);
            connect(menu, &QAction::changed, a, [a, menu] { a->setEnabled(menu->isEnabled()); });
        }
    }
}

QWidget* FormGesGeneral::CreaBandaSuperior(QWidget* centro)
{
    auto* banda = new QWidget(centro);
    banda->setObjectName(QStringLiteral("boton"));
    // On a narrow screen the band wraps onto a second row, as a cool bar's
    // bands do, so that every button and the campaign list stay in reach.
    auto* capa = new CapaFluida(banda, 4);
    capa->setContentsMargins(4, 2, 4, 2);
    const struct {
        const char* nombre;
        const char* texto;
    } botones[] = {
        {"BotonInicio", "Explotaciones"},        {"BotonMaestros", "Maestros"},
        {"BotonGI", "Gastos-ingresos"},          {"BotonCuaderno", "Cuadernos básicos"},
        {"BotonCondicionalidad", "Condicionalidad"}, {"BotonPI", "Producción integrada"},
    };
    for (const auto& b : botones) {
        auto* p = new QPushButton(QString::fromUtf8(b.texto), banda);
        p->setObjectName(QString::fromUtf8(b.nombre));
        p->setFlat(true);
        p->setAutoFillBackground(true);
        p->setEnabled(false);
        p->installEventFilter(this);
        capa->addWidget(p);
        banda_ << p;
    }
    text1_ = new QLineEdit(banda);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setMinimumWidth(PixelesDeTwips(1800));
    capa->addWidget(text1_);
    // The holding's name shows whole: the box is as wide as its text, up to
    // half the screen (from its start, as every box). Once the window is
    // up it keeps its width (the hubs open as wide as it): the box takes only
    // the room it has, and the whole name is its tooltip.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& texto) {
        const int ancho = text1_->fontMetrics().horizontalAdvance(texto) + 24;
        const QScreen* pantalla = screen();
        int tope = pantalla ? pantalla->availableGeometry().width() / 2 : ancho;
        if (isVisible())
            tope = qMin(tope, qMax(text1_->width(), PixelesDeTwips(1800)));
        text1_->setMinimumWidth(qMax(PixelesDeTwips(1800), qMin(ancho, tope)));
        text1_->setToolTip(texto);
    });

    auto* cultivos = new QPushButton(QStringLiteral("Gestión de cultivos"), banda);
    cultivos->setObjectName(QStringLiteral("BotonCultivos"));
    cultivos->setFlat(true);
    cultivos->setAutoFillBackground(true);
    cultivos->setEnabled(false);
    cultivos->installEventFilter(this);
    capa->addWidget(cultivos);
    banda_ << cultivos;

    comboCampaña_ = new QComboBox(banda);
    comboCampaña_->setObjectName(QStringLiteral("ComboCampaña"));
    comboCampaña_->setPlaceholderText(QStringLiteral("Seleccionar campaña"));
    comboCampaña_->setToolTip(QStringLiteral("Creación y selección de campaña"));
    // Wide enough for its prompt, "Seleccionar campaña", whole.
    comboCampaña_->setMinimumWidth(
        qMax(PixelesDeTwips(1800), AnchoComboPara(*comboCampaña_, comboCampaña_->placeholderText())));
    connect(comboCampaña_, &QComboBox::activated, this, [this](int i) { EligeCampaña(i + 1); });
    capa->addWidget(comboCampaña_);
    return banda;
}

void FormGesGeneral::CreaBotonesLaterales(QWidget* panel)
{
    auto crea = [&](const BotonLateral* lista, int n, QList<QToolButton*>& grupo, const QColor& color) {
        for (int k = 0; k < n; ++k) {
            auto* b = new QToolButton(panel);
            b->setObjectName(QString::fromUtf8(lista[k].nombre));
            b->setToolTip(QString::fromUtf8(lista[k].ayuda));
            b->setIcon(IconoTema(IconoBotonLateral(b->objectName()), QString::fromUtf8(lista[k].siglas), color,
                                 kLadoIconoLateral));
            b->setIconSize(QSize(kLadoIconoLateral, kLadoIconoLateral));
            b->setFixedSize(kLadoBotonLateral, kLadoBotonLateral);
            b->move(0, PixelesDeTwips(600 * k));
            b->setEnabled(false);
            grupo << b;
        }
    };
    crea(kCampo, int(std::size(kCampo)), grupoCampo_, QColor(120, 180, 90));
    crea(kExplotacion, int(std::size(kExplotacion)), grupoExplotacion_, QColor(200, 170, 90));
    crea(kMaestros, int(std::size(kMaestros)), grupoMaestros_, QColor(110, 150, 200));
}

void FormGesGeneral::CreaPantallaInicio(QWidget* area)
{
    auto* capa = new QGridLayout(area);
    portada_ = new PortadaInicio(area);
    capa->addWidget(portada_, 0, 0, 3, 1);
    const struct {
        const char* nombre;
        QString texto;
        int puntos;
    } textos[] = {
        {"Label1", QStringLiteral("Labrantis"), 36},
        {"Label2", QString(), 14},
        {"Label3", QStringLiteral("Gestión de explotaciones agrícolas"), 18},
        {"Label7", QStringLiteral("Cuadernos de campo"), 12},
        {"Label8", QStringLiteral("Trazabilidad"), 12},
        {"Label10", QStringLiteral("RD 1311/2012"), 12},
        {"Label11", QStringLiteral("Ayudas a la Pac"), 12},
        {"Label12", QStringLiteral("Gestión integrada de plagas"), 12},
    };
    for (const auto& t : textos)
        textosInicio_ << portada_->AñadeTexto(t.nombre, t.texto, t.puntos);

    auto* novedades = new QHBoxLayout;
    label9_ = new QLabel(QStringLiteral("Novedades:"), area);
    label9_->setObjectName(QStringLiteral("Label9"));
    labelNovedades_ = new QLabel(area);
    labelNovedades_->setObjectName(QStringLiteral("LabelNovedades"));
    labelNovedades_->setWordWrap(true);
    labelNovedades_->installEventFilter(this);
    novedades->addWidget(label9_);
    novedades->addWidget(labelNovedades_, 1);
    capa->addLayout(novedades, 3, 0);
}

void FormGesGeneral::PintaBandaSuperior(QPushButton* resaltado)
{
    for (QPushButton* b : banda_) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, b == resaltado ? colorResalteBoton_ : colorCaraBoton_);
        b->setPalette(p);
    }
}

bool FormGesGeneral::eventFilter(QObject* objeto, QEvent* e)
{
    if (msChart1_ && (objeto == msChart1_ || objeto == msChart1_->viewport()) && EventoGrafico(e))
        return true;
    if (e->type() == QEvent::Enter) {
        if (auto* b = qobject_cast<QPushButton*>(objeto); b && banda_.contains(b))
            PintaBandaSuperior(b);
    } else if (e->type() == QEvent::MouseMove && !qobject_cast<QPushButton*>(objeto)) {
        // Over the free area, "Explotaciones" and "Maestros" lose their colour.
        for (QPushButton* b : banda_.mid(0, 2)) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, colorCaraBoton_);
            b->setPalette(p);
        }
    } else if (e->type() == QEvent::MouseButtonDblClick && objeto == labelNovedades_) {
        labelNovedades_->hide();
        label9_->hide();
    }
    return QMainWindow::eventFilter(objeto, e);
}

bool FormGesGeneral::GrupoMostrado(GrupoLateral g) const
{
    const QList<QToolButton*>& grupo =
        g == GrupoLateral::Campo ? grupoCampo_ : g == GrupoLateral::Explotacion ? grupoExplotacion_ : grupoMaestros_;
    return !grupo.isEmpty() && !grupo.first()->isHidden();
}

void FormGesGeneral::GrupoVisible(GrupoLateral g, bool visible)
{
    QList<QToolButton*>& grupo =
        g == GrupoLateral::Campo ? grupoCampo_ : g == GrupoLateral::Explotacion ? grupoExplotacion_ : grupoMaestros_;
    for (QToolButton* b : grupo)
        b->setHidden(!visible);
    ColocaBotonesLaterales();
}

int FormGesGeneral::ColumnaGrupo(GrupoLateral g) const
{
    // The shown groups take the columns from the right edge in the order
    // field notebook, holding, masters.
    static const int kColumnasGeneral[] = {790, 1430, 2060};
    int columna = 0;
    for (GrupoLateral k : {GrupoLateral::Campo, GrupoLateral::Explotacion, GrupoLateral::Maestros}) {
        if (!GrupoMostrado(k))
            continue;
        if (k == g)
            return kColumnasGeneral[columna];
        ++columna;
    }
    return 0;
}

void FormGesGeneral::ColocaBotonesLaterales()
{
    const int ancho = panelLateral_->width();
    for (auto [g, grupo] : {std::pair{GrupoLateral::Campo, &grupoCampo_}, std::pair{GrupoLateral::Explotacion, &grupoExplotacion_},
                            std::pair{GrupoLateral::Maestros, &grupoMaestros_}}) {
        const int columna = ColumnaGrupo(g);
        if (columna == 0)
            continue;   // a hidden group keeps its place
        for (QToolButton* b : *grupo)
            b->move(ancho - PixelesDeTwips(columna) + PixelesDeTwips(100), b->y());
    }
}

QWidget* FormGesGeneral::Grafico() const { return msChart1_; }

void FormGesGeneral::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && textosInicioQuitados_
        && m_.ExplotacionActual > 0 && m_.CampañaActual > 0)
        ActivateGrafico();
}

void FormGesGeneral::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    ColocaBotonesLaterales();
}
