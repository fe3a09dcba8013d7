#include "printing/frm_prt_dlg.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "platform/solo_lectura.h"
#include "printing/ayudas_impresion.h"
#include "printing/claves_impresion.h"
#include "printing/periodo_impresion.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

const QString frmPrtDlg::kEntradaPdf = QStringLiteral("Fichero PDF");

namespace {

const QString kTituloError = QStringLiteral(" ¡Error!");
const QString kSoloNumeros = QStringLiteral("Solo se aceptan números");
const QString kCopiasIncorrectas = QStringLiteral("Número de copias incorrecto");
const QString kFechasInvertidas = QStringLiteral("La fecha inicial es posterior a la final");
// The state of the printer chosen, in the program's language: the one that
// was in use when the dialog opened, or another.
const QString kImpresoraPredeterminada = QStringLiteral("Impresora predeterminada; preparada");
const QString kImpresoraLista = QStringLiteral("Preparada");

// The paper sizes offered, in list order. The folio of the list is the
// 8½ × 13 in sheet (216 × 330 mm); Qt's "Folio" is 210 mm wide, its
// 8½ × 13 in sheet is the German fan-fold legal.
struct Papel {
    const char* texto;
    QPageSize::PageSizeId id;
};
const Papel kPapeles[] = {
    {"A3 (297 x 420)", QPageSize::A3},
    {"A4 (210 x 297)", QPageSize::A4},
    {"A5 (149 x 210)", QPageSize::A5},
    {"Carta (216 x 279)", QPageSize::Letter},
    {"Ejecutivo (190 x 254)", QPageSize::Executive},
    {"Folio (216 x 330)", QPageSize::FanFoldGermanLegal},
};
constexpr int kIndiceA4 = 1;

// The columns the book listing can print, in its standard order.
const QStringList& CamposApunte()
{
    static const QStringList campos = {
        QStringLiteral("Categoría"),     QStringLiteral("Subcategoría"), QStringLiteral("Finca afectada"),
        QStringLiteral("Cultivo"),       QStringLiteral("Destinatario"), QStringLiteral("Cuenta"),
    };
    return campos;
}

std::function<frmPrtDlg::ImpresorasSistema()>& FuenteImpresoras()
{
    static std::function<frmPrtDlg::ImpresorasSistema()> fuente;
    return fuente;
}

frmPrtDlg::FuncionPropiedades& FuncionPropiedadesActual()
{
    static frmPrtDlg::FuncionPropiedades funcion;
    return funcion;
}

QLabel* Etiqueta(QWidget* padre, const QString& texto)
{
    return new QLabel(texto, padre);
}

QPushButton* BotonPlano(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda)
{
    QPushButton* b = BotonIcono(padre, nombre, siglas, ayuda);
    b->setFlat(true);
    return b;
}

} // namespace

void frmPrtDlg::SustituyeImpresoras(std::function<ImpresorasSistema()> lista)
{
    FuenteImpresoras() = std::move(lista);
}

void frmPrtDlg::SustituyePropiedades(FuncionPropiedades propiedades)
{
    FuncionPropiedadesActual() = std::move(propiedades);
}

