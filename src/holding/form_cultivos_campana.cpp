#include "holding/form_cultivos_campana.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/explotacion_llena.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_parcelas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "platform/solo_lectura.h"
#include "reports/reports.h"
#include "ventanas/textos_libro.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/editor_registro.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSeleccionaCultivo = QStringLiteral("Selecciona el cultivo");
const QString kSeleccionaTipo = QStringLiteral("Selecciona el tipo");
const QString kSeleccionSectores = QStringLiteral("Selección de sectores");
const QColor kAmarilloPlan(255, 255, 192);

const QString kCienCultivos =
    QStringLiteral("No se permite mas de 100 cultivos en la campaña. Consulte al distribuidor del programa");
const QString kYaIntroducida = QStringLiteral("La parcela ya ha sido introducida");
const QString kOtroCultivo = QStringLiteral(
    "Esta parcela ya ha sido introducida anteriormente para otro cultivo, por tanto no se admite.");
const QString kMesesExcesivos =
    QStringLiteral("!Atención, número de meses excesivo. Normalmente la duración será de 12 meses");

QString FechaCortaCultivosCampana(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The plots a crop really holds: never past what row `fila` of the plan can
// keep, whatever count it carries.
int ParcelasDe(const CultivoCampaña& c, int fila)
{
    return qBound(0, int(c.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(fila));
}

// Added up in double precision and kept as a Single: a sum kept in single
// precision drifts with every plot (40 plots of 1.3 ha would make 51.99998).
float SumaSuperficies(const CultivoCampaña& c, int fila)
{
    double suma = 0;
    for (int j = 1; j <= ParcelasDe(c, fila); ++j)
        suma += c.ParcelasCultivoCampaña[size_t(j)].SuperficieParcelaCultivoCampaña;
    return float(suma);
}

bool Contiene(const CultivoCampaña& c, int fila, const QString& parcela)
{
    for (int j = 1; j <= ParcelasDe(c, fila); ++j)
        if (c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña == parcela)
            return true;
    return false;
}

} // namespace

void CultivosDelPlanAParcelas(Modelo& m)
{
    // Each plot looks its name up once, whatever the size of the plan.
    QHash<QString, QString> cultivoDe;
    for (int i = 1; i <= m.NumCultivosCampaña(); ++i) {
        const CultivoCampaña& c = m.CultivosCampaña[i];
        for (int j = 1; j <= ParcelasDe(c, i); ++j)
            cultivoDe.insert(c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña, c.NombreCultivoCampaña);
    }
    if (cultivoDe.isEmpty())
        return;
    for (Parcela& p : m.Parcelas)
        if (const auto c = cultivoDe.constFind(p.NombreParcela); c != cultivoDe.cend())
            p.CultivoParcela = *c;
}

const QStringList FormCultivosCampaña::Certificaciones = {
    QStringLiteral("Agricultura ecológica (R. CE) n.º 834/2007)"),
    QStringLiteral("Producción integrada (Real Decreto 1201/2002)"),
    QStringLiteral("Atrías u otras agrupaciones oficialmente reconocidas"),
    QStringLiteral("Técnico asesor que cumpla el art. 10.1 del R.D."),
    QStringLiteral("Otras certificaciones (escribir el nombre)"),
    QStringLiteral("Sin obligación de la gestión integrada de plagas"),
};

const QString FormCultivosCampaña::kDemasiadasParcelas =
    QStringLiteral("No se permite mas de 100 parcelas por cultivo. Consulte al distribuidor del programa");

FormCultivosCampaña::FormCultivosCampaña(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QString::fromUtf8("FormCultivosCampaña"));
    setWindowTitle(QStringLiteral("Introducir un nuevo cultivo herbáceo"));
    setModal(true);
    // The plot editor refills this window's plot list when it was opened
    // from here.
    Ventanas::Registra(this);

    CreaControles();
    Dispone();
    Conecta();
    Carga();
}

void FormCultivosCampaña::CreaControles()
{
    labelExplotacion_ = Etiqueta(this, "LabelExplotacion", QString());
    label1_ = Etiqueta(this, "Label1", QString());
    QFont negrita = labelExplotacion_->font();
    negrita.setBold(true);
    labelExplotacion_->setFont(negrita);
    label1_->setFont(negrita);

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridCultivos"));
    grid_->setToolTip(QStringLiteral(
        "Hacer clic para seleccionar un nombre de cultivo, para a continuación eliminar o modificar"));
    grid_->EstableceFilas(9);

    comboCultivos_ = CreaComboElegir(this, "ComboCultivos");
    botonAgregarCultivos_ = BotonIcono(this, "BotonAgregarCultivos", QStringLiteral("+"),
                                       QStringLiteral("Agregar nuevo cultivo a la lista de cultivos generales"));

    textFecha_ = new QLineEdit(this);
    textFecha_->setObjectName(QStringLiteral("TextFechaCultivos"));
    textFecha_->setReadOnly(true);
    botonFecha_ =
        BotonIcono(this, "BotonFechaCultivos", QStringLiteral("F"), QStringLiteral("Elegir la fecha de inicio"));
    PulsaConCaja(textFecha_, botonFecha_);
    // The month view opens over the window, just below the date box.
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->hide();

    textDuracion_ = new CajaDecimal(this);
    textDuracion_->setObjectName(QStringLiteral("TextDuracion"));

    comboCertificacion_ = new QComboBox(this);
    comboCertificacion_->setObjectName(QStringLiteral("ComboCertificacion"));
    // A scheme of the list, or a name typed for "Otras certificaciones".
    comboCertificacion_->setEditable(true);
    comboCertificacion_->setInsertPolicy(QComboBox::NoInsert);
    comboCertificacion_->setCompleter(nullptr);
    comboCertificacion_->setMinimumContentsLength(30);
    comboCertificacion_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    comboTermino_ = CreaComboElegir(this, "ComboTermino", 15);
    comboParaje_ = CreaComboElegir(this, "ComboParaje", 15);
    comboListaParcelas_ = CreaComboElegir(this, "ComboListaParcelas", 25);
    buttonOffice3_ = Boton(this, "ButtonOffice3", QStringLiteral("Sin asignar aún"));
    buttonOffice3_->setToolTip(QStringLiteral("Seleccionar parcela"));
    todo1_ = BotonIcono(this, "Todo1", QStringLiteral("Todo"), QStringLiteral("Todas las parcelas"));
    botonParcelas_ = BotonIcono(this, "BotonParcelas", QStringLiteral("+"), QStringLiteral("Seleccionar parcela"));
    agregarParcela_ = BotonIcono(this, "AgregarParcela", QStringLiteral(">"), QStringLiteral("Agregar parcela a la lista"));
    quitarParcela_ = BotonIcono(this, "QuitarParcela", QStringLiteral("-"), QStringLiteral("Quitar parcela de la lista"));
    listListaParcelas_ = new QListWidget(this);
    listListaParcelas_->setObjectName(QStringLiteral("ListListaParcelas"));
    listListaParcelas_->setToolTip(QStringLiteral(
        "Al hacer clic en un sector puede eliminarlo al hacer clic en el botón de la derecha con signo menos"));
    labelSup_ = Etiqueta(this, "LabelSup", QString());

    newCultivos_ = Boton(this, "NewCultivos", QStringLiteral("Agregar cultivo"));
    modificarCultivos_ = Boton(this, "ModificarCultivos", QStringLiteral("Modificar cambios"));
    eliminarCultivos_ = Boton(this, "EliminarCultivos", QStringLiteral("Eliminar el cultivo"));
    cancelarCultivos_ = Boton(this, "CancelarCultivos", QStringLiteral("Cancelar"));
    copiarCultivos_ = Boton(this, "CopiarCultivos", QStringLiteral("Copiar todos"));
    botonCrearFinca_ = Boton(this, "BotonCrearFinca", QStringLiteral("Crear finca con todas las parcelas"));
    textoCultivos_ = Boton(this, "TextoCultivos", QStringLiteral("Fichero texto"));
    aceptarCultivos_ = Boton(this, "AceptarCultivos", QStringLiteral("Salir"));
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
}

