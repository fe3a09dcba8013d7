#include "filters/form_ges_filtro.h"

#include "book/book.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/cajas.h"
#include "platform/hoja_calculo.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/teclas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTodasLasCuentasFiltro = QStringLiteral("Todas las cuentas");

struct ListaDimensionFiltro {
    DimensionFiltro dimension;
    const char* nombre;
    const char* aviso;   // the text at load and after a reset
};

const ListaDimensionFiltro kListasFiltro[] = {
    {DimensionFiltro::Finca, "ComboFincaGI", "SELECCIONA FINCA"},
    {DimensionFiltro::Parcela, "ComboParcelas", "SELECCIONA PARCELA"},
    {DimensionFiltro::Cultivo, "ComboCultivoGI", "SELECCIONA CULTIVO"},
    {DimensionFiltro::Destinatario, "ComboDestinatarioGI", "SELECCIONA DESTINATARIO"},
    {DimensionFiltro::Categoria, "ComboCategoriaGI", "FILTRA POR CATEGORIA"},
    {DimensionFiltro::Subcategoria, "ComboSubcategoriaGI", "SELECCIONA SUBCATEGORÍA"},
};

QString AvisoDimensionFiltro(DimensionFiltro d)
{
    for (const ListaDimensionFiltro& l : kListasFiltro)
        if (l.dimension == d)
            return QString::fromUtf8(l.aviso);
    return {};
}

QRadioButton* OpcionFormFiltro(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* o = new QRadioButton(texto, padre);
    o->setObjectName(QString::fromUtf8(nombre));
    return o;
}

void ColorTextoFiltro(QLabel* l, const QColor& color)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
}

} // namespace