frmPrtDlg::frmPrtDlg(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("frmPrtDlg"));
    setWindowTitle(QStringLiteral("Diálogo impresión"));
    setModal(true);

    CreaControles();
    Conecta();
    ColocaControles();

    // Nothing is picked yet in this dialog.
    m_.ElegidoImpresion.clear();

    // Every layout but the shortened book listing is drawn for portrait: the
    // dialog opens in portrait whatever the last printout left, and landscape
    // is offered only once the book listing's columns are changed.
    optionHorizontal_->setEnabled(false);
    optionVertical_->setChecked(true);

    const bool apunte = m_.EdicionApunte.Imprimiendo != 0;
    regionApunte_->setVisible(apunte);
    if (apunte) {
        m_.CampoDisponibleImpresion = CamposApunte();
        comboSeleccionCampos_->addItems(m_.CampoDisponibleImpresion);
        comboSeleccionCampos_->setCurrentIndex(-1);
        comboSeleccionCampos_->EstableceTexto(QStringLiteral("Selección de campos"));
        comboFechas_->addItems(NombresPeriodoImpresion());
        comboFechas_->setCurrentIndex(-1);
        comboFechas_->EstableceTexto(QStringLiteral("Selección de fechas"));
        m_.PeriodoImpresion = 0;
        m_.CampoElegidoImpresion = m_.CampoDisponibleImpresion;
        MuestraCampos();
        // The days kept from the last use still count; show them.
        if (m_.FechaDesdeImpresion != 0)
            textFecha1_->setText(TextoFechaCorta(m_.FechaDesdeImpresion));
        if (m_.FechaHastaImpresion != 0)
            textFecha2_->setText(TextoFechaCorta(m_.FechaHastaImpresion));
    }

    LlenaElementos();
    CargaImpresoras();

    // A4 is chosen here only: coming back from the printer's own dialog
    // keeps the paper chosen there.
    comboTamaño_->setCurrentIndex(kIndiceA4);

    // The extra height goes to the picked list when there is one, else it
    // stays above the command buttons.
    static_cast<QGridLayout*>(layout())->setRowStretch(1, regionElementos_->isHidden() ? 0 : 1);
    const int ancho = PixelesDeTwips(apunte ? 9500 : 5600);
    const int alto = PixelesDeTwips(regionElementos_->isHidden() ? 4730 : 5880);
    layout()->activate();
    resize(qMax(ancho, sizeHint().width()), qMax(alto, sizeHint().height()));
}

void frmPrtDlg::CreaControles()
{
    cbxPrinters_ = new QComboBox(this);
    cbxPrinters_->setObjectName(QStringLiteral("cbxPrinters"));
    cbxPrinters_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxPrinters_->setMinimumContentsLength(16);
    lblStatus_ = new QLabel(kImpresoraPredeterminada, this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblPort_ = new QLabel(this);
    lblPort_->setObjectName(QStringLiteral("lblPort"));
    cmdPropert_ = new QPushButton(QStringLiteral("&Propiedades"), this);
    cmdPropert_->setObjectName(QStringLiteral("cmdPropert"));
    cmdPropert_->setAutoDefault(false);

    comboTamaño_ = new QComboBox(this);
    comboTamaño_->setObjectName(QStringLiteral("ComboTamaño"));
    for (const Papel& p : kPapeles) {
        comboTamaño_->addItem(QString::fromUtf8(p.texto));
        papeles_.push_back(p.id);
    }

    optionVertical_ = new QRadioButton(QStringLiteral("&Vertical"), this);
    optionVertical_->setObjectName(QStringLiteral("OptionVertical"));
    optionHorizontal_ = new QRadioButton(QStringLiteral("&Horizontal"), this);
    optionHorizontal_->setObjectName(QStringLiteral("OptionHorizontal"));

    txtCopies_ = new QLineEdit(QStringLiteral("1"), this);
    txtCopies_->setObjectName(QStringLiteral("txtCopies"));
    txtCopies_->installEventFilter(this);
    vScroll1_ = new QScrollBar(Qt::Vertical, this);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // Upside down so that the upper arrow counts up: -9 stands for 9 copies.
    vScroll1_->setRange(-9, -1);
    vScroll1_->setValue(-1);
    vScroll1_->setFixedHeight(txtCopies_->sizeHint().height() + 8);

    comboElementos_ = CreaComboElegir(this, "ComboElementos");
    listListaParcelas_ = new QListWidget(this);
    listListaParcelas_->setObjectName(QStringLiteral("ListListaParcelas"));
    agregarParcela_ = BotonPlano(this, "AgregarParcela", QStringLiteral("+"),
                                 QStringLiteral("Añadir otra vez el último elemento elegido"));
    quitarParcela_ = BotonPlano(this, "QuitarParcela", QStringLiteral("-"),
                                QStringLiteral("Quitar de la lista el elemento señalado"));

    comboSeleccionCampos_ = CreaComboElegir(this, "ComboSeleccionCampos");
    listSeleccionaCampos_ = new QListWidget(this);
    listSeleccionaCampos_->setObjectName(QStringLiteral("ListSeleccionaCampos"));
    campoMas_ = BotonPlano(this, "CampoMas", QStringLiteral("+"), QStringLiteral("Añadir el campo elegido"));
    campoMenos_ = BotonPlano(this, "CampoMenos", QStringLiteral("-"), QStringLiteral("Quitar el campo señalado"));
    buttonSubir_ = BotonPlano(this, "ButtonSubir", QStringLiteral("↑"), QStringLiteral("Subir el campo señalado"));
    buttonBajar_ = BotonPlano(this, "ButtonBajar", QStringLiteral("↓"), QStringLiteral("Bajar el campo señalado"));

    comboFechas_ = CreaComboElegir(this, "ComboFechas");
    textFecha1_ = new QLineEdit(this);
    textFecha1_->setObjectName(QStringLiteral("TextFecha1"));
    textFecha1_->setReadOnly(true);
    textFecha2_ = new QLineEdit(this);
    textFecha2_->setObjectName(QStringLiteral("TextFecha2"));
    textFecha2_->setReadOnly(true);
    botonFecha1_ = BotonPlano(this, "BotonFecha1", QStringLiteral("F"), QStringLiteral("Fecha inicial"));
    botonFecha2_ = BotonPlano(this, "BotonFecha2", QStringLiteral("F"), QStringLiteral("Fecha final"));
    PulsaConCaja(textFecha1_, botonFecha1_);
    PulsaConCaja(textFecha2_, botonFecha2_);
    // The month view opens over the window, below the date box it fills.
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("Calendario"));
    calendario_->hide();

    cmdOk_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdOk_->setObjectName(QStringLiteral("CmdOk"));
    cmdOk_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setAutoDefault(false);
}