void FormCultivosCampaña::Dispone()
{
    // Layout: titles, the plan, the crop's boxes beside its plots, commands.
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(labelExplotacion_);
    titulos->addSpacing(30);
    titulos->addWidget(label1_);
    titulos->addStretch();

    auto* cajas = new QGridLayout;
    cajas->addWidget(Etiqueta(this, "Label2", QStringLiteral("Introduce un cultivo de la lista:")), 0, 0, 1, 3);
    cajas->addWidget(comboCultivos_, 1, 0, 1, 2);
    cajas->addWidget(botonAgregarCultivos_, 1, 2);
    cajas->addWidget(Etiqueta(this, "Label3", QStringLiteral("Fecha de inicio:")), 2, 0, 1, 3);
    cajas->addWidget(textFecha_, 3, 0, 1, 2);
    cajas->addWidget(botonFecha_, 3, 2);
    cajas->addWidget(Etiqueta(this, "Label7", QStringLiteral("Duración:")), 4, 0, 1, 3);
    cajas->addWidget(textDuracion_, 5, 0);
    cajas->addWidget(Etiqueta(this, "Label8", QStringLiteral("Meses")), 5, 1, 1, 2);
    cajas->addWidget(Etiqueta(this, "Label11", QStringLiteral("Sistema de certificación (Art. 10.2  RD 1311/2012")),
                     6, 0, 1, 3);
    cajas->addWidget(comboCertificacion_, 7, 0, 1, 3);
    cajas->setRowStretch(8, 1);
    cajas->setColumnStretch(0, 1);

    auto* parcelas = new QGridLayout;
    parcelas->addWidget(Etiqueta(this, "Label10", QStringLiteral("Asignar parcelas a cada cultivo")), 0, 0, 1, 2);
    parcelas->addWidget(Etiqueta(this, "Label16", QStringLiteral("Filtro por término municipal")), 1, 0);
    parcelas->addWidget(Etiqueta(this, "Label9", QStringLiteral("Paraje o lugar")), 1, 1);
    parcelas->addWidget(comboTermino_, 2, 0);
    parcelas->addWidget(comboParaje_, 2, 1);
    parcelas->addWidget(Etiqueta(this, "Label5", QStringLiteral("Listado de sectores existentes ")), 3, 0, 1, 2);
    auto* eleccion = new QHBoxLayout;
    eleccion->addWidget(comboListaParcelas_, 1);
    eleccion->addWidget(buttonOffice3_);
    eleccion->addWidget(todo1_);
    eleccion->addWidget(botonParcelas_);
    eleccion->addWidget(agregarParcela_);
    parcelas->addLayout(eleccion, 4, 0, 1, 2);
    parcelas->addWidget(Etiqueta(this, "Label6", QStringLiteral("Listado de sectores que compone el cultivo")), 5, 0, 1, 2);
    auto* lista = new QHBoxLayout;
    lista->addWidget(listListaParcelas_, 1);
    auto* quitar = new QVBoxLayout;
    quitar->addWidget(quitarParcela_);
    quitar->addStretch();
    lista->addLayout(quitar);
    parcelas->addLayout(lista, 6, 0, 1, 2);
    parcelas->addWidget(labelSup_, 7, 0, 1, 2);
    parcelas->setRowStretch(6, 1);

    auto* edicion = new QHBoxLayout;
    edicion->addLayout(cajas, 2);
    edicion->addSpacing(12);
    edicion->addLayout(parcelas, 3);

    auto* ordenes = new QHBoxLayout;
    for (QPushButton* b : {newCultivos_, modificarCultivos_, eliminarCultivos_, cancelarCultivos_, copiarCultivos_,
                           botonCrearFinca_, textoCultivos_})
        ordenes->addWidget(b);
    ordenes->addStretch();
    ordenes->addWidget(ayuda_);
    ordenes->addWidget(aceptarCultivos_);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(titulos);
    todo->addWidget(Etiqueta(this, "Label4", QStringLiteral("Listado de cultivos por campaña")));
    todo->addWidget(grid_, 3);
    todo->addLayout(edicion, 2);
    todo->addLayout(ordenes);
    resize(1000, 680);
}

