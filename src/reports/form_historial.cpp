#include "reports/form_historial.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/cajas.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The cells' light green, and the caption of the cost label before any
// kind listing has totalled.
const QColor kVerdeHistorial(0xB3, 0xFF, 0xB3);

// The kind combo: its items in order, each with the mode word of its
// listing and whether that listing totals its cost.
struct OperacionHistorial {
    const char* item;
    const char* modo;
    bool coste;
};
const OperacionHistorial kOperacionesHistorial[] = {
    {"Listar todo", "Todo", false},
    {"Movimientos monetarios", "GI", false},
    {"Realización de labores", "Laboreo", true},
    {"Tratamientos fitosanitarios", "Tratamientos", true},
    {"Control de análisis", "Analisis", false},
    {"Fertilización", "Nitrogeno", true},
    {"Riegos", "Riego", true},
    {"Cosechas", "Cosecha", false},
    {"Revisión de maquinaria", "Revision", false},
    {"Plantación", "Plantacion", false},
    {"Mantenimiento de equipos", "Mantenimiento", false},
    {"Limpiezas y desinfeccion", "Desinfeccion", false},
    {"Modificación de elementos", "Estructurales", false},
    {"Gestión de restos de cosecha", "Rastrojos", false},
    {"Gestión de residuos", "Residuos", false},
    {"Otras actuaciones", "Actuaciones", false},
};

// The four filters: mode word, prompt and caption.
struct FiltroVentanaHistorial {
    FiltroHistorial filtro;
    const char* modo;
    const char* aviso;
    const char* rotulo;
};
const FiltroVentanaHistorial kFiltrosHistorial[] = {
    {FiltroHistorial::Fincas, "Fincas", "Listar por fincas", "Listado de la finca: "},
    {FiltroHistorial::Parcelas, "Parcelas", "Listar por parcelas", "Listado de la parcela: "},
    {FiltroHistorial::Cultivo, "Cultivo", "Listar por cultivos", "Listado del cultivo: "},
    {FiltroHistorial::Destinatario, "Destinatario", "Listar por destinatarios", "Listado del destinatario: "},
};

const FiltroVentanaHistorial& DatosFiltroHistorial(FiltroHistorial f)
{
    return kFiltrosHistorial[int(f)];
}

// The names of a master, in row order: what its filter combo lists.
QStringList NombresMaestroHistorial(const Modelo& m, FiltroHistorial f)
{
    switch (f) {
    case FiltroHistorial::Fincas:
        return TextosColumna(m.Fincas, &Finca::NombreFinca);
    case FiltroHistorial::Parcelas:
        return TextosColumna(m.Parcelas, &Parcela::NombreParcela);
    case FiltroHistorial::Cultivo:
        return TextosColumna(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña);
    case FiltroHistorial::Destinatario:
        return TextosColumna(m.Destinatarios, &Destinatario::NombreDestinatario);
    }
    return {};
}

// What the index, the filter lists and the listing are made of: the
// fifteen sources and the four masters the filters name, in the holding and
// campaign they belong to.
std::vector<quint64> SelloHistorial(const Modelo& m)
{
    std::vector<quint64> sello = CambiosFuentesHistorial(m);
    for (quint64 c : {m.Fincas.Cambios(), m.Parcelas.Cambios(), m.CultivosCampaña.Cambios(),
                      m.Destinatarios.Cambios()})
        sello.push_back(c);
    sello.push_back(quint64(m.ExplotacionActual));
    sello.push_back(quint64(m.CampañaActual));
    return sello;
}

QFont LetraHistorial(const char* familia, double puntos, bool subrayada = false)
{
    QFont f(QString::fromUtf8(familia));
    f.setPointSizeF(puntos);
    f.setUnderline(subrayada);
    return f;
}

} // namespace