void frmPrtDlg::Conecta()
{
    connect(cbxPrinters_, &QComboBox::activated, this, &frmPrtDlg::EligeImpresora);
    connect(cmdPropert_, &QPushButton::clicked, this, &frmPrtDlg::Propiedades);
    connect(optionVertical_, &QRadioButton::toggled, this, [](bool marcada) {
        if (marcada)
            ImpresoraActual().Orientacion = QPageLayout::Portrait;
    });
    connect(optionHorizontal_, &QRadioButton::toggled, this, [](bool marcada) {
        if (marcada)
            ImpresoraActual().Orientacion = QPageLayout::Landscape;
    });
    connect(vScroll1_, &QScrollBar::valueChanged, this,
            [this](int valor) { txtCopies_->setText(QString::number(-valor)); });

    connect(comboElementos_, &ComboElegir::Elegido, this, [this](int indice) { ElementoElegido(indice); });
    connect(agregarParcela_, &QPushButton::clicked, this, &frmPrtDlg::AgregarParcela);
    connect(quitarParcela_, &QPushButton::clicked, this, &frmPrtDlg::QuitarParcela);
    connect(listListaParcelas_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> s = listListaParcelas_->selectedItems();
        if (!s.isEmpty()) {
            elementoPulsado_ = listListaParcelas_->row(s.first()) + 1;
            m_.IndiceElegidoLista = qint16(elementoPulsado_);
        }
    });

    connect(comboSeleccionCampos_, &ComboElegir::Elegido, this, [this](int indice) { CampoElegido(indice); });
    connect(campoMas_, &QPushButton::clicked, this, &frmPrtDlg::CampoMas);
    connect(campoMenos_, &QPushButton::clicked, this, &frmPrtDlg::CampoMenos);
    connect(buttonSubir_, &QPushButton::clicked, this, [this] { MueveCampo(-1); });
    connect(buttonBajar_, &QPushButton::clicked, this, [this] { MueveCampo(1); });
    connect(listSeleccionaCampos_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> s = listSeleccionaCampos_->selectedItems();
        if (!s.isEmpty()) {
            campoPulsado_ = listSeleccionaCampos_->row(s.first()) + 1;
            m_.IndiceElegidoLista = qint16(campoPulsado_);
        }
    });

    connect(comboFechas_, &ComboElegir::Elegido, this,
            [this](int indice) { m_.PeriodoImpresion = qint16(indice + 1); });
    connect(botonFecha1_, &QPushButton::clicked, this, [this] { AbreCalendario(1); });
    connect(botonFecha2_, &QPushButton::clicked, this, [this] { AbreCalendario(2); });
    connect(calendario_, &QCalendarWidget::clicked, this, &frmPrtDlg::FechaElegida);
    connect(calendario_, &QCalendarWidget::activated, this, &frmPrtDlg::FechaElegida);

    connect(cmdOk_, &QPushButton::clicked, this, &frmPrtDlg::Imprimir);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrtDlg::ColocaControles()
{
    QVBoxLayout* regionImpresora = CapaImpresora();
    // The record picker, below the printer region.
    ColocaElementos();
    // The columns and period of the book listing, to the right.
    ColocaApunte();

    auto* capa = new QGridLayout(this);
    capa->addLayout(regionImpresora, 0, 0);
    capa->addWidget(regionElementos_, 1, 0);
    capa->addWidget(regionApunte_, 0, 1, 2, 1);
    capa->setColumnStretch(0, 1);
    capa->setColumnStretch(1, 1);
}