void FormCultivosCampaña::Conecta()
{
    connect(grid_, &Rejilla::FilaPulsada, this, &FormCultivosCampaña::SeleccionaFila);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { SeleccionaFila(0); });
    connect(comboCultivos_, &ComboElegir::Elegido, this, [this](int, const QString&) { EligeCultivo(); });
    connect(botonAgregarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::NuevoCultivoMaestro);
    connect(botonFecha_, &QPushButton::clicked, this, [this] { AbreMesBajo(calendario_, textFecha_); });
    connect(calendario_, &QCalendarWidget::clicked, this, &FormCultivosCampaña::FechaPulsada);
    connect(textDuracion_, &CajaDecimal::Modificada, this, [this] { datosPendientes_ = -1; });
    connect(textDuracion_, &CajaDecimal::Dejada, this, &FormCultivosCampaña::DuracionDejada);
    connect(comboCertificacion_, &QComboBox::activated, this, [this] { datosPendientes_ = -1; });
    // A name typed for another scheme is a change to the crop as much as a
    // pick: leaving without storing it asks first.
    connect(comboCertificacion_->lineEdit(), &QLineEdit::textEdited, this, [this] { datosPendientes_ = -1; });
    connect(comboTermino_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { FiltraParcelas(&Parcela::TerminoParcela, t); });
    connect(comboParaje_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { FiltraParcelas(&Parcela::ParajeParcela, t); });
    connect(buttonOffice3_, &QPushButton::clicked, this, [this] {
        SinAsignar();
        comboListaParcelas_->showPopup();
    });
    connect(todo1_, &QPushButton::clicked, this, [this] {
        ListaTodas();
        comboListaParcelas_->showPopup();
    });
    connect(comboListaParcelas_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeParcela(t); });
    connect(botonParcelas_, &QPushButton::clicked, this, &FormCultivosCampaña::NuevaParcela);
    connect(agregarParcela_, &QPushButton::clicked, this, &FormCultivosCampaña::AgregarParcela);
    connect(listListaParcelas_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        indiceElegidoLista_ = listListaParcelas_->row(item) + 1;
        quitarParcela_->setEnabled(true);
    });
    connect(quitarParcela_, &QPushButton::clicked, this, &FormCultivosCampaña::QuitarParcela);
    connect(newCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::NewCultivos);
    connect(modificarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::ModificarCultivos);
    connect(eliminarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::EliminarCultivos);
    connect(cancelarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::CancelarCultivos);
    connect(copiarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::CopiarCultivos);
    connect(botonCrearFinca_, &QPushButton::clicked, this, &FormCultivosCampaña::CrearFinca);
    connect(textoCultivos_, &QPushButton::clicked, this, [this] {
        m_.ModoEditorTexto = 0;
        m_.Seccion = 31;
        AbreFormRich(m_, this, true);
    });
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 14, this); });
    connect(aceptarCultivos_, &QPushButton::clicked, this, &FormCultivosCampaña::AceptarCultivos);

    // Enter walks date → duration → certification → plot list.
    for (QObject* o : {static_cast<QObject*>(textFecha_), static_cast<QObject*>(textDuracion_),
                       static_cast<QObject*>(comboCertificacion_),
                       static_cast<QObject*>(comboCertificacion_->lineEdit())})
        o->installEventFilter(this);
}

// The lists and the plan of the current campaign; a holding beyond the
// campaign tables leaves the window empty.
void FormCultivosCampaña::Carga()
{
    // The filters offer the terms and places of the campaign's plots, each
    // once, in order of first appearance.
    comboTermino_->addItems(TextosDistintos(m_.Parcelas, &Parcela::TerminoParcela));
    comboTermino_->EstableceTexto(QStringLiteral("Selección de término"));
    comboParaje_->addItems(TextosDistintos(m_.Parcelas, &Parcela::ParajeParcela));
    comboParaje_->EstableceTexto(QStringLiteral("Paraje"));

    parcelasPendientes_ = 0;
    datosPendientes_ = 0;
    if (m_.ExplotacionActual > ListaCampañas::MaxExplotaciones) {
        Dialogo::Aviso(this, QStringLiteral("Número de explotaciones excesivas. Consulte al distribuidor del programa"));
        // Campaign tables exist for holdings 1 to 100 only: this window has
        // nothing to show or store for this one.
        ActivaBotones();
        for (QPushButton* b : {botonAgregarCultivos_, botonCrearFinca_, agregarParcela_, quitarParcela_})
            b->setEnabled(false);
        return;
    }
    cargada_ = true;
    const int h = m_.ExplotacionActual;
    if (h >= 1 && h <= m_.NumExplotaciones() && m_.CampañaActual >= 1) {
        labelExplotacion_->setText(QStringLiteral("Explotación: ") + m_.Explotaciones[h].NombreExplotacion);
        label1_->setText(QStringLiteral("Campaña: ") + m_.Campañas.Nombre(h, m_.CampañaActual));
    }
    filaAnterior_ = 1;

    QStringList nombres;
    for (const Cultivo& c : m_.Cultivos)
        nombres << c.NombreCultivo;
    comboCultivos_->addItems(nombres);
    comboCultivos_->EstableceTexto(kSeleccionaCultivo);
    comboCertificacion_->addItems(Certificaciones);
    ListaTodas();
    ReponeCajas();

    ConstruyeGrid();
    ActivaBotones();
    botonCrearFinca_->setEnabled(false);
    agregarParcela_->setEnabled(false);
    quitarParcela_->setEnabled(false);
    TomaPuntoRestauracion();
}

bool FormCultivosCampaña::HayCampaña() const
{
    const int h = m_.ExplotacionActual;
    return cargada_ && h >= 1 && h <= m_.NumExplotaciones() && h <= ListaCampañas::MaxExplotaciones
           && m_.CampañaActual >= 1 && m_.CampañaActual <= m_.Campañas.Num(h);
}

