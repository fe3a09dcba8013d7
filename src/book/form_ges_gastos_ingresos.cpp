#include "book/form_ges_gastos_ingresos.h"

#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/impresion_listado.h"
#include "core/modelo.h"
#include "filters/filters.h"
#include "platform/ancho_cifras.h"
#include "platform/dialogos.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QButtonGroup>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QPushButton* BotonRegistro(QWidget* padre, const char* nombre, const QString& texto, bool activo = true)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setAutoDefault(false);
    b->setEnabled(activo);
    return b;
}

QRadioButton* OpcionRegistro(QWidget* padre, const char* nombre, const QString& texto, bool activa = true)
{
    auto* o = new QRadioButton(texto, padre);
    o->setObjectName(QString::fromUtf8(nombre));
    o->setEnabled(activa);
    return o;
}

QLabel* EtiquetaRegistro(QWidget* padre, const char* nombre, const QString& texto = {})
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

} // namespace

FormGesGastosIngresos::FormGesGastosIngresos(Modelo& m, QWidget* principal)
    : QWidget(principal, Qt::Window), m_(m), principal_(principal)
{
    setObjectName(QStringLiteral("FormGesGastosIngresos"));
    setWindowTitle(QStringLiteral("Gastos e ingresos"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    ConectaFiltros();
    AvisaAlSoltarLibro();
}

// Another holding's book is not this window's: it closes first, as Salir
// does, while the old holding is still current. Before another campaign an
// entry being typed is cancelled, and the register stays.
void FormGesGastosIngresos::AvisaAlSoltarLibro()
{
    Ventanas::AvisaAlSoltar(this, [this](bool explotacion) {
        if (explotacion) {
            soltando_ = true;
            close();
            return;
        }
        if (editor_)
            editor_->reject();
        AvisaAlSoltarLibro();
    });
}

// ------------------------------------------------------------ controls

void FormGesGastosIngresos::CreaControles()
{
    labelExplotaciones_ = EtiquetaRegistro(this, "LabelExplotaciones");
    QFont negrita = labelExplotaciones_->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    labelExplotaciones_->setFont(negrita);
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridGI"));
    grid_->EstableceColumnas(kColumnasListado);
    QPalette fondo = grid_->palette();
    fondo.setColor(QPalette::Base, FondoListado());
    grid_->setPalette(fondo);

    // The grid and the chart share one place; the chart, when shown, lies
    // over the grid.
    auto* lugar = new QGridLayout;
    lugar->addWidget(grid_, 0, 0);
    lugar->addWidget(CreaGrafico(), 0, 0);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(lugar, 1);
    izquierda->addWidget(CreaPieGrafico());
    izquierda->addWidget(CreaTotales());
    auto* centro = new QHBoxLayout;
    centro->addLayout(izquierda, 1);
    centro->addWidget(CreaColumnaBotones());
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(labelExplotaciones_, 0, Qt::AlignHCenter);
    capa->addLayout(centro, 1);
    capa->addWidget(CreaBarraFiltros());
}

QWidget* FormGesGastosIngresos::CreaColumnaBotones()
{
    auto* columna = new QWidget(this);
    auto* c = new QVBoxLayout(columna);
    c->setContentsMargins(0, 0, 0, 0);
    newGI_ = BotonRegistro(this, "NewGI", QStringLiteral("Nuevo"));
    editaGI_ = BotonRegistro(this, "EditaGI", QStringLiteral("Editar"), false);
    eliminarGI_ = BotonRegistro(this, "EliminarGI", QStringLiteral("Eliminar"), false);
    copiarTodo_ = BotonRegistro(this, "CopiarTodo", QStringLiteral("Copiar"), false);
    for (QWidget* w : {newGI_, editaGI_, eliminarGI_, copiarTodo_})
        c->addWidget(w);
    c->addSpacing(8);
    // The print button prints the summaries for now.
    QPushButton* graficoGI = BotonRegistro(this, "GraficoGI", QStringLiteral("Gráfico"));
    c->addWidget(graficoGI);
    connect(graficoGI, &QPushButton::clicked, this, &FormGesGastosIngresos::DibujaGraficoMensual);
    const struct {
        const char* nombre;
        const char* texto;
        ClaseResumen clase;
    } resumenes[] = {
        {"ResumenCat", "Resumen por categorías", ClaseResumen::Categorias},
        {"ResumenSub", "Resumen por subcategorías", ClaseResumen::Subcategorias},
        {"ResumenFincas", "Resumen por fincas", ClaseResumen::Fincas},
        {"ResumenParcelas", "Resumen por parcelas", ClaseResumen::Parcelas},
        {"ResumenCultivos", "Resumen por cultivos", ClaseResumen::Cultivos},
        {"ResumenDest", "Resumen por destinatarios", ClaseResumen::Destinatarios},
    };
    for (const auto& r : resumenes) {
        QPushButton* b = BotonRegistro(this, r.nombre, QString::fromUtf8(r.texto));
        c->addWidget(b);
        const ClaseResumen clase = r.clase;
        connect(b, &QPushButton::clicked, this, [this, clase] { Resume(clase); });
    }
    QPushButton* generales = BotonRegistro(this, "ResumenGenerales", QStringLiteral("Resumen por G/I generales"));
    c->addWidget(generales);
    connect(generales, &QPushButton::clicked, this, &FormGesGastosIngresos::ResumeGenerales);
    listadoCompleto_ = BotonRegistro(this, "ListadoCompleto", QStringLiteral("Listado completo"));
    c->addWidget(listadoCompleto_);
    c->addStretch(1);
    imageSubir_ = BotonRegistro(this, "ImageSubir", QStringLiteral("▲"));
    imageSubir_->setToolTip(QStringLiteral("Ir al primer apunte"));
    imageSubir_->setFlat(true);
    c->addWidget(imageSubir_, 0, Qt::AlignHCenter);
    exportar_ = BotonRegistro(this, "Exportar", QStringLiteral("Exportar"));
    c->addWidget(exportar_);
    connect(exportar_, &QPushButton::clicked, this, &FormGesGastosIngresos::Exporta);
    QPushButton* filtrar = BotonRegistro(this, "Filtrar", QStringLiteral("Filtrar"));
    c->addWidget(filtrar);
    connect(filtrar, &QPushButton::clicked, this, [this] { AbreFiltro(m_, this); });
    imprimirGI_ = BotonRegistro(this, "ImprimirGI", QStringLiteral("Imprimir"));
    c->addWidget(imprimirGI_);
    connect(imprimirGI_, &QPushButton::clicked, this, &FormGesGastosIngresos::Imprime);
    salirGI_ = BotonRegistro(this, "SalirGI", QStringLiteral("Salir"));
    c->addWidget(salirGI_);
    return columna;
}

QWidget* FormGesGastosIngresos::CreaBarraFiltros()
{
    auto* barra = new QWidget(this);
    auto* b = new QHBoxLayout(barra);
    b->setContentsMargins(0, 0, 0, 0);

    auto* picture2 = new QGroupBox(barra);
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* tipos = new QVBoxLayout(picture2);
    optionIngresos_ = OpcionRegistro(picture2, "OptionIngresos", QStringLiteral("Solo ingresos"));
    optionGastos_ = OpcionRegistro(picture2, "OptionGastos", QStringLiteral("Solo gastos"));
    optionAmbos_ = OpcionRegistro(picture2, "OptionAmbos", QStringLiteral("Ambos"));
    for (QWidget* w : {optionIngresos_, optionGastos_, optionAmbos_})
        tipos->addWidget(w);
    b->addWidget(picture2);

    // The order options are one group: book order and the five sorts.
    auto* orden = new QGroupBox(barra);
    auto* ordenes = new QGridLayout(orden);
    optionOrden_ = OpcionRegistro(orden, "OptionOrden", QStringLiteral("Ordenar por orden"));
    ordenes->addWidget(optionOrden_, 0, 0);
    const struct {
        const char* nombre;
        const char* texto;
        ClaveOrden clave;
        int fila, columna;
    } claves[] = {
        {"OptionFecha", "Ordenar por fecha", ClaveOrden::Fecha, 1, 0},
        {"OptionCultivo", "Ordenar por cultivo", ClaveOrden::Cultivo, 2, 0},
        {"OptionFinca", "Ordenar por finca", ClaveOrden::Finca, 0, 1},
        {"OptionDestinatario", "Ordenar por dest.", ClaveOrden::Destinatario, 1, 1},
        {"OptionSubcategoria", "Ordenar por subc.", ClaveOrden::Subcategoria, 2, 1},
    };
    for (const auto& c : claves) {
        QRadioButton* o = OpcionRegistro(orden, c.nombre, QString::fromUtf8(c.texto));
        ordenes->addWidget(o, c.fila, c.columna);
        const ClaveOrden clave = c.clave;
        connect(o, &QRadioButton::clicked, this, [this, clave] { Ordena(clave); });
    }
    b->addWidget(orden);

    auto* listas = new QGridLayout;
    checkTransferencias_ = new QCheckBox(QStringLiteral("Sin transferencias"), barra);
    checkTransferencias_->setObjectName(QStringLiteral("CheckTransferencias"));
    comboCuentas_ = new QComboBox(barra);
    comboCuentas_->setObjectName(QStringLiteral("ComboCuentas"));
    comboCuentas_->setMinimumContentsLength(18);
    comboCampaña_ = new QComboBox(barra);
    comboCampaña_->setObjectName(QStringLiteral("ComboCampaña"));
    comboCampaña_->setMinimumContentsLength(14);
    listas->addWidget(checkTransferencias_, 0, 1);
    listas->addWidget(EtiquetaRegistro(barra, "LabelCuenta", QStringLiteral("Cuenta:")), 1, 0);
    listas->addWidget(comboCuentas_, 1, 1);
    listas->addWidget(EtiquetaRegistro(barra, "Label3", QStringLiteral("Campaña:")), 2, 0);
    listas->addWidget(comboCampaña_, 2, 1);
    b->addLayout(listas);
    b->addStretch(1);

    auto* picture3 = new QGroupBox(barra);
    picture3->setObjectName(QStringLiteral("Picture3"));
    auto* modos = new QVBoxLayout(picture3);
    optionEntradaFacturas_ = OpcionRegistro(picture3, "OptionEntradaFacturas", QStringLiteral("Entrada por facturas"));
    optionEntradaConceptos_ =
        OpcionRegistro(picture3, "OptionEntradaConceptos", QStringLiteral("Entrada por conceptos"));
    modos->addWidget(optionEntradaFacturas_);
    modos->addWidget(optionEntradaConceptos_);
    b->addWidget(picture3, 0, Qt::AlignBottom);
    return barra;
}

// The totals under the grid, on its right.
QWidget* FormGesGastosIngresos::CreaTotales()
{
    auto* fila = new QWidget(this);
    auto* totales = new QHBoxLayout(fila);
    totales->setContentsMargins(0, 0, 0, 0);
    totales->addStretch(1);
    labelIngresos_ = EtiquetaRegistro(fila, "LabelIngresos");
    labelGastos_ = EtiquetaRegistro(fila, "LabelGastos");
    labelSaldo_ = EtiquetaRegistro(fila, "LabelSaldo");
    const std::pair<const char*, const char*> etiquetas[] = {
        {"Label2", "Ingresos:"}, {"Label4", "Gastos:"}, {"Label6", "Saldo:"}};
    QLabel* valores[] = {labelIngresos_, labelGastos_, labelSaldo_};
    for (int k = 0; k < 3; ++k) {
        totales->addSpacing(12);
        totales->addWidget(EtiquetaRegistro(fila, etiquetas[k].first, QString::fromUtf8(etiquetas[k].second)));
        valores[k]->setMinimumWidth(PixelesDeTwips(1500));
        valores[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valores[k]->setFrameShape(QFrame::StyledPanel);
        totales->addWidget(valores[k]);
    }
    return fila;
}

// ------------------------------------------------------------ load

void FormGesGastosIngresos::Carga()
{
    const int h = m_.ExplotacionActual;
    const QString explotacion = h >= 1 && h <= m_.Explotaciones.Num() ? m_.Explotaciones[h].NombreExplotacion : QString();
    labelExplotaciones_->setText(QStringLiteral("GASTOS E INGRESOS [Explotación: ") + explotacion
                                 + QStringLiteral("]"));
    // Farms and crops written in capitals by older versions show as the
    // rest do.
    bool cambiado = false;
    const QString mayusculas = QStringLiteral("EXPLOTACIÓN");
    for (Apunte& a : m_.Apuntes) {
        for (TextoFila* campo : {&a.FincaApunte, &a.CultivoApunte})
            if (QString(*campo) == mayusculas) {
                *campo = QStringLiteral("Explotación");
                cambiado = true;
            }
    }
    if (cambiado)
        m_.Apuntes.AnotaCambio();
    RellenaCuentas();
    RellenaCampañas();
    filtros_.campaña = m_.CampañaActual;
    if (m_.CampañaActual > 0 && m_.CampañaActual < comboCampaña_->count())
        comboCampaña_->setCurrentIndex(m_.CampañaActual);
    (m_.EntradaPorFacturas == -1 ? optionEntradaFacturas_ : optionEntradaConceptos_)->setChecked(true);
    MuestraFiltros();
    HabilitaBotones();
    setWindowState(windowState() | Qt::WindowMaximized);
    cargada_ = true;
}

void FormGesGastosIngresos::RellenaCuentas()
{
    comboCuentas_->clear();
    comboCuentas_->addItem(QStringLiteral("Todas"));
    for (const Cuenta& c : m_.Cuentas)
        comboCuentas_->addItem(c.NombreCuenta);
    comboCuentas_->setCurrentIndex(0);
}

void FormGesGastosIngresos::RellenaCampañas()
{
    comboCampaña_->clear();
    comboCampaña_->addItem(QStringLiteral("Todas"));
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        comboCampaña_->addItem(m_.Campañas.Nombre(h, c));
    comboCampaña_->setCurrentIndex(0);
}

FormGesGastosIngresos::Sellos FormGesGastosIngresos::SellosActuales() const
{
    Sellos s;
    s.apuntes = m_.Apuntes.Cambios();
    s.cuentas = m_.Cuentas.Cambios();
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        s.campañas << m_.Campañas.Nombre(h, c);
    return s;
}

// ------------------------------------------------------------ listing

void FormGesGastosIngresos::Activa()
{
    if (!cargada_ || saliendo_ || exportando_ || m_.EdicionApunte.Imprimiendo == -1)
        return;
    const bool comoReactivado = filtros_.tipo == TipoRegistro::Ambos && filtros_.ordenLibro && !filtros_.vistaOrdenada
                                && !filtros_.resumen && filtros_.Clase() == filtros_.ClasePorMarca();
    if (listado1_ && comoReactivado && SellosActuales() == sellos_)
        return;
    filtros_.Reactiva();
    Lista();
}

void FormGesGastosIngresos::Lista()
{
    const QString cuenta = filtros_.cuenta > 0 && filtros_.cuenta < comboCuentas_->count()
                               ? comboCuentas_->itemText(filtros_.cuenta)
                               : QString();
    listado_ = filtros_.vistaOrdenada ? ListaOrdenada()
                                      : ListaApuntes(m_, FiltroListado{filtros_.Clase(), cuenta, filtros_.campaña});
    if (listado_.filaFinal)
        filaFinal_ = listado_.filaFinal;
    m_.TotalIngresos = EnEuros(listado_.ingresos);
    m_.TotalGastos = EnEuros(listado_.gastos);

    resumenGrupos_ = false;
    PreparaGrid();
    const int filas = listado_.mapa.Num();
    grid_->EstableceFilas(qMax(30, filas + 1));
    grid_->EstableceTextos(
        filas, [this](int f, int c) { return TextoCeldaListado(m_, listado_, f, c); },
        [this](int f, int c) { return ColoresCeldaListado(m_, listado_, f, c); });
    for (int c = kPrimeraCifraListado; c <= kUltimaCifraListado; ++c)
        EnsanchaCifras(c, CifrasMasAnchasListado(m_, listado_, c));
    MuestraUltimaFila(filas);
    TrasListar();
}

// The grid cleared, with the listing's titles, widths and alignments.
void FormGesGastosIngresos::PreparaGrid()
{
    OcultaGrafico();
    grid_->LimpiaTextos();
    grid_->QuitaColores();
    for (int c = 0; c < kColumnasListado; ++c) {
        grid_->EstableceTexto(0, c, TituloColumnaListado(c, m_.NombreImpuesto));
        grid_->AnchoColumna(c, AnchoColumnaListado(c));
        grid_->AlineaColumna(c, AlineacionColumnaListado(c));
    }
}

// An amount column as wide as its widest figure `textos` needs, never
// narrower than its own width: a figure is never cut with "…".
void FormGesGastosIngresos::EnsanchaCifras(int columna, const QStringList& textos)
{
    grid_->AnchoColumna(columna, AnchoTextosVisible(*grid_, AnchoColumnaListado(columna), textos));
}

// The last of the `filas` rows listed in view at the foot, not the blank
// rows under it: a listing shorter than the view shows from its first row.
void FormGesGastosIngresos::MuestraUltimaFila(int filas)
{
    // Rows just added reach the scroll bar's range only at the grid's next
    // layout: without it the scroll would stop at the old last row.
    grid_->doItemsLayout();
    grid_->MuestraArriba(qMax(1, filas - grid_->FilasQueCaben() + 1));
}

// What every listing and summary ends with: no row selected, the totals
// and the bar shown, the stamps an unchanged activation compares.
void FormGesGastosIngresos::TrasListar()
{
    filaResaltada_ = 1;
    QuitaSeleccion();
    MuestraTotales();
    MuestraFiltros();
    sellos_ = SellosActuales();
    listado1_ = true;
    ++listados_;
}

// What the bar says the working copy takes.
EstadoCopia FormGesGastosIngresos::EstadoDeCopia() const
{
    EstadoCopia e;
    e.generales = filtros_.resumenGenerales;
    e.campaña = filtros_.campaña;
    e.cuenta = filtros_.cuenta;
    e.nombreCuenta = filtros_.cuenta < comboCuentas_->count() ? comboCuentas_->itemText(filtros_.cuenta) : QString();
    e.sinTransferencias = filtros_.sinTransferencias;
    return e;
}

Listado FormGesGastosIngresos::ListaOrdenada()
{
    copia_ = EligeCopiaApuntes(m_, EstadoDeCopia());
    OrdenaCopiaApuntes(m_, copia_, orden_);
    return ListaCopiaOrdenada(m_, copia_, filtros_.tipo, filtros_.campaña);
}

void FormGesGastosIngresos::Ordena(ClaveOrden clave)
{
    orden_ = clave;
    filtros_.EligeOrdenacion();
    Lista();
}

// A grouping summary: every account (the list shows "Todas"), the campaign
// chosen, no row selected.
void FormGesGastosIngresos::Resume(ClaseResumen clase)
{
    filtros_.Resumen(false);
    resumen_ = ResumeLibro(m_, clase, filtros_.campaña);
    listado_ = Listado{};
    listado_.ingresos = resumen_.ingresos;
    listado_.gastos = resumen_.gastos;
    m_.TotalIngresos = EnEuros(resumen_.ingresos);
    m_.TotalGastos = EnEuros(resumen_.gastos);
    filaFinal_ = int(resumen_.filas.size()) + 1;
    resumenGrupos_ = true;

    PreparaGrid();
    const int filas = int(resumen_.filas.size());
    if (filas > 0 && !TituloResumen(clase).isEmpty())
        grid_->EstableceTexto(0, 2, TituloResumen(clase));
    grid_->EstableceFilas(qMax(30, filas + 1));
    grid_->EstableceTextos(
        filas, [this](int f, int c) { return TextoCeldaResumen(resumen_, f, c); },
        [this](int f, int c) { return ColoresCeldaResumen(resumen_, f, c); });
    // A summary has a row a group: its figures are measured as they show.
    for (int c = kPrimeraCifraListado; c <= kUltimaCifraListado; ++c) {
        QStringList textos;
        for (int f = 1; f <= filas; ++f)
            textos << TextoCeldaResumen(resumen_, f, c);
        EnsanchaCifras(c, textos);
    }
    MuestraUltimaFila(filas);
    TrasListar();
}

// The general entries of every campaign and account, listed as entries.
void FormGesGastosIngresos::ResumeGenerales()
{
    filtros_.Resumen(true);
    Lista();
}

// The chart is saved as a picture; a grouping summary prints itself; any
// other view prints as the book listing, a sorted view in its order.
void FormGesGastosIngresos::Imprime()
{
    if (GraficoVisible()) {
        GuardaImagenGrafico();
        return;
    }
    m_.EdicionApunte.Imprimiendo = -1;
    if (resumenGrupos_) {
        ImprimeResumen(this, m_, resumen_.clase, filtros_.campaña);
    } else {
        if (!filtros_.vistaOrdenada)
            copia_ = EligeCopiaApuntes(m_, EstadoDeCopia());
        const QString cuenta = filtros_.cuenta > 0 && filtros_.cuenta < comboCuentas_->count()
                                   ? comboCuentas_->itemText(filtros_.cuenta)
                                   : QString();
        ImprimeListadoApuntes(this, m_, copia_, cuenta);
    }
    TrasImprimir();
}

// The printout is over: the request goes back to 0. Closing the print
// dialog activates the register again, later, unless it is active already;
// that activation keeps the view printed.
void FormGesGastosIngresos::TrasImprimir()
{
    m_.EdicionApunte.Imprimiendo = 0;
    esperaActivacion_ = !isActiveWindow();
}

// The activation after a printout keeps the view unless the book, the
// accounts or the campaigns changed meanwhile.
bool FormGesGastosIngresos::ActivacionTrasImprimir()
{
    if (!esperaActivacion_)
        return false;
    esperaActivacion_ = false;
    return cargada_ && !saliendo_ && SellosActuales() == sellos_;
}

void FormGesGastosIngresos::MuestraTotales()
{
    const TotalesListado t = TextosTotales(listado_.ingresos, listado_.gastos);
    labelIngresos_->setText(t.ingresos);
    labelGastos_->setText(t.gastos);
    labelSaldo_->setText(t.saldo);
    QPalette p = labelSaldo_->palette();
    p.setColor(QPalette::WindowText, t.colorSaldo);
    labelSaldo_->setPalette(p);
    // Income in green and expense in red, as in the grid.
    QPalette verde = labelIngresos_->palette();
    verde.setColor(QPalette::WindowText, VerdeListado());
    labelIngresos_->setPalette(verde);
    QPalette rojo = labelGastos_->palette();
    rojo.setColor(QPalette::WindowText, RojoListado());
    labelGastos_->setPalette(rojo);
}

// The bar shows the state it ended in; writing it from here runs no
// handler, as the handlers listen to the user's clicks and picks only.
void FormGesGastosIngresos::MuestraFiltros()
{
    (filtros_.tipo == TipoRegistro::Ingresos ? optionIngresos_
     : filtros_.tipo == TipoRegistro::Gastos ? optionGastos_
                                              : optionAmbos_)
        ->setChecked(true);
    optionOrden_->setChecked(filtros_.ordenLibro);
    checkTransferencias_->setChecked(filtros_.sinTransferencias);
    if (filtros_.cuenta == 0)
        comboCuentas_->setCurrentIndex(0);
    if (filtros_.campaña == 0)
        comboCampaña_->setCurrentIndex(0);
}

// ------------------------------------------------------------ selection

int FormGesGastosIngresos::ApunteSeleccionado() const
{
    const int fila = m_.FilaGridApunte;
    if (fila < 1 || fila > listado_.mapa.Num())
        return 0;
    const FilaTabla* f = listado_.mapa.De(fila);
    return f && f->registro >= 1 && f->registro <= m_.Apuntes.Num() ? f->registro : 0;
}

void FormGesGastosIngresos::QuitaSeleccion()
{
    m_.FilaGridApunte = 0;
    if (!EditorAbierto())
        m_.EdicionApunte.Seleccion = 0;
    HabilitaBotones();
}

void FormGesGastosIngresos::HabilitaBotones()
{
    const int e = ApunteSeleccionado();
    const bool libre = !EditorAbierto();
    newGI_->setEnabled(libre);
    editaGI_->setEnabled(libre && e);
    eliminarGI_->setEnabled(libre && e);
    copiarTodo_->setEnabled(libre && e && m_.EntradaPorFacturas != -1);
    optionEntradaConceptos_->setEnabled(libre);
    optionEntradaFacturas_->setEnabled(libre);
    // An empty book has nothing to print or export; the row a new entry's
    // editor holds is not an entry yet.
    const int nueva = !libre && m_.EdicionApunte.Nuevo == -1 ? 1 : 0;
    const bool libro = m_.Apuntes.Num() > nueva;
    imprimirGI_->setEnabled(libre && libro);
    exportar_->setEnabled(libro);
}

void FormGesGastosIngresos::PulsaFila(int fila)
{
    if (filtros_.resumen || filtros_.tipo != TipoRegistro::Ambos)
        return;
    if (fila == 0) {
        m_.FilaGridApunte = 0;
        if (!EditorAbierto())
            m_.EdicionApunte.Seleccion = 0;
        if (filtros_.listado)
            HabilitaBotones();
        return;
    }
    if (fila > listado_.mapa.Num())
        return;
    m_.FilaGridApunte = fila;
    if (!EditorAbierto())
        m_.EdicionApunte.Seleccion = ApunteSeleccionado();
    if (filtros_.listado)
        HabilitaBotones();
    grid_->ColorFila(filaResaltada_, QColor());
    filaResaltada_ = fila;
    if (filtros_.listado)
        grid_->ColorFila(fila, palette().color(QPalette::Highlight));
}

// ------------------------------------------------------------ the bar

void FormGesGastosIngresos::ConectaFiltros()
{
    auto tras = [this](auto accion) {
        return [this, accion] {
            accion();
            Lista();
        };
    };
    connect(comboCampaña_, &QComboBox::activated, this, [this](int k) {
        filtros_.EligeCampaña(k);
        Lista();
    });
    connect(comboCuentas_, &QComboBox::activated, this, [this](int k) {
        if (!filtros_.EligeCuenta(k))
            Dialogo::Aviso(this, QStringLiteral("Elige la cuenta sin tener activado el ordenamiento"));
        Lista();
    });
    connect(checkTransferencias_, &QCheckBox::clicked, this, [this](bool marcada) {
        filtros_.MarcaTransferencias(marcada);
        Lista();
    });
    connect(optionAmbos_, &QRadioButton::clicked, this, tras([this] { filtros_.EligeTipo(TipoRegistro::Ambos); }));
    connect(optionIngresos_, &QRadioButton::clicked, this,
            tras([this] { filtros_.EligeTipo(TipoRegistro::Ingresos); }));
    connect(optionGastos_, &QRadioButton::clicked, this, tras([this] { filtros_.EligeTipo(TipoRegistro::Gastos); }));
    connect(optionOrden_, &QRadioButton::clicked, this, tras([this] { filtros_.EligeOrdenLibro(); }));
    connect(listadoCompleto_, &QPushButton::clicked, this, tras([this] { filtros_.ListadoCompleto(); }));
}

void FormGesGastosIngresos::Conecta()
{
    // After a printout, another window of the program taking the focus
    // means the print dialog's activation went there: the register's next
    // activation is a return like any other.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && w != window()->windowHandle())
            esperaActivacion_ = false;
    });
    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesGastosIngresos::PulsaFila);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { PulsaFila(0); });
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) {
        if (filtros_.resumen || filtros_.listadoCuenta || filtros_.vistaOrdenada || filtros_.tipo != TipoRegistro::Ambos)
            return;
        if (fila >= 1 && fila == m_.FilaGridApunte)
            Edita();
    });
    connect(imageSubir_, &QPushButton::clicked, this, [this] { grid_->scrollToTop(); });
    connect(newGI_, &QPushButton::clicked, this, &FormGesGastosIngresos::Nuevo);
    connect(editaGI_, &QPushButton::clicked, this, &FormGesGastosIngresos::Edita);
    connect(copiarTodo_, &QPushButton::clicked, this, &FormGesGastosIngresos::Copia);
    connect(eliminarGI_, &QPushButton::clicked, this, &FormGesGastosIngresos::Elimina);
    connect(salirGI_, &QPushButton::clicked, this, &FormGesGastosIngresos::Salir);
    for (QRadioButton* o : {optionEntradaFacturas_, optionEntradaConceptos_})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            if (EditorAbierto())
                return;
            m_.EntradaPorFacturas = o == optionEntradaFacturas_ ? -1 : 0;
            GrabaFicheroGeneral(m_);
            HabilitaBotones();
        });
}

bool FormGesGastosIngresos::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !ActivacionTrasImprimir())
        Activa();
    return QWidget::event(e);
}

QWidget* AbreGastosIngresos(Modelo& m, QWidget* principal)
{
    auto* w = Ventanas::Busca<FormGesGastosIngresos>(QStringLiteral("FormGesGastosIngresos"));
    if (!w) {
        w = new FormGesGastosIngresos(m, principal);
        w->Carga();
    }
    Ventanas::TraeAlFrente(w);
    w->Activa();
    return w;
}