// The printer region, always shown: the printer, the paper, the orientation,
// the copies and the buttons.
QVBoxLayout* frmPrtDlg::CapaImpresora()
{
    auto* marcoImpresora = new QGroupBox(QStringLiteral("Impresora"), this);
    auto* impresora = new QGridLayout(marcoImpresora);
    impresora->addWidget(Etiqueta(this, QStringLiteral("Nombre:")), 0, 0);
    impresora->addWidget(cbxPrinters_, 0, 1);
    impresora->addWidget(cmdPropert_, 0, 2);
    impresora->addWidget(Etiqueta(this, QStringLiteral("Estado:")), 1, 0);
    impresora->addWidget(lblStatus_, 1, 1, 1, 2);
    impresora->addWidget(Etiqueta(this, QStringLiteral("Ubicación:")), 2, 0);
    impresora->addWidget(lblPort_, 2, 1, 1, 2);
    impresora->setColumnStretch(1, 1);

    auto* tamaño = new QHBoxLayout;
    tamaño->addWidget(Etiqueta(this, QStringLiteral("Tamaño:")));
    tamaño->addWidget(comboTamaño_, 1);

    auto* marcoOrientacion = new QGroupBox(QStringLiteral("Orientación"), this);
    auto* orientacion = new QVBoxLayout(marcoOrientacion);
    orientacion->addWidget(optionVertical_);
    orientacion->addWidget(optionHorizontal_);

    auto* marcoCopias = new QGroupBox(QStringLiteral("Copias"), this);
    auto* copias = new QHBoxLayout(marcoCopias);
    copias->addWidget(Etiqueta(this, QStringLiteral("Nº copias:")));
    copias->addWidget(txtCopies_);
    copias->addWidget(vScroll1_);

    auto* marcos = new QHBoxLayout;
    marcos->addWidget(marcoOrientacion, 1);
    marcos->addWidget(marcoCopias, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdOk_);
    botones->addWidget(cmdCancel_);

    auto* regionImpresora = new QVBoxLayout;
    regionImpresora->addWidget(marcoImpresora);
    regionImpresora->addLayout(tamaño);
    regionImpresora->addLayout(marcos);
    regionImpresora->addStretch(1);
    regionImpresora->addLayout(botones);
    return regionImpresora;
}

void frmPrtDlg::ColocaElementos()
{
    regionElementos_ = new QWidget(this);
    regionElementos_->setObjectName(QStringLiteral("RegionElementos"));
    auto* elementos = new QGridLayout(regionElementos_);
    elementos->setContentsMargins(0, 0, 0, 0);
    elementos->addWidget(Etiqueta(regionElementos_, QStringLiteral("Selecciona elementos a imprimir:")), 0, 0, 1, 3);
    elementos->addWidget(comboElementos_, 1, 0);
    elementos->addWidget(agregarParcela_, 1, 1);
    elementos->addWidget(quitarParcela_, 1, 2);
    elementos->addWidget(listListaParcelas_, 2, 0, 1, 3);
    elementos->setColumnStretch(0, 1);
    elementos->setRowStretch(2, 1);
}