int& FormCultivosCampaña::Seleccion()
{
    return m_.EdicionCultivoCampaña.Seleccion;
}

int FormCultivosCampaña::FilaEditada()
{
    const int sel = Seleccion();
    const int num = m_.NumCultivosCampaña();
    return sel >= 1 && sel <= num + 1 ? sel : 0;
}

CultivoCampaña* FormCultivosCampaña::CultivoEditado()
{
    const int fila = FilaEditada();
    if (fila == 0)
        return nullptr;
    return fila <= m_.NumCultivosCampaña() ? &m_.CultivosCampaña[fila] : &nuevo_;
}

// ------------------------------------------------------------------ the grid

void FormCultivosCampaña::Celda(int fila, int columna, const QString& texto)
{
    grid_->EstableceTexto(fila, columna, texto);
}

void FormCultivosCampaña::ConstruyeGrid()
{
    grid_->setUpdatesEnabled(false);
    grid_->LimpiaTextos();
    const int num = m_.NumCultivosCampaña();
    int masParcelas = 0;
    for (int i = 1; i <= num; ++i)
        masParcelas = qMax(masParcelas, ParcelasDe(m_.CultivosCampaña[i], i));
    grid_->EstableceColumnas(5 + masParcelas);
    grid_->AlineaColumna(0, Qt::AlignCenter);
    grid_->AlineaColumna(1, Qt::AlignLeft);
    grid_->AlineaColumna(2, Qt::AlignCenter);
    const int anchos[] = {700, 3000, 1260, 960, 960};
    for (int c = 0; c < 5; ++c)
        grid_->AnchoColumna(c, anchos[c]);
    for (int k = 1; k <= masParcelas; ++k)
        grid_->AnchoColumna(4 + k, 5900);
    Celda(0, 0, QStringLiteral("   Nº"));
    Celda(0, 1, QStringLiteral("         Nombre cultivo"));
    Celda(0, 2, QStringLiteral("Fecha inicial"));
    Celda(0, 3, QStringLiteral("Duración"));
    Celda(0, 4, QStringLiteral(" Superf."));
    for (int k = 1; k <= masParcelas; ++k)
        Celda(0, 4 + k, QStringLiteral("                                 Subparcela ") + TextoNumero(k)
                            + QStringLiteral("º"));

    if (num > 0) {
        if (grid_->Filas() < num + 1) {
            grid_->CreceHasta(num + 1);
            grid_->setCurrentCell(num - 1, 0);
            grid_->MuestraArriba(num);
        }
        for (int i = 1; i <= num; ++i) {
            CultivoCampaña& c = m_.CultivosCampaña[i];
            // The crop's area is always its plots' areas as they stand.
            c.SuperficieCultivoCampaña = SumaSuperficies(c, i);
            Celda(i, 0, TextoNumero(i));
            Celda(i, 1, c.NombreCultivoCampaña);
            Celda(i, 2, FechaCortaCultivosCampana(FechaDeDiaOle(c.FechaCultivoCampaña)));
            Celda(i, 3, TextoNumero(c.DuracionCultivoCampaña));
            Celda(i, 4, TextoNumero(c.SuperficieCultivoCampaña));
            for (int j = 1; j <= ParcelasDe(c, i); ++j)
                Celda(i, 4 + j, c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña);
        }
    }
    grid_->setUpdatesEnabled(true);
}

void FormCultivosCampaña::PintaFilaActual()
{
    grid_->ColorFila(filaAnterior_, kAmarilloPlan);
}

void FormCultivosCampaña::ActivaBotones()
{
    const int sel = Seleccion();
    const int num = m_.NumCultivosCampaña();
    const bool hay = HayCampaña();
    modificarCultivos_->setEnabled(hay && sel >= 1 && sel <= num);
    eliminarCultivos_->setEnabled(hay && sel >= 1 && sel <= num);
    newCultivos_->setEnabled(hay && (sel == 0 || sel > num));
    copiarCultivos_->setEnabled(hay);
    botonParcelas_->setEnabled(hay);
    cancelarCultivos_->setEnabled(cargada_);
}

void FormCultivosCampaña::SeleccionaFila(int fila)
{
    if (!cargada_)
        return;
    const int num = m_.NumCultivosCampaña();
    if (Seleccion() == num + 1)
        DescartaComposicion();
    const int sel = fila <= 0 ? 0 : qMin(fila, num);
    Seleccion() = sel;
    if (sel > 0) {
        grid_->ColorFila(filaAnterior_, kAmarilloPlan);
        grid_->ColorFila(sel, QApplication::palette().color(QPalette::Highlight));
        filaAnterior_ = sel;
    }
    ActivaBotones();
    botonCrearFinca_->setEnabled(HayCampaña());
    MuestraSeleccion();
    TomaPuntoRestauracion();
}

// ----------------------------------------------------------------- the boxes

void FormCultivosCampaña::ReponeCajas()
{
    comboCertificacion_->setEditText(kSeleccionaTipo);
    comboCultivos_->EstableceTexto(kSeleccionaCultivo);
    textFecha_->setText(FechaCortaCultivosCampana(QDate::currentDate()));
    textDuracion_->EstableceTexto(QString());
    labelSup_->clear();
    comboListaParcelas_->EstableceTexto(kSeleccionSectores);
    indiceElegidoCombo_ = 0;
    agregarParcela_->setEnabled(false);
    listListaParcelas_->clear();
    indiceElegidoLista_ = 0;
    quitarParcela_->setEnabled(false);
    Seleccion() = 0;
    nuevo_ = CultivoCampaña{};
}

void FormCultivosCampaña::MuestraSeleccion()
{
    const int sel = Seleccion();
    if (sel >= 1 && sel <= m_.NumCultivosCampaña()) {
        const CultivoCampaña& c = m_.CultivosCampaña[sel];
        comboCertificacion_->setEditText(c.CertificacionCultivoCampaña);
        comboCultivos_->EstableceTexto(c.NombreCultivoCampaña);
        textFecha_->setText(FechaCortaCultivosCampana(FechaDeDiaOle(c.FechaCultivoCampaña)));
        textDuracion_->EstableceTexto(TextoCaja(c.DuracionCultivoCampaña));
    } else {
        comboCertificacion_->setEditText(QString());
        comboCultivos_->EstableceTexto(QString());
        textFecha_->clear();
        textDuracion_->EstableceTexto(QString());
    }
    MuestraParcelasCultivo();
}