FormHistorial::FormHistorial(Modelo& m, QWidget* padre) : QWidget(padre, Qt::Window), m_(m)
{
    setObjectName(QStringLiteral("FormHistorial"));
    setWindowTitle(QStringLiteral("Historial"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreaControles();
    ColocaControles();
    Conecta();
    Ventanas::Registra(this);

    // 300 twips from the screen's top and left edges, 600 narrower and 900
    // lower than the screen.
    if (const QScreen* pantalla = screen()) {
        const QRect r = pantalla->availableGeometry();
        setGeometry(r.x() + PixelesDeTwips(300), r.y() + PixelesDeTwips(300), r.width() - PixelesDeTwips(600),
                    r.height() - PixelesDeTwips(900));
    }
    RellenaCombos();
    ConstruyeIndice();
    ListaHistorialCompleto();
}

void FormHistorial::CreaControles()
{
    labelListado_ = new QLabel(QStringLiteral("Listados"), this);
    labelListado_->setObjectName(QStringLiteral("LabelListado"));
    labelListado_->setFont(LetraHistorial("Verdana", 11.25, true));
    check1_ = new QCheckBox(QStringLiteral("Incluir Gastos/Ingresos"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setFont(LetraHistorial("Tahoma", 9));
    check1_->setChecked(true);

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridHistorial"));
    grid_->EstableceColumnas(2);
    grid_->EstableceFilas(1);
    grid_->AlineaColumna(0, Qt::AlignHCenter);
    QPalette p = grid_->palette();
    p.setColor(QPalette::Base, kVerdeHistorial);
    grid_->setPalette(p);
    grid_->AnchoColumna(0, 1200);
    grid_->viewport()->installEventFilter(this);

    auto combo = [this](const char* nombre) {
        ComboElegir* c = CreaComboElegir(this, nombre);
        c->setFont(LetraHistorial("Tahoma", 9));
        c->setMinimumWidth(PixelesDeTwips(2835));
        return c;
    };
    comboOperacion_ = combo("ComboOperacion");
    comboFincas_ = combo("ComboListarFincas");
    comboParcelas_ = combo("ComboListarParcelas");
    comboCultivo_ = combo("ComboListarCultivo");
    comboDestinatario_ = combo("ComboListarDestinatario");

    exportar_ = Boton(this, "ExportarListado", QStringLiteral("Exportar"));
    imprimir_ = Boton(this, "ImprimirListado", QStringLiteral("Imprimir"));
    salir_ = Boton(this, "BotonSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {exportar_, imprimir_, salir_}) {
        b->setFlat(true);
        b->setFont(LetraHistorial("Tahoma", 9.75));
        b->setMinimumSize(PixelesDeTwips(1170), PixelesDeTwips(720));
    }
    labelCosto_ = new QLabel(QStringLiteral("Costo:"), this);
    labelCosto_->setObjectName(QStringLiteral("LabelCosto"));
    labelCosto_->setFont(LetraHistorial("Tahoma", 9.75));
}

// The caption centred over the grid with the check box at its left; the
// grid takes what the window grows; under it the combos (one or two rows,
// see ColocaCombos) with the three buttons at the right, and the cost label.
void FormHistorial::ColocaControles()
{
    auto* v = new QVBoxLayout(this);
    // The window may be made narrower than its controls' widths, as the
    // threshold rule expects: the second row of combos is what makes room.
    v->setSizeConstraint(QLayout::SetNoConstraint);
    auto* arriba = new QGridLayout;
    arriba->addWidget(check1_, 0, 0, Qt::AlignLeft);
    arriba->addWidget(labelListado_, 0, 0, Qt::AlignHCenter);
    v->addLayout(arriba);
    v->addWidget(grid_, 1);

    auto* abajo = new QHBoxLayout;
    combos_ = new QGridLayout;
    abajo->addLayout(combos_);
    abajo->addStretch(1);
    for (QPushButton* b : {exportar_, imprimir_, salir_})
        abajo->addWidget(b, 0, Qt::AlignTop);
    v->addLayout(abajo);
    v->addWidget(labelCosto_, 0, Qt::AlignLeft);
    ColocaCombos(kAnchoUnaFilaHistorial);
}

void FormHistorial::Conecta()
{
    connect(comboOperacion_, &ComboElegir::Elegido, this, [this](int i, const QString&) {
        elegido_ = i;
        labelCosto_->hide();
        ListaPorOperacion(i);
    });
    const std::pair<ComboElegir*, FiltroHistorial> filtros[] = {
        {comboFincas_, FiltroHistorial::Fincas},
        {comboParcelas_, FiltroHistorial::Parcelas},
        {comboCultivo_, FiltroHistorial::Cultivo},
        {comboDestinatario_, FiltroHistorial::Destinatario},
    };
    for (const auto& [c, f] : filtros)
        connect(c, &ComboElegir::Elegido, this, [this, f = f](int i, const QString&) { EligeFiltro(f, i); });
    connect(check1_, &QCheckBox::clicked, this, [this] { PulsaCheck(); });
    connect(grid_, &Rejilla::FilaPulsada, this, [this](int fila) { PulsaFilaHistorial(fila); });
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) { DobleClicHistorial(fila); });
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimeListado(); });
    connect(exportar_, &QPushButton::clicked, this, [this] { ExportaListado(); });
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
}