void frmPrtDlg::ColocaApunte()
{
    regionApunte_ = new QWidget(this);
    regionApunte_->setObjectName(QStringLiteral("RegionApunte"));
    auto* apunte = new QGridLayout(regionApunte_);
    apunte->setContentsMargins(0, 0, 0, 0);
    apunte->addWidget(Etiqueta(regionApunte_, QStringLiteral("Seleccion de campos a imprimir")), 0, 0, 1, 3);
    apunte->addWidget(comboSeleccionCampos_, 1, 0);
    apunte->addWidget(campoMas_, 1, 1);
    apunte->addWidget(campoMenos_, 1, 2);
    apunte->addWidget(listSeleccionaCampos_, 2, 0, 2, 1);
    apunte->addWidget(buttonSubir_, 2, 1, 1, 2, Qt::AlignBottom);
    apunte->addWidget(buttonBajar_, 3, 1, 1, 2, Qt::AlignTop);
    apunte->addWidget(Etiqueta(regionApunte_, QStringLiteral("Selecciona un rango de fechas:")), 4, 0, 1, 3);
    apunte->addWidget(comboFechas_, 5, 0, 1, 3);
    auto* fechas = new QGridLayout;
    fechas->addWidget(Etiqueta(regionApunte_, QStringLiteral("Desde:")), 0, 0);
    fechas->addWidget(textFecha1_, 0, 1);
    fechas->addWidget(botonFecha1_, 0, 2);
    fechas->addWidget(Etiqueta(regionApunte_, QStringLiteral("Hasta:")), 1, 0);
    fechas->addWidget(textFecha2_, 1, 1);
    fechas->addWidget(botonFecha2_, 1, 2);
    fechas->setColumnStretch(1, 1);
    apunte->addLayout(fechas, 6, 0, 1, 3);
    apunte->setColumnStretch(0, 1);
    apunte->setRowStretch(2, 1);
    apunte->setRowStretch(3, 1);
}

int ImpresoraInicial(const ImpresorasSistema& impresoras, const AjustesImpresora& actual)
{
    if (impresoras.Equipos.isEmpty() || actual.Pdf)
        return -1;
    for (int i = 0; i < impresoras.Equipos.size(); ++i)
        if (!actual.Impresora.isEmpty() && impresoras.Equipos[i].Nombre == actual.Impresora)
            return i;
    for (int i = 0; i < impresoras.Equipos.size(); ++i)
        if (impresoras.Equipos[i].Nombre == impresoras.Predeterminada)
            return i;
    return 0;
}

void TomaImpresoraInicial()
{
    const ImpresorasSistema impresoras = FuenteImpresoras() ? FuenteImpresoras()() : ListaImpresorasSistema();
    AjustesImpresora& actual = ImpresoraActual();
    const int elegida = ImpresoraInicial(impresoras, actual);
    actual.Pdf = elegida < 0;
    if (elegida >= 0)
        actual.Impresora = impresoras.Equipos[elegida].Nombre;
}

void frmPrtDlg::CargaImpresoras()
{
    impresoras_ = FuenteImpresoras() ? FuenteImpresoras()() : ListaImpresorasSistema();
    for (const EquipoImpresion& e : impresoras_.Equipos)
        cbxPrinters_->addItem(e.Nombre);
    cbxPrinters_->addItem(kEntradaPdf);
    const int inicial = ImpresoraInicial(impresoras_, ImpresoraActual());
    const int elegida = inicial < 0 ? cbxPrinters_->count() - 1 : inicial;
    cbxPrinters_->setCurrentIndex(elegida);
    nombreImpresoraInicial_ = cbxPrinters_->itemText(elegida);
    EligeImpresora(elegida);
}

bool frmPrtDlg::EsPdf() const
{
    return cbxPrinters_->currentIndex() == cbxPrinters_->count() - 1;
}