void FormCultivosCampaña::MuestraParcelasCultivo()
{
    listListaParcelas_->clear();
    indiceElegidoLista_ = 0;
    quitarParcela_->setEnabled(false);
    const int fila = FilaEditada();
    const CultivoCampaña* c = CultivoEditado();
    if (!c) {
        labelSup_->clear();
        return;
    }
    for (int j = 1; j <= ParcelasDe(*c, fila); ++j) {
        const ParcelaCultivoCampaña& p = c->ParcelasCultivoCampaña[size_t(j)];
        listListaParcelas_->addItem(p.NombreParcelaCultivoCampaña.left(40) + QStringLiteral("  ")
                                    + QStringLiteral(" Sup.= ") + TextoNumero(p.SuperficieParcelaCultivoCampaña)
                                    + QStringLiteral(" Ha"));
    }
    labelSup_->setText(QStringLiteral("Superficie útil total= ") + TextoNumero(SumaSuperficies(*c, fila))
                       + QStringLiteral(" Ha"));
}

void FormCultivosCampaña::EligeCultivo()
{
    // A picked name always starts a new crop.
    if (Seleccion() == m_.NumCultivosCampaña() + 1)
        DescartaComposicion();
    comboCertificacion_->setEditText(kSeleccionaTipo);
    textFecha_->setText(FechaCortaCultivosCampana(QDate::currentDate()));
    textDuracion_->EstableceTexto(QString());
    comboListaParcelas_->EstableceTexto(kSeleccionSectores);
    indiceElegidoCombo_ = 0;
    agregarParcela_->setEnabled(false);
    labelSup_->clear();
    listListaParcelas_->clear();
    indiceElegidoLista_ = 0;
    quitarParcela_->setEnabled(false);
    Seleccion() = 0;
    ActivaBotones();
    datosPendientes_ = -1;
    PintaFilaActual();
}

void FormCultivosCampaña::FechaPulsada(const QDate& fecha)
{
    textFecha_->setText(FechaCortaCultivosCampana(fecha));
    calendario_->hide();
    datosPendientes_ = -1;
}

void FormCultivosCampaña::DuracionDejada(double valor)
{
    // Only the user leaving the box is warned, not a switch to another
    // window or a list dropping open.
    if (razonSalidaDuracion_ == Qt::ActiveWindowFocusReason || razonSalidaDuracion_ == Qt::PopupFocusReason)
        return;
    if (valor > 12)
        Dialogo::Aviso(this, kMesesExcesivos);
}

// -------------------------------------------------------- the plot to add

void FormCultivosCampaña::ListaParcelas(const QStringList& nombres)
{
    comboListaParcelas_->clear();
    comboListaParcelas_->addItems(nombres);
    // A list that shows no pick adds nothing: the add waits for a new pick.
    comboListaParcelas_->EstableceTexto(kSeleccionSectores);
    indiceElegidoCombo_ = 0;
    agregarParcela_->setEnabled(false);
}

void FormCultivosCampaña::ListaTodas()
{
    QStringList nombres;
    for (const Parcela& p : m_.Parcelas)
        nombres << p.NombreParcela;
    ListaParcelas(nombres);
}

void FormCultivosCampaña::FiltraParcelas(QString Parcela::*campo, const QString& valor)
{
    QStringList nombres;
    for (const Parcela& p : m_.Parcelas)
        if (p.*campo == valor)
            nombres << p.NombreParcela;
    ListaParcelas(nombres);
}

void FormCultivosCampaña::SinAsignar()
{
    // The names the plan lists, gathered once, so that each plot is looked
    // up once.
    QSet<QString> asignadas;
    for (int i = 1; i <= m_.NumCultivosCampaña(); ++i) {
        const CultivoCampaña& c = m_.CultivosCampaña[i];
        for (int j = 1; j <= ParcelasDe(c, i); ++j)
            asignadas.insert(c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña);
    }
    QStringList nombres;
    for (const Parcela& p : m_.Parcelas)
        if (!asignadas.contains(p.NombreParcela))
            nombres << p.NombreParcela;
    ListaParcelas(nombres);
}

void FormCultivosCampaña::EligeParcela(const QString& nombre)
{
    // Whatever filter filled the list, the pick is the first campaign plot
    // of that name.
    indiceElegidoCombo_ = 0;
    for (int k = 1; k <= m_.NumParcelas(); ++k)
        if (m_.Parcelas[k].NombreParcela == nombre) {
            indiceElegidoCombo_ = k;
            break;
        }
    agregarParcela_->setEnabled(HayCampaña() && indiceElegidoCombo_ > 0);
}

// ------------------------------------------------------- the crop's plots