FormGesFiltro::FormGesFiltro(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesFiltro"));
    setWindowTitle(QStringLiteral("Filtrado Gastos e ingresos"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    CreaControles();
    Conecta();
}

// ------------------------------------------------------------ controls

void FormGesFiltro::CreaControles()
{
    comboCampaña_ = new QComboBox(this);
    comboCampaña_->setObjectName(QStringLiteral("ComboCampaña"));
    comboCampaña_->setMinimumContentsLength(16);
    labelExplotaciones_ = Titulo(this, QStringLiteral("LISTADO DE MOVIMIENTOS"));
    labelExplotaciones_->setObjectName(QStringLiteral("LabelExplotaciones"));
    imprimir_ = BotonIcono(this, "Imprimir", QStringLiteral("Im"), QStringLiteral("Imprimir"), 28);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(Etiqueta(this, "Label3", QStringLiteral("Campaña:")));
    cabeza->addWidget(comboCampaña_);
    cabeza->addStretch(1);
    cabeza->addWidget(labelExplotaciones_);
    cabeza->addStretch(1);
    cabeza->addWidget(imprimir_);

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridGI"));
    grid_->EstableceColumnas(kColumnasFiltro);

    exportar_ = BotonIcono(this, "Exportar", QStringLiteral("Ex"), QStringLiteral("Exportar a hoja de cálculo"), 28);
    salir_ = Boton(this, "SalirGI", QStringLiteral("Salir"));

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addLayout(cabeza);
    capa->addWidget(grid_, 1);
    capa->addWidget(CreaTotales());
    capa->addWidget(CreaPie());
}

QWidget* FormGesFiltro::CreaTotales()
{
    auto* fila = new QWidget(this);
    auto* totales = new QHBoxLayout(fila);
    totales->setContentsMargins(0, 0, 0, 0);
    totales->addWidget(exportar_);
    totales->addStretch(1);
    labelIngresos_ = Etiqueta(fila, "LabelIngresos");
    labelGastos_ = Etiqueta(fila, "LabelGastos");
    labelSaldoInicial_ = Etiqueta(fila, "LabelSaldoInicial");
    labelSaldo_ = Etiqueta(fila, "LabelSaldo");
    const std::pair<const char*, const char*> etiquetas[] = {
        {"Label2", "Entradas:"}, {"Label4", "Salidas:"}, {"Label1", "Saldo inicial:"}, {"Label6", "Saldo:"}};
    QLabel* valores[] = {labelIngresos_, labelGastos_, labelSaldoInicial_, labelSaldo_};
    for (int k = 0; k < 4; ++k) {
        totales->addSpacing(12);
        totales->addWidget(Etiqueta(fila, etiquetas[k].first, QString::fromUtf8(etiquetas[k].second)));
        valores[k]->setMinimumWidth(PixelesDeTwips(1275));
        valores[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totales->addWidget(valores[k]);
    }
    ColorTextoFiltro(labelIngresos_, VerdeListado());
    ColorTextoFiltro(labelGastos_, RojoListado());
    ColorTextoFiltro(labelSaldoInicial_, VerdeListado());
    return fila;
}

// Under the totals, the lists and options in two rows: the farm, the
// account, the modes and "Salir"; the plot, crop, recipient, category and
// subcategory.
QWidget* FormGesFiltro::CreaPie()
{
    auto* pie = new QWidget(this);

    ComboElegir** listas[] = {&comboFinca_,        &comboParcelas_,  &comboCultivo_,
                              &comboDestinatario_, &comboCategoria_, &comboSubcategoria_};
    for (size_t k = 0; k < std::size(kListasFiltro); ++k)
        *listas[k] = CreaComboElegir(pie, kListasFiltro[k].nombre, 12);
    comboCuentas_ = CreaComboElegir(pie, "ComboCuentas", 12);
    optionTodos_ = OpcionFormFiltro(pie, "OptionTodos", QStringLiteral("Todos los apuntes"));
    optionPendiente_ = OpcionFormFiltro(pie, "OptionPendiente", QStringLiteral("Gasto o ingreso pendiente"));
    optionGenerales_ = OpcionFormFiltro(pie, "OptionGenerales", QStringLiteral("Apuntes generales"));
    auto* modos = new QButtonGroup(pie);
    auto* opciones = new QHBoxLayout;
    for (QRadioButton* o : {optionTodos_, optionPendiente_, optionGenerales_}) {
        modos->addButton(o);
        opciones->addWidget(o);
    }
    opciones->addStretch(1);
    opciones->addWidget(salir_);

    auto* rejilla = new QGridLayout(pie);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(2);
    rejilla->addWidget(comboFinca_, 0, 0);
    rejilla->addWidget(comboCuentas_, 0, 1);
    rejilla->addLayout(opciones, 0, 2, 1, 3);
    ComboElegir* segunda[] = {comboParcelas_, comboCultivo_, comboDestinatario_, comboCategoria_, comboSubcategoria_};
    for (int c = 0; c < 5; ++c) {
        rejilla->addWidget(segunda[c], 1, c);
        rejilla->setColumnStretch(c, 1);
    }
    // The five columns share the width alike, whatever their prompts.
    for (ComboElegir* c : {comboFinca_, comboParcelas_, comboCultivo_, comboDestinatario_, comboCategoria_,
                           comboSubcategoria_, comboCuentas_}) {
        c->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        c->setMinimumWidth(120);
    }
    for (ComboElegir* c : {comboFinca_, comboParcelas_, comboCultivo_, comboDestinatario_, comboCategoria_,
                           comboSubcategoria_, comboCuentas_}) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    return pie;
}

void FormGesFiltro::Conecta()
{
    const std::pair<ComboElegir*, DimensionFiltro> dimensiones[] = {
        {comboFinca_, DimensionFiltro::Finca},
        {comboParcelas_, DimensionFiltro::Parcela},
        {comboCultivo_, DimensionFiltro::Cultivo},
        {comboDestinatario_, DimensionFiltro::Destinatario},
        {comboCategoria_, DimensionFiltro::Categoria},
        {comboSubcategoria_, DimensionFiltro::Subcategoria},
    };
    for (const auto& [lista, dimension] : dimensiones) {
        const DimensionFiltro d = dimension;
        connect(lista, &ComboElegir::Elegido, this, [this, d](int, const QString& texto) { EligeDimension(d, texto); });
    }
    connect(comboCuentas_, &ComboElegir::Elegido, this, [this](int indice, const QString&) { EligeCuenta(indice); });
    connect(comboCampaña_, &QComboBox::activated, this, &FormGesFiltro::EligeCampaña);
    connect(optionTodos_, &QRadioButton::clicked, this, [this] { EligeModo(ModoFiltro::Todos); });
    connect(optionPendiente_, &QRadioButton::clicked, this, [this] { EligeModo(ModoFiltro::Pendientes); });
    connect(optionGenerales_, &QRadioButton::clicked, this, [this] { EligeModo(ModoFiltro::Generales); });
    connect(exportar_, &QPushButton::clicked, this, &FormGesFiltro::Exporta);
    connect(salir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(imprimir_, &QPushButton::clicked, this, &FormGesFiltro::Imprime);
}

// Enter walks farm → plot → crop → recipient → category → subcategory →
// "Salir", and from the account list to "Salir".
bool FormGesFiltro::eventFilter(QObject* o, QEvent* e)
{
    if (EsIntro(e)) {
        QWidget* lista = qobject_cast<QWidget*>(o);
        if (auto* caja = qobject_cast<QLineEdit*>(o))
            lista = caja->parentWidget();
        const std::pair<QWidget*, QWidget*> orden[] = {
            {comboFinca_, comboParcelas_},       {comboParcelas_, comboCultivo_},
            {comboCultivo_, comboDestinatario_}, {comboDestinatario_, comboCategoria_},
            {comboCategoria_, comboSubcategoria_}, {comboSubcategoria_, salir_},
            {comboCuentas_, salir_},
        };
        for (const auto& [desde, hacia] : orden)
            if (lista == desde) {
                hacia->setFocus();
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

// ------------------------------------------------------------ load

void FormGesFiltro::Carga()
{
    for (int c = 0; c < kColumnasFiltro; ++c)
        grid_->AlineaColumna(c, AlineacionColumnaFiltro(c));
    PreparaGridFiltro();
    RellenaListas();
    optionTodos_->setChecked(true);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void FormGesFiltro::RellenaListas()
{
    comboCuentas_->clear();
    comboCuentas_->addItem(kTodasLasCuentasFiltro);
    cuentas_.clear();
    for (int k = 1; k <= m_.Cuentas.Num(); ++k)
        if (m_.Cuentas[k].OcultaCuenta == 0) {
            comboCuentas_->addItem(m_.Cuentas[k].NombreCuenta);
            cuentas_.push_back(k);
        }
    comboCuentas_->EstableceTexto(kTodasLasCuentasFiltro);
    comboCuentas_->setToolTip(kTodasLasCuentasFiltro);

    auto llena = [](ComboElegir* lista, auto& tabla, auto campo, DimensionFiltro d) {
        lista->clear();
        for (const auto& fila : tabla)
            lista->addItem(fila.*campo);
        lista->EstableceTexto(AvisoDimensionFiltro(d));
    };
    llena(comboFinca_, m_.Fincas, &Finca::NombreFinca, DimensionFiltro::Finca);
    llena(comboParcelas_, m_.Parcelas, &Parcela::NombreParcela, DimensionFiltro::Parcela);
    llena(comboDestinatario_, m_.Destinatarios, &Destinatario::NombreDestinatario, DimensionFiltro::Destinatario);
    llena(comboCategoria_, m_.Categorias, &Categoria::NombreCategoria, DimensionFiltro::Categoria);
    llena(comboSubcategoria_, m_.Subcategorias, &Subcategoria::NombreSubcategoria, DimensionFiltro::Subcategoria);
    llena(comboCultivo_, m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña, DimensionFiltro::Cultivo);

    comboCampaña_->clear();
    comboCampaña_->addItem(QStringLiteral("Todas"));
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        comboCampaña_->addItem(m_.Campañas.Nombre(h, c));
    comboCampaña_->setCurrentIndex(m_.CampañaActual > 0 && m_.CampañaActual < comboCampaña_->count()
                                       ? m_.CampañaActual
                                       : -1);
}

// ------------------------------------------------------------ picks

void FormGesFiltro::EligeDimension(DimensionFiltro d, const QString& texto)
{
    comboCuentas_->EstableceTexto(kTodasLasCuentasFiltro);
    comboCuentas_->setToolTip(kTodasLasCuentasFiltro);
    seleccion_.cuenta = 0;
    seleccion_.nombreCuenta.clear();
    seleccion_.dimension = d;
    seleccion_.valor = texto;
    ReponeDimensiones(d);
    TodasSinCampañaActual();
    Lista();
}

void FormGesFiltro::EligeCuenta(int indice)
{
    seleccion_.cuenta = indice >= 1 && indice <= int(cuentas_.size()) ? cuentas_[size_t(indice - 1)] : 0;
    seleccion_.nombreCuenta = seleccion_.cuenta ? m_.Cuentas[seleccion_.cuenta].NombreCuenta : QString();
    comboCuentas_->setToolTip(comboCuentas_->currentText());
    ReponeDimensiones();
    TodasSinCampañaActual();
    Lista();
}

void FormGesFiltro::EligeCampaña(int indice)
{
    comboCuentas_->EstableceTexto(kTodasLasCuentasFiltro);
    comboCuentas_->setToolTip(kTodasLasCuentasFiltro);
    seleccion_.cuenta = 0;
    seleccion_.nombreCuenta.clear();
    seleccion_.campaña = indice >= 1 ? std::optional<int>(indice) : std::nullopt;
    ReponeDimensiones();
    seleccion_.modo = ModoFiltro::Todos;
    optionTodos_->setChecked(true);
    Lista();
}

// A mode keeps the account and the campaign chosen.
void FormGesFiltro::EligeModo(ModoFiltro modo)
{
    ReponeDimensiones();
    seleccion_.modo = modo;
    TodasSinCampañaActual();
    Lista();
}

// With no current campaign the first listing shows the entries saved under
// none; campaign 0 is no campaign to choose, so any later pick lists every
// campaign, as "Todas" does, and the list says so.
void FormGesFiltro::TodasSinCampañaActual()
{
    if (seleccion_.campaña != 0)
        return;
    seleccion_.campaña.reset();
    comboCampaña_->setCurrentIndex(0);
}

void FormGesFiltro::ReponeDimensiones(DimensionFiltro salvo)
{
    if (salvo == DimensionFiltro::Ninguna) {
        seleccion_.dimension = DimensionFiltro::Ninguna;
        seleccion_.valor.clear();
    }
    ComboElegir* listas[] = {comboFinca_,        comboParcelas_,  comboCultivo_,
                             comboDestinatario_, comboCategoria_, comboSubcategoria_};
    for (size_t k = 0; k < std::size(kListasFiltro); ++k)
        if (kListasFiltro[k].dimension != salvo)
            listas[k]->EstableceTexto(QString::fromUtf8(kListasFiltro[k].aviso));
}

// ------------------------------------------------------------ listing

FormGesFiltro::Sellos FormGesFiltro::SellosActuales() const
{
    return Sellos{m_.Apuntes.Cambios(), m_.Cuentas.Cambios()};
}

void FormGesFiltro::Activa()
{
    if (listado1_) {
        if (SellosActuales() != sellos_)
            Lista();
        return;
    }
    seleccion_ = SeleccionFiltro{};
    seleccion_.campaña = m_.CampañaActual;
    Lista();
}

bool FormGesFiltro::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Activa();
    return QDialog::event(e);
}

void FormGesFiltro::Lista()
{
    PreparaGridFiltro();
    listado_ = ListaMovimientos(m_, seleccion_);
    m_.TotalIngresos = EnEuros(listado_.ingresos);
    m_.TotalGastos = EnEuros(listado_.gastos);
    AjustaFilasGridFiltro(listado_.necesarias);
    grid_->EstableceTextos(
        listado_.mapa.Num(), [this](int f, int c) { return TextoCeldaFiltro(m_, listado_, f, c); },
        [this](int f, int c) { return ColoresCeldaFiltro(m_, listado_, f, c); });
    // An amount is never cut: each amount column takes what its widest
    // figure needs, past ten million too.
    for (int c = 3; c <= 8; ++c)
        grid_->AnchoColumna(
            c, AnchoImporteVisible(*grid_, AnchoColumnaFiltro(c), CifrasMasAnchasFiltro(m_, listado_, c)));
    grid_->scrollToTop();
    MuestraTotales();
    sellos_ = SellosActuales();
    listado1_ = true;
    ++listados_;
}

// The grid emptied, its rows kept, with its titles and widths. The entry's
// number is wide enough for the book's last row, as the amounts are for
// their largest figures: a number cut short cannot be looked up.
void FormGesFiltro::PreparaGridFiltro()
{
    grid_->LimpiaTextos();
    for (int c = 0; c < kColumnasFiltro; ++c) {
        grid_->EstableceTexto(0, c, TituloColumnaFiltro(c, m_.NombreImpuesto));
        const int twips = AnchoColumnaFiltro(c);
        if (c == 0)
            grid_->AnchoColumna(c, AnchoTextosVisible(*grid_, twips, {QStringLiteral(" 32767")}));
        else if (c >= 3 && c <= 8)
            grid_->AnchoColumna(c, AnchoImporteVisible(*grid_, twips));
        else
            grid_->AnchoColumna(c, twips);
    }
}

// The grid grows to the rows a listing needs; it never shrinks.
void FormGesFiltro::AjustaFilasGridFiltro(int necesarias)
{
    grid_->CreceHasta(necesarias + 1);
}

// As many rows as the grid's height shows, never fewer than those listed.
void FormGesFiltro::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    grid_->EstableceFilas(qMax(grid_->FilasQueCaben() + 1, listado_.FilaFinal()));
}

void FormGesFiltro::MuestraTotales()
{
    const TotalesFiltro t = TextosTotalesFiltro(listado_);
    labelIngresos_->setText(t.ingresos);
    labelGastos_->setText(t.gastos);
    labelSaldoInicial_->setText(t.saldoInicial);
    labelSaldo_->setText(t.saldo);
    ColorTextoFiltro(labelSaldo_, t.colorSaldo);
}

// ------------------------------------------------------------ printout and export

// What the window lists is printed: the same selection, the same rows.
void FormGesFiltro::Imprime()
{
    ImprimeListadoMovimientos(this, m_, CopiaMovimientos(m_, seleccion_), seleccion_.nombreCuenta);
}

void FormGesFiltro::Exporta()
{
    ExportaHojaCalculo(this, HojaDelFiltro(*grid_, FilaFinalFiltro()), m_.RutaPrograma + QStringLiteral("Exportaciones"),
                       QStringLiteral("Filtrado gastos e ingresos"));
}