void frmPrtDlg::EligeImpresora(int indice)
{
    if (indice < 0 || indice >= cbxPrinters_->count())
        return;
    AjustesImpresora& actual = ImpresoraActual();
    const bool pdf = indice == cbxPrinters_->count() - 1;
    actual.Pdf = pdf;
    if (!pdf)
        actual.Impresora = impresoras_.Equipos[indice].Nombre;
    lblStatus_->setText(cbxPrinters_->itemText(indice) == nombreImpresoraInicial_ ? kImpresoraPredeterminada
                                                                                  : kImpresoraLista);
    lblPort_->setText(pdf ? QStringLiteral("Fichero") : impresoras_.Equipos[indice].Ubicacion);
}

void frmPrtDlg::Propiedades()
{
    // The printer's dialog starts from what this one shows.
    AjustesImpresora ajustes = ImpresoraActual();
    ajustes.Papel = papeles_[size_t(qMax(0, comboTamaño_->currentIndex()))];
    ajustes.Orientacion = optionHorizontal_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;

    const FuncionPropiedades& funcion = FuncionPropiedadesActual();
    const ResultadoPropiedades r = funcion ? funcion(this, ajustes) : PropiedadesImpresoraSistema(this, ajustes);
    if (r == ResultadoPropiedades::Fallo) {
        Dialogo::Mensaje(this, QStringLiteral("¡Fallo de impresora!"), QStringLiteral(" Propiedades"),
                         Dialogo::Icono::Critico);
        return;
    }
    if (r != ResultadoPropiedades::Aceptadas)
        return;

    ImpresoraActual().Papel = ajustes.Papel;
    ImpresoraActual().Orientacion = ajustes.Orientacion;
    EligePapel(ajustes.Papel);
    if (ajustes.Orientacion == QPageLayout::Landscape) {
        // Chosen on purpose in the printer's own dialog: it must stay
        // choosable here too.
        optionHorizontal_->setEnabled(true);
        optionHorizontal_->setChecked(true);
    } else {
        optionVertical_->setChecked(true);
    }
}

void frmPrtDlg::EligePapel(QPageSize::PageSizeId papel)
{
    auto it = std::find(papeles_.begin(), papeles_.end(), papel);
    if (it == papeles_.end()) {
        // A sheet the list does not name is added, so that "&Imprimir"
        // keeps it.
        comboTamaño_->addItem(QPageSize(papel).name());
        papeles_.push_back(papel);
        it = papeles_.end() - 1;
    }
    comboTamaño_->setCurrentIndex(int(it - papeles_.begin()));
}

void frmPrtDlg::LlenaElementos()
{
    bool alguna = false;
    for (const ClaseImpresion& clase : ClasesImpresion()) {
        if ((m_.*clase.edicion).Imprimiendo == 0)
            continue;
        alguna = true;
        comboElementos_->clear();
        const int filas = clase.filas(m_);
        for (int fila = 1; fila <= filas; ++fila)
            comboElementos_->addItem(clase.clave(m_, fila));
        comboElementos_->setCurrentIndex(-1);
        comboElementos_->EstableceTexto(clase.aviso);
        // The prompt says what is being picked: it shows whole, the dialog
        // growing for the longer ones.
        comboElementos_->setMinimumWidth(AnchoComboPara(*comboElementos_, clase.aviso));
    }
    regionElementos_->setVisible(alguna);
}

void frmPrtDlg::ElementoElegido(int indice)
{
    if (indice < 0 || indice >= comboElementos_->count())
        return;
    elementoElegido_ = indice + 1;
    m_.IndiceElegidoCombo = qint16(elementoElegido_);
    AgregaElegido(comboElementos_->itemText(indice));
}

void frmPrtDlg::AgregarParcela()
{
    if (elementoElegido_ < 1 || elementoElegido_ > comboElementos_->count())
        return;
    AgregaElegido(comboElementos_->itemText(elementoElegido_ - 1));
}

void frmPrtDlg::QuitarParcela()
{
    if (elementoPulsado_ < 1 || m_.ElegidoImpresion.isEmpty())
        return;
    const int fila = qMin(elementoPulsado_, m_.NumElegidosImpresion()) - 1;
    elegidos_.remove(m_.ElegidoImpresion.at(fila));
    m_.ElegidoImpresion.removeAt(fila);
    const QSignalBlocker bloqueo(listListaParcelas_);
    delete listListaParcelas_->takeItem(fila);
    SinElegidoSeñalado();
}