void FormCultivosCampaña::AgregarParcela()
{
    const int k = indiceElegidoCombo_;
    if (k < 1 || k > m_.NumParcelas() || !HayCampaña())
        return;
    agregarParcela_->setEnabled(false);
    parcelasPendientes_ = -1;
    const int num = m_.NumCultivosCampaña();
    if (Seleccion() == 0) {
        // The first plot of a crop not yet in the plan starts composing it.
        Seleccion() = num + 1;
        nuevo_ = CultivoCampaña{};
    }
    const int fila = FilaEditada();
    CultivoCampaña* c = CultivoEditado();
    if (!c)
        return;
    const Parcela& p = m_.Parcelas[k];
    const int n = ParcelasDe(*c, fila);

    QString rechazo;
    bool repetida = false;
    if (n >= CultivoCampaña::MaxParcelas) {
        rechazo = kDemasiadasParcelas;
    } else if (num > CultivoCampaña::MaxCultivosConParcelas
               || (fila == num + 1 && num >= CultivoCampaña::MaxCultivosConParcelas)) {
        rechazo = kCienCultivos;
    } else if (Contiene(*c, fila, p.NombreParcela)) {
        rechazo = kYaIntroducida;
        repetida = true;
    } else {
        for (int i = 1; i <= num && rechazo.isEmpty(); ++i)
            if (Contiene(m_.CultivosCampaña[i], i, p.NombreParcela)) {
                rechazo = kOtroCultivo;
                repetida = true;
            }
    }
    if (!rechazo.isEmpty()) {
        Dialogo::Aviso(this, rechazo);
        indiceElegidoCombo_ = 0;
        if (repetida)
            ListaTodas();
        return;
    }

    c->NumParcelasCultivoCampaña = qint16(n + 1);
    ParcelaCultivoCampaña& nueva = c->ParcelasCultivoCampaña[size_t(n + 1)];
    nueva.NombreParcelaCultivoCampaña = p.NombreParcela;
    nueva.SuperficieParcelaCultivoCampaña = p.SuperficieUtilParcela;
    // A crop still without a name gives the plot none: the prompt of the
    // crop box is not a crop.
    const QString cultivo = comboCultivos_->currentText();
    m_.Parcelas[k].CultivoParcela = cultivo == kSeleccionaCultivo ? QString() : cultivo;

    ListaTodas();
    MuestraParcelasCultivo();
}

void FormCultivosCampaña::QuitarParcela()
{
    const int k = indiceElegidoLista_;
    const int fila = FilaEditada();
    CultivoCampaña* c = CultivoEditado();
    if (k < 1 || !c)
        return;
    const int n = ParcelasDe(*c, fila);
    if (k > n)
        return;
    parcelasPendientes_ = -1;
    quitarParcela_->setEnabled(false);
    const QString nombre = c->ParcelasCultivoCampaña[size_t(k)].NombreParcelaCultivoCampaña;
    for (int j = k; j < n; ++j)
        c->ParcelasCultivoCampaña[size_t(j)] = c->ParcelasCultivoCampaña[size_t(j + 1)];
    c->ParcelasCultivoCampaña[size_t(n)] = ParcelaCultivoCampaña{};
    c->NumParcelasCultivoCampaña = qint16(n - 1);
    QuitaCultivoDeParcelas(nombre);
    MuestraParcelasCultivo();
}

void FormCultivosCampaña::QuitaCultivoDeParcelas(const QString& nombreParcela)
{
    // A plot named in another list (a damaged plan may name it twice) keeps
    // its crop; "Salir" gives it that crop's name.
    for (int i = 1; i <= m_.NumCultivosCampaña(); ++i)
        if (Contiene(m_.CultivosCampaña[i], i, nombreParcela))
            return;
    if (Contiene(nuevo_, m_.NumCultivosCampaña() + 1, nombreParcela))
        return;
    for (Parcela& p : m_.Parcelas)
        if (p.NombreParcela == nombreParcela)
            p.CultivoParcela.clear();
}

void FormCultivosCampaña::DescartaComposicion()
{
    const CultivoCampaña composicion = nuevo_;
    nuevo_ = CultivoCampaña{};
    const int fila = m_.NumCultivosCampaña() + 1;
    for (int j = 1; j <= ParcelasDe(composicion, fila); ++j)
        QuitaCultivoDeParcelas(composicion.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña);
}

// ------------------------------------------------------------ restore point

void FormCultivosCampaña::TomaPuntoRestauracion()
{
    copia_.numCultivos = m_.NumCultivosCampaña();
    copia_.cultivos.assign(m_.CultivosCampaña.begin(), m_.CultivosCampaña.end());
    copia_.cultivoParcela.clear();
    for (const Parcela& p : m_.Parcelas)
        copia_.cultivoParcela << p.CultivoParcela;
}

void FormCultivosCampaña::VuelveAPuntoRestauracion()
{
    m_.CultivosCampaña.Redimensiona(copia_.numCultivos);
    for (int i = 1; i <= copia_.numCultivos && i <= int(copia_.cultivos.size()); ++i) {
        const CultivoCampaña& guardado = copia_.cultivos[size_t(i - 1)];
        CultivoCampaña& c = m_.CultivosCampaña[i];
        c.NumParcelasCultivoCampaña = guardado.NumParcelasCultivoCampaña;
        c.ParcelasCultivoCampaña = guardado.ParcelasCultivoCampaña;
    }
    // The plots go back to the crops they carried with those lists; plots
    // made since keep theirs.
    for (int k = 1; k <= m_.NumParcelas() && k <= copia_.cultivoParcela.size(); ++k)
        m_.Parcelas[k].CultivoParcela = copia_.cultivoParcela[k - 1];
    nuevo_ = CultivoCampaña{};
}

// ---------------------------------------------------------- storing the plan

bool FormCultivosCampaña::GrabaPlan()
{
    PreparaRutaCampaña(m_);
    if (!GrabaFicheroCultivosCampaña(m_))
        return false;
    // In a campaign without plots the template, table and file, stays as it
    // is: its table may never have been read in this run.
    if (m_.NumParcelas() > 0) {
        CopiaCultivosAModelo(m_);
        GrabaFicheroCultivosModelo(m_);
    }
    return true;
}

void FormCultivosCampaña::NewCultivos()
{
    PintaFilaActual();
    const int num = m_.NumCultivosCampaña();
    const int sel = Seleccion();
    if (!HayCampaña() || (sel >= 1 && sel <= num))
        return;
    const QString nombre = comboCultivos_->currentText();
    if (nombre.isEmpty() || nombre == kSeleccionaCultivo)
        return;
    if (!m_.CultivosCampaña.Crece())
        return;
    const int fila = m_.NumCultivosCampaña();
    CultivoCampaña& c = m_.CultivosCampaña[fila];
    if (sel == fila) {
        c.NumParcelasCultivoCampaña = qint16(ParcelasDe(nuevo_, fila));
        c.ParcelasCultivoCampaña = nuevo_.ParcelasCultivoCampaña;
    }
    c.CertificacionCultivoCampaña = comboCertificacion_->currentText();
    c.NombreCultivoCampaña = nombre;
    const QDate fecha = QDate::fromString(textFecha_->text(), QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid())
        c.FechaCultivoCampaña = DiaOle(fecha);
    c.DuracionCultivoCampaña = float(textDuracion_->Valor());
    c.SuperficieCultivoCampaña = SumaSuperficies(c, fila);
    // Not stored, not kept: the boxes and the plots composed stay, to be
    // added again.
    if (!GrabaPlan()) {
        m_.CultivosCampaña.Borra(fila);
        return;
    }
    cambios_.Alta(m_.CultivosCampaña);

    ReponeCajas();
    ActivaBotones();
    ConstruyeGrid();
    parcelasPendientes_ = 0;
    datosPendientes_ = 0;
    TomaPuntoRestauracion();
}