void FormHistorial::RellenaCombos()
{
    if (comboOperacion_->count() == 0) {
        for (const OperacionHistorial& o : kOperacionesHistorial)
            comboOperacion_->addItem(QString::fromUtf8(o.item));
        comboOperacion_->EstableceTexto(QStringLiteral("Listar todo"));
    }
    const std::pair<ComboElegir*, FiltroHistorial> filtros[] = {
        {comboFincas_, FiltroHistorial::Fincas},
        {comboParcelas_, FiltroHistorial::Parcelas},
        {comboCultivo_, FiltroHistorial::Cultivo},
        {comboDestinatario_, FiltroHistorial::Destinatario},
    };
    for (const auto& [c, f] : filtros) {
        const QString texto = c->TextoElegido();
        c->clear();
        c->addItems(NombresMaestroHistorial(m_, f));
        c->EstableceTexto(texto.isEmpty() ? QString::fromUtf8(DatosFiltroHistorial(f).aviso) : texto);
    }
}

void FormHistorial::ConstruyeIndice()
{
    indice_ = IndiceOrdenadoHistorial(m_);
    GuardaIndiceHistorial(m_, indice_);
    sello_ = SelloHistorial(m_);
}

// N blanks before the caption, N being the grid's width in twips / 166,
// halves to even: the caption then stands about the middle of the column.
QString FormHistorial::CabeceraFrases() const
{
    const int blancos = int(RedondeaPar(double(grid_->width() * 15) / 166.0));
    return QString(qMax(0, blancos), QLatin1Char(' ')) + QStringLiteral(" Actuación realizada");
}

void FormHistorial::RellenaListadoHistorial(const QString& modo, const std::function<int(int)>& veces,
                                            OmisionHistorial omite, const std::function<void()>& antesDeFilas)
{
    modo_ = modo;
    grid_->setUpdatesEnabled(false);
    grid_->LimpiaTextos();
    grid_->EstableceTexto(0, 0, QStringLiteral("     Fecha"));
    grid_->EstableceTexto(0, 1, CabeceraFrases());
    // The grid keeps a row for every entry of the index; it never shrinks.
    grid_->CreceHasta(indice_.Num() + 1);
    if (antesDeFilas)
        antesDeFilas();

    listado_.clear();
    listado_.reserve(size_t(indice_.Num()));
    omision_ = omite;
    for (int e = 1; e <= indice_.Num(); ++e) {
        const int n = veces(e);
        for (int k = 0; k < n; ++k)
            listado_.push_back(FilaListado{indice_[e].FechaHistorial, e});
    }
    // The listing's rows are shown from it, each made when it is shown.
    grid_->EstableceTextos(NumListado(), [this](int fila, int columna) {
        if (fila < 1 || fila > NumListado())
            return QString();
        return columna == 0 ? TextoFechaCorta(listado_[size_t(fila - 1)].Fecha)
            : columna == 1  ? TextoListado(fila)
                            : QString();
    });
    grid_->setUpdatesEnabled(true);
    grid_->DesplazaArriba();
}