// The picked list follows each pick by one entry, as refilling the whole
// list at every pick made picking thousands of records one by one slow. A
// record already picked is not added again: it would be printed twice, as
// two records.
void frmPrtDlg::AgregaElegido(const QString& clave)
{
    if (elegidos_.contains(clave))
        return;
    elegidos_.insert(clave);
    m_.ElegidoImpresion.append(clave);
    const QSignalBlocker bloqueo(listListaParcelas_);
    listListaParcelas_->addItem(clave);
    SinElegidoSeñalado();
}

void frmPrtDlg::SinElegidoSeñalado()
{
    // A change of the list is not a click: the position last clicked stays,
    // and no entry is left marked.
    const QSignalBlocker bloqueo(listListaParcelas_);
    listListaParcelas_->clearSelection();
    listListaParcelas_->setCurrentRow(-1);
}

void frmPrtDlg::CampoElegido(int indice)
{
    if (indice < 0 || indice >= m_.CampoDisponibleImpresion.size())
        return;
    campoElegido_ = indice + 1;
    m_.IndiceElegidoCombo = qint16(campoElegido_);
}

void frmPrtDlg::CampoMas()
{
    constexpr int kMaxCampos = 6;
    if (campoElegido_ < 1 || campoElegido_ > m_.CampoDisponibleImpresion.size())
        return;
    if (m_.NumCamposElegidosImpresion() >= kMaxCampos)
        return;
    m_.CampoElegidoImpresion.append(m_.CampoDisponibleImpresion[campoElegido_ - 1]);
    // The standard layout of all six columns is portrait; any other set of
    // columns is laid out in landscape.
    if (m_.NumCamposElegidosImpresion() == kMaxCampos) {
        optionHorizontal_->setEnabled(false);
        optionVertical_->setChecked(true);
    } else {
        optionHorizontal_->setEnabled(true);
        optionHorizontal_->setChecked(true);
    }
    MuestraCampos();
}

void frmPrtDlg::CampoMenos()
{
    if (campoPulsado_ < 1 || m_.CampoElegidoImpresion.isEmpty())
        return;
    m_.CampoElegidoImpresion.removeAt(qMin(campoPulsado_, m_.NumCamposElegidosImpresion()) - 1);
    optionHorizontal_->setEnabled(true);
    optionHorizontal_->setChecked(true);
    MuestraCampos();
}

void frmPrtDlg::MueveCampo(int paso)
{
    const int n = listSeleccionaCampos_->count();
    if (n == 0)
        return;
    const QList<QListWidgetItem*> s = listSeleccionaCampos_->selectedItems();
    const int desde = s.isEmpty() ? 0 : listSeleccionaCampos_->row(s.first());
    const int hasta = desde + paso;
    if (hasta < 0 || hasta >= n)
        return;
    m_.CampoElegidoImpresion.swapItemsAt(desde, hasta);
    MuestraCampos(hasta);
}

void frmPrtDlg::MuestraCampos(int seleccion)
{
    {
        const QSignalBlocker bloqueo(listSeleccionaCampos_);
        listSeleccionaCampos_->clear();
        listSeleccionaCampos_->addItems(m_.CampoElegidoImpresion);
    }
    // The moved column stays selected, as a click on it would leave it.
    if (seleccion >= 0)
        listSeleccionaCampos_->setCurrentRow(seleccion);
}

void frmPrtDlg::AbreCalendario(int casilla)
{
    casillaFechaCalendario_ = casilla;
    QLineEdit* caja = casilla == 1 ? textFecha1_ : textFecha2_;
    PonMesEnCaja(calendario_, caja);
    calendario_->adjustSize();
    const QPoint arriba = caja->mapTo(this, QPoint(0, PixelesDeTwips(300)));
    const QPoint combo = comboFechas_->mapTo(this, QPoint(comboFechas_->width() / 2, 0));
    const int x = qBound(0, combo.x() - calendario_->width() / 2, qMax(0, width() - calendario_->width()));
    // Where there is no room below the box, the month view opens above it
    // rather than over the box it fills.
    int y = arriba.y();
    if (y + calendario_->height() > height())
        y = caja->mapTo(this, QPoint(0, 0)).y() - calendario_->height();
    y = qBound(0, y, qMax(0, height() - calendario_->height()));
    calendario_->move(x, y);
    calendario_->raise();
    calendario_->show();
    calendario_->setFocus();
}