void FormCultivosCampaña::ModificarCultivos()
{
    const int sel = Seleccion();
    const int num = m_.NumCultivosCampaña();
    if (sel > num)
        return;
    PintaFilaActual();
    // With no crop selected nothing is stored, and what waits to be stored
    // keeps waiting.
    if (sel < 1 || !HayCampaña())
        return;
    // Every crop keeps what its boxes show, whether it holds plots or not.
    CultivoCampaña& c = m_.CultivosCampaña[sel];
    const CultivoCampaña antes = c;
    c.NombreCultivoCampaña = comboCultivos_->currentText();
    const QDate fecha = QDate::fromString(textFecha_->text(), QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid())
        c.FechaCultivoCampaña = DiaOle(fecha);
    c.DuracionCultivoCampaña = float(textDuracion_->Valor());
    c.CertificacionCultivoCampaña = comboCertificacion_->currentText();
    c.SuperficieCultivoCampaña = SumaSuperficies(c, sel);
    // Not stored, not kept: the crop stays selected with what its boxes
    // show, to be stored again.
    if (!GrabaPlan()) {
        m_.CultivosCampaña[sel] = antes;
        return;
    }
    cambios_.Renombra(antes.NombreCultivoCampaña, c.NombreCultivoCampaña);
    Seleccion() = 0;
    ActivaBotones();
    ConstruyeGrid();
    ReponeCajas();
    parcelasPendientes_ = 0;
    datosPendientes_ = 0;
    TomaPuntoRestauracion();
}

void FormCultivosCampaña::EliminarCultivos()
{
    const int sel = Seleccion();
    const int num = m_.NumCultivosCampaña();
    if (sel < 1 || sel > num || !HayCampaña()) {
        if (sel == 0)
            PintaFilaActual();
        return;
    }
    if (Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este cultivo "))) {
        QStringList parcelas;
        const CultivoCampaña borrado = m_.CultivosCampaña[sel];
        for (int j = 1; j <= ParcelasDe(borrado, sel); ++j)
            parcelas << borrado.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña;
        m_.CultivosCampaña.Borra(sel);
        if (!GrabaPlan()) {
            // Not stored, not deleted: the crop stays selected.
            m_.CultivosCampaña.Inserta(sel, borrado);
            return;
        }
        cambios_.Borra(borrado.NombreCultivoCampaña);
        // The crop's plots are planned for no crop any more.
        for (const QString& p : parcelas)
            QuitaCultivoDeParcelas(p);
        ReponeCajas();
        ActivaBotones();
        ConstruyeGrid();
        parcelasPendientes_ = 0;
        datosPendientes_ = 0;
        ListaTodas();
        TomaPuntoRestauracion();
    } else {
        // Plot changes made before still wait for a store or for "Salir" to
        // undo them.
        Seleccion() = 0;
        listListaParcelas_->clear();
        indiceElegidoLista_ = 0;
        quitarParcela_->setEnabled(false);
        ListaTodas();
        ActivaBotones();
    }
    PintaFilaActual();
}

void FormCultivosCampaña::CancelarCultivos()
{
    if (!cargada_)
        return;
    parcelasPendientes_ = -1;
    DescartaComposicion();
    ReponeCajas();
    ActivaBotones();
    botonCrearFinca_->setEnabled(false);
    ConstruyeGrid();
}

void FormCultivosCampaña::CopiarCultivos()
{
    if (!HayCampaña())
        return;
    if (m_.NumCultivosCampaña() > 0) {
        Dialogo::Aviso(this, QStringLiteral("Existen cultivos añadidos, por lo que debe proceder a eliminarlos "
                                            "individualmente antes de proceder a la copia"));
        return;
    }
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la copia de los cultivos existentes de la anterior campaña ")))
        return;
    m_.CopiandoCultivosAnterior = -1;
    // A crop being composed has no row to go to once the plan is filled.
    DescartaComposicion();
    ReponeCajas();
    ActivaBotones();
    LeeFicheroCultivosModelo(m_);
    CopiaModeloACultivos(m_);
    PreparaRutaCampaña(m_);
    // Not stored, not kept: the plan stays empty, as its file.
    if (!GrabaFicheroCultivosCampaña(m_))
        m_.CultivosCampaña.Limpia();
    ConstruyeGrid();
    TomaPuntoRestauracion();
}

// ------------------------------------------------------- the other windows

void FormCultivosCampaña::NuevoCultivoMaestro()
{
    // Its closing refills ComboCultivos with the whole crop master.
    if (cargada_)
        AbreCultivoNuevo(m_, 11, this);
}