QString FormHistorial::TextoListado(int fila) const
{
    if (fila < 1 || fila > NumListado())
        return QString();
    return FraseHistorial(m_, indice_[listado_[size_t(fila - 1)].Entrada], omision_);
}

void FormHistorial::ListaHistorialCompleto()
{
    const bool libro = check1_->isChecked();
    RellenaListadoHistorial(QStringLiteral("Todo"), [this, libro](int e) {
        return libro || indice_[e].TipoHistorial != QStringLiteral("GI") ? 1 : 0;
    });
}

void FormHistorial::ListaPorOperacion(int indice)
{
    if (indice < 0 || indice >= int(std::size(kOperacionesHistorial)))
        return;
    if (indice == 0) {
        ListaHistorialCompleto();
        return;
    }
    const OperacionHistorial& o = kOperacionesHistorial[indice];
    const QString palabra = QString::fromUtf8(o.modo);
    const bool libro = palabra != QStringLiteral("GI") || check1_->isChecked();
    // The sum of the costs as each entry shows them, to the cent, printed
    // as they are.
    Centimos total = 0;
    RellenaListadoHistorial(palabra, [this, palabra, libro, &total](int e) {
        if (!libro || indice_[e].TipoHistorial != palabra)
            return 0;
        total += CentimosDe(CosteHistorial(m_, indice_[e]));
        return 1;
    });
    if (o.coste) {
        labelCosto_->setText(QStringLiteral("Costo total =") + TextoAlCentimo(EnEuros(total))
                             + QStringLiteral(" Euros"));
        labelCosto_->show();
    }
}

void FormHistorial::EligeFiltro(FiltroHistorial filtro, int indice)
{
    labelCosto_->hide();
    elegido_ = indice + 1;
    const QStringList nombres = NombresMaestroHistorial(m_, filtro);
    ListaPorFiltro(filtro, elegido_ >= 1 && elegido_ <= nombres.size() ? nombres[elegido_ - 1] : QString());
}

void FormHistorial::ListaPorFiltro(FiltroHistorial filtro, const QString& nombre)
{
    const FiltroVentanaHistorial& d = DatosFiltroHistorial(filtro);
    nombre_ = nombre;
    const bool libro = check1_->isChecked();
    const OmisionHistorial omite = filtro == FiltroHistorial::Cultivo ? OmisionHistorial::Cultivo
        : filtro == FiltroHistorial::Destinatario                    ? OmisionHistorial::Ninguna
                                                                     : OmisionHistorial::Lugar;
    RellenaListadoHistorial(
        QString::fromUtf8(d.modo),
        [this, filtro, nombre, libro](int e) {
            const Historial& h = indice_[e];
            if (h.TipoHistorial == QStringLiteral("GI") && !libro)
                return 0;
            return VecesEnFiltroHistorial(m_, h, filtro, nombre);
        },
        omite, [this, &d, nombre] { labelListado_->setText(QString::fromUtf8(d.rotulo) + nombre); });
}

void FormHistorial::PulsaCheck()
{
    if (modo_ == QStringLiteral("Todo") || modo_ == QStringLiteral("GI")) {
        RepiteListado();
        return;
    }
    for (const FiltroVentanaHistorial& f : kFiltrosHistorial)
        if (modo_ == QString::fromUtf8(f.modo))
            ListaPorFiltro(f.filtro, nombre_);
}

void FormHistorial::RepiteListado()
{
    for (const FiltroVentanaHistorial& f : kFiltrosHistorial)
        if (modo_ == QString::fromUtf8(f.modo)) {
            const int fila = int(NombresMaestroHistorial(m_, f.filtro).indexOf(nombre_)) + 1;
            elegido_ = fila;
            ListaPorFiltro(f.filtro, nombre_);
            return;
        }
    for (int i = 0; i < int(std::size(kOperacionesHistorial)); ++i)
        if (modo_ == QString::fromUtf8(kOperacionesHistorial[i].modo)) {
            ListaPorOperacion(i);
            return;
        }
}