void frmPrtDlg::FechaElegida(const QDate& fecha)
{
    calendario_->hide();
    if (!fecha.isValid())
        return;
    const double dia = DiaOle(fecha);
    if (casillaFechaCalendario_ == 1) {
        textFecha1_->setText(TextoFechaCorta(dia));
        m_.FechaDesdeImpresion = dia;
    } else if (casillaFechaCalendario_ == 2) {
        textFecha2_->setText(TextoFechaCorta(dia));
        m_.FechaHastaImpresion = dia;
    }
}

void frmPrtDlg::Imprimir()
{
    calendario_->hide();
    m_.ImprimirTodos = m_.ElegidoImpresion.isEmpty() ? -1 : 0;

    const PeriodoFechas periodo = CalculaPeriodoImpresion(m_.PeriodoImpresion, QDate::currentDate(),
                                                          m_.FechaDesdeImpresion, m_.FechaHastaImpresion);
    // A period that ends before it begins would list nothing; where the user
    // can correct it, it is refused.
    if (!regionApunte_->isHidden() && periodo.Desde > periodo.Hasta) {
        Dialogo::Mensaje(this, kFechasInvertidas, kTituloError, Dialogo::Icono::Critico);
        return;
    }
    m_.FechaDesdeImpresion = periodo.Desde;
    m_.FechaHastaImpresion = periodo.Hasta;

    const double copias = RedondeaPar(NumeroInicial(txtCopies_->text()));
    if (copias <= 0 || copias > -vScroll1_->minimum()) {
        Dialogo::Mensaje(this, kCopiasIncorrectas, kTituloError, Dialogo::Icono::Critico);
        txtCopies_->setFocus();
        return;
    }

    if (EsPdf() && !PideFicheroPdf())
        return;

    AjustesImpresora& actual = ImpresoraActual();
    actual.Papel = papeles_[size_t(qMax(0, comboTamaño_->currentIndex()))];
    actual.Copias = int(copias);
    accept();
}

bool frmPrtDlg::PideFicheroPdf()
{
    const QString fichero = PideNombrePdf(this, m_.RutaPrograma + QStringLiteral("Listado.pdf"));
    if (fichero.isEmpty())
        return false;
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = fichero;
    return true;
}

void frmPrtDlg::done(int resultado)
{
    calendario_->hide();
    if (resultado != QDialog::Accepted)
        m_.ImpresionCancelada = -1;
    QDialog::done(resultado);
}

bool frmPrtDlg::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtCopies_) {
        if (e->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, txtCopies_, [this] { txtCopies_->selectAll(); });
        } else if (e->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(e);
            const int k = tecla->key();
            const QString texto = tecla->text();
            // Keys that only move the focus or the caret, or close the
            // dialog, are not typing.
            const bool navegacion = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape ||
                                    k == Qt::Key_Delete || texto.isEmpty();
            const bool intro = k == Qt::Key_Return || k == Qt::Key_Enter;
            const bool cifra = texto.size() == 1 && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9');
            const bool retroceso = k == Qt::Key_Backspace;
            if (intro || (!navegacion && !cifra && !retroceso)) {
                Dialogo::Mensaje(this, kSoloNumeros, kTituloError, Dialogo::Icono::Critico);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void frmPrtDlg::mousePressEvent(QMouseEvent* e)
{
    calendario_->hide();
    QDialog::mousePressEvent(e);
}

bool PideImpresion(QWidget* padre, Modelo& m)
{
    frmPrtDlg dialogo(m, padre);
    if (dialogo.exec() == QDialog::Accepted)
        return true;
    m.ImpresionCancelada = 0;
    return false;
}