void FormCultivosCampaña::CrearFinca()
{
    const int sel = Seleccion();
    if (sel < 1 || sel > m_.NumCultivosCampaña() || !HayCampaña())
        return;
    const CultivoCampaña cultivo = m_.CultivosCampaña[sel];
    // The new farm comes with the crop's plots as its members.
    const auto crece = [&] {
        if (!m_.Fincas.Crece()) {
            AvisaTablaLlena(this, kFincasNoCaben);
            return false;
        }
        Finca& f = m_.Fincas.Ultima();
        f.CultivoFinca = cultivo.NombreCultivoCampaña;
        const int n = qMin(ParcelasDe(cultivo, sel), int(Finca::MaxParcelas));
        f.NumParcelasFinca = qint16(n);
        for (int j = 1; j <= n; ++j) {
            const ParcelaCultivoCampaña& p = cultivo.ParcelasCultivoCampaña[size_t(j)];
            ParcelaFinca& miembro = f.ParcelasFinca[size_t(j)];
            miembro.NombreParcelaFinca = p.NombreParcelaCultivoCampaña;
            // The notebook finds a farm's plots by their reference, as the farm
            // editor sets it for every member it adds.
            miembro.ReferenciaParcelaFinca = p.NombreParcelaCultivoCampaña;
            miembro.SuperficieParcelaFinca = p.SuperficieParcelaCultivoCampaña;
        }
        f.SuperficieFinca = FormGesFinca::SuperficieMiembros(m_, f);
        return true;
    };
    AbreEditorNuevo<FormGesFinca>(m_, m_.EdicionFinca, crece, 0, this);
}

void FormCultivosCampaña::NuevaParcela()
{
    if (!HayCampaña())
        return;
    const int antes = m_.NumParcelas();
    AbreParcelaNueva(m_, 2, this);
    if (m_.NumParcelas() <= antes)
        return;
    // The new plot is the one to add.
    const int k = m_.NumParcelas();
    ListaTodas();
    comboListaParcelas_->EstableceTexto(m_.Parcelas[k].NombreParcela);
    indiceElegidoCombo_ = k;
    agregarParcela_->setEnabled(true);
}

// ---------------------------------------------------------------- leaving

void FormCultivosCampaña::AceptarCultivos()
{
    if (datosPendientes_ == -1
        && !Dialogo::Confirma(this, QStringLiteral("Ha modificado o introducido datos de cultivos y no se han añadido o "
                                                   "modificado. Confirmar salir de la pantalla de Gestión de cultivos. "))) {
        Dialogo::Aviso(this, QStringLiteral("Para añadir un cultivo nuevo pulse el botón -Agregar cultivo-. Para "
                                            "modificar pulsar el botón -Modificar cambios-. Para eliminar un cultivo "
                                            "pulsar -Eliminar cultivo-"));
        return;
    }
    datosPendientes_ = 0;
    if (parcelasPendientes_ == -1) {
        VuelveAPuntoRestauracion();
        parcelasPendientes_ = 0;
    }
    nuevo_ = CultivoCampaña{};

    // Every plot takes the name of the crop that holds it; plots in no list
    // keep what they carry.
    CultivosDelPlanAParcelas(m_);

    cambios_.EnRelleno(origenMas_, [this] {
        Ventanas::RellenaOrigen(Llamadores(), m_.EdicionCultivoCampaña.Origen, m_.CultivosCampaña,
                                &CultivoCampaña::NombreCultivoCampaña);
    });

    if (HayCampaña()) {
        PreparaRutaCampaña(m_);
        GrabaFicheroParcelas(m_);
    }
    Seleccion() = 0;
    indiceElegidoCombo_ = 0;
    QDialog::accept();
}

void FormCultivosCampaña::reject()
{
    // The crop being composed goes with the window: its plots are planned
    // for no crop. Plot changes not stored go too, as "Salir" drops them:
    // left in memory, the next write of the plan would store them.
    if (cargada_ && Seleccion() == m_.NumCultivosCampaña() + 1)
        DescartaComposicion();
    if (parcelasPendientes_ == -1) {
        VuelveAPuntoRestauracion();
        parcelasPendientes_ = 0;
    }
    nuevo_ = CultivoCampaña{};
    Seleccion() = 0;
    QDialog::reject();
}

void FormCultivosCampaña::mousePressEvent(QMouseEvent* e)
{
    calendario_->hide();
    QDialog::mousePressEvent(e);
}

bool FormCultivosCampaña::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == textDuracion_) {
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, textDuracion_, [this] { textDuracion_->selectAll(); });
        else if (e->type() == QEvent::FocusOut)
            razonSalidaDuracion_ = static_cast<QFocusEvent*>(e)->reason();
    }
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == textFecha_) {
                textDuracion_->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (objeto == textDuracion_) {
                comboCertificacion_->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (objeto == comboCertificacion_ || objeto == comboCertificacion_->lineEdit()) {
                comboListaParcelas_->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, e);
}

const TablaLlamadores& FormCultivosCampaña::Llamadores()
{
    // The prompt each entry window shows for no crop.
    static const QString aviso = QStringLiteral("Selección de cultivo");
    static const TablaLlamadores tabla{{1, "FormGesAnalisis", "ComboCultivo", aviso},
                                       {2, "FormGesNitrogeno", "ComboCultivo", aviso},
                                       {3, "FormGesRiego", "ComboCultivo", aviso},
                                       {4, "FormGesGastoIngreso", "ComboCultivo", TextosLibro::kSeleccionCultivo},
                                       {5, "FormGesLaboreo", "ComboCultivo", aviso},
                                       {6, "FormGesTratamientos", "ComboCultivo", aviso},
                                       {7, "FormGesCosecha", "ComboCultivo", aviso},
                                       {8, "FormGesPlantacion", "ComboCultivo", aviso},
                                       {9, "FormGesEstructurales", "ComboCultivo", aviso},
                                       {10, "FormGesRastrojos", "ComboCultivo", aviso},
                                       {11, "FormGesActuaciones", "ComboCultivo", aviso},
                                       {12, "FormGesJustificacion", "ComboCultivo", aviso},
                                       {13, "FormGesOrden", "ComboCultivo", aviso},
                                       {14, "FormGesPartes", "ComboCultivo", aviso},
                                       {15, "FormGesInversiones", "ComboCultivo"},
                                       {16, "FormDesgloseFacturas", "ComboCultivo", TextosLibro::kSeleccionCultivo}};
    return tabla;
}

void AbreCultivosCampaña(Modelo& m, int origen, QWidget* padre)
{
    if (origen != 0)
        m.EdicionCultivoCampaña.Origen = origen;
    FormCultivosCampaña ventana(m, padre);
    ventana.AbiertaPorMas(origen);
    ventana.exec();
}