// A listing by recipient may show an entry more than once, and so have more
// rows than the index: a row is capped at the listing's, not the index's.
void FormHistorial::PulsaFilaHistorial(int fila)
{
    fila_ = qMin(fila, qMax(NumListado(), indice_.Num()));
    grid_->setUpdatesEnabled(false);
    if (fila_ > 0) {
        grid_->ColorFila(marcada_, kVerdeHistorial);
        grid_->ColorFila(fila_, palette().color(QPalette::Highlight));
    }
    marcada_ = fila_;
    grid_->setUpdatesEnabled(true);
}

void FormHistorial::DobleClicHistorial(int fila)
{
    // A listing made before a change may name other rows now: it is made
    // again, and the user picks from it.
    if (RefrescaSiCambio())
        return;
    fila_ = qMin(fila, qMax(NumListado(), indice_.Num()));
    if (fila_ < 1 || fila_ > NumListado())
        return;
    // Each entry is shown in its editor, view-only, on its own row.
    const Historial& h = indice_[listado_[size_t(fila_ - 1)].Entrada];
    if (h.TipoHistorial == QStringLiteral("Laboreo"))
        AbreLaboreoSoloVista(m_, h.IndiceHistorial, this);
    else if (h.TipoHistorial == QStringLiteral("GI"))
        AbreApunteSoloVista(m_, h.IndiceHistorial, this);
}

void FormHistorial::ColocaCombos(int anchoTwips)
{
    for (QWidget* c : {static_cast<QWidget*>(comboOperacion_), static_cast<QWidget*>(comboFincas_),
                       static_cast<QWidget*>(comboParcelas_), static_cast<QWidget*>(comboCultivo_),
                       static_cast<QWidget*>(comboDestinatario_)})
        combos_->removeWidget(c);
    combos_->addWidget(comboOperacion_, 0, 0);
    combos_->addWidget(comboFincas_, 0, 1);
    combos_->addWidget(comboParcelas_, 0, 2);
    if (anchoTwips < kAnchoCultivoArribaHistorial) {
        combos_->addWidget(comboDestinatario_, 1, 0);
        combos_->addWidget(comboCultivo_, 1, 1);
    } else if (anchoTwips < kAnchoUnaFilaHistorial) {
        combos_->addWidget(comboCultivo_, 0, 3);
        combos_->addWidget(comboDestinatario_, 1, 0);
    } else {
        combos_->addWidget(comboCultivo_, 0, 3);
        combos_->addWidget(comboDestinatario_, 0, 4);
    }
}

void FormHistorial::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int ancho = frameGeometry().width() * 15;
    if (isMaximized())
        grid_->AnchoColumna(0, 1500);
    else if (!isMinimized())
        grid_->AnchoColumna(0, 1200);
    grid_->viewport()->installEventFilter(this);
    grid_->AnchoColumna(1, qMax(0, ancho - 930));
    ColocaCombos(ancho);
}

void FormHistorial::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        RefrescaSiCambio();
}

// The sentences are read from the tables when their rows are painted: a
// paint after a change of the tables (the window not active meanwhile) may
// show other records' sentences, so the window lists again right after it.
bool FormHistorial::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::Paint && objeto == grid_->viewport() && !refrescoPedido_
        && SelloHistorial(m_) != sello_) {
        refrescoPedido_ = true;
        QTimer::singleShot(0, this, [this] {
            refrescoPedido_ = false;
            RefrescaSiCambio();
        });
    }
    return QWidget::eventFilter(objeto, e);
}

// The index names rows by position: after any change of a table it is made
// of (a store, a delete, an edit, a load) or of holding or campaign they may
// name other rows, so the index, the filter lists and the listing shown are
// made again.
bool FormHistorial::RefrescaSiCambio()
{
    if (SelloHistorial(m_) == sello_)
        return false;
    RellenaCombos();
    ConstruyeIndice();
    fila_ = 0;
    RepiteListado();
    return true;
}

void AbreHistorial(Modelo& m, QWidget* padre)
{
    auto* w = Ventanas::Busca<FormHistorial>(QStringLiteral("FormHistorial"));
    if (!w)
        w = new FormHistorial(m, padre);
    Ventanas::TraeAlFrente(w);
}
