#include "invoices/form_ges_almacen.h"

#include "core/modelo.h"
#include "invoices/form_ges_factura.h"
#include "invoices/form_ges_inventario.h"
#include "platform/dialogos.h"
#include "platform/hoja_calculo.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "printing/ayudas_impresion.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QColor kGrisAlmacen(210, 210, 210);

const QString kTituloPestaña[] = {QString(), QStringLiteral("ENTRADAS Y SALIDAS DE MATERIAS PRIMAS"),
                                   QStringLiteral("ENTRADAS Y SALIDAS DE PRODUCTOS COSECHADOS"),
                                   QStringLiteral("FACTURACIÓN DE PRODUCTOS PRODUCIDOS EN LA EXPLOTACIÓN")};
const QString kHojaPestaña[] = {QString(), QStringLiteral("Almacén de materias primas"),
                                 QStringLiteral("Almacén de cosechas"), QStringLiteral("Facturación de ventas")};
constexpr int kPestañaFacturas = 3;

const QString kSoloCobradas = QStringLiteral("Solo facturas cobradas");
const QString kSoloNoCobradas = QStringLiteral("Solo facturas no cobradas");

// The tab shown for a stored number: a holding that never chose one opens
// on the raw-material store.
int PestañaMostrable(int pestaña)
{
    return pestaña == 2 || pestaña == kPestañaFacturas ? pestaña : 1;
}

QString NombreExplotacionActual(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    return h >= 1 && h <= m.Explotaciones.Num() ? m.Explotaciones[h].NombreExplotacion : QString();
}

} // namespace

FormGesAlmacen::FormGesAlmacen(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesAlmacen"));
    setWindowTitle(QStringLiteral("Almacén de entradas y salidas"));
    setModal(false);
    CreaControles();
    Coloca();
    Conecta();
    Carga();
}

void FormGesAlmacen::CreaControles()
{
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->addTab(kHojaPestaña[1]);
    tabStrip_->addTab(kHojaPestaña[2]);
    tabStrip_->addTab(kHojaPestaña[kPestañaFacturas]);
    tabStrip_->setExpanding(false);
    labelExplotaciones_ = Etiqueta(this, "LabelExplotaciones");
    QFont negrita = labelExplotaciones_->font();
    negrita.setBold(true);
    labelExplotaciones_->setFont(negrita);
    labelExplotaciones_->setAlignment(Qt::AlignCenter);
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridAlmacen"));
    grid_->EstableceFilas(2);
    gridDetalle_ = new Rejilla(this);
    gridDetalle_->setObjectName(QStringLiteral("GridDetalle"));
    textSaldo_ = Caja(this, "TextSaldo");
    textSaldo_->setText(QStringLiteral("Saldo"));
    textSaldo_->setReadOnly(true);
    textSaldo_->setAlignment(Qt::AlignRight);
    textNumero_ = Caja(this, "TextNumero");
    textNumero_->setReadOnly(true);
    label1_ = Etiqueta(this, "Label1", QStringLiteral("Texto a filtrar:"));
    textFiltro_ = Caja(this, "TextFiltro");

    entrada_ = Boton(this, "NewAlmacenCosecha", QStringLiteral("Entrada"));
    salida_ = Boton(this, "SalidaAlmacenCosecha", QStringLiteral("Salida"));
    nuevaFactura_ = Boton(this, "NewFactura", QStringLiteral("Añadir"));
    modificar_ = Boton(this, "EditaAlmacenCosecha", QStringLiteral("Modificar"));
    eliminar_ = Boton(this, "EliminarAlmacenCosecha", QStringLiteral("Eliminar"));
    imprimir_ = Boton(this, "ImprimirAlmacenCosecha", QStringLiteral("Imprimir"));
    exportar_ = BotonIcono(this, "Exportar", QStringLiteral("Ex"), QStringLiteral("Exportar a hoja de cálculo"), 28);
    salir_ = Boton(this, "SalirAlmacen", QStringLiteral("Salir"));
    for (QPushButton* b : {entrada_, salida_, nuevaFactura_, modificar_, eliminar_, imprimir_, exportar_, salir_})
        b->setFlat(true);
    resumenProductos_ = Boton(this, "ResumenProductos", QStringLiteral("Stock por productos"));
    resumenCategorias_ = Boton(this, "ResumenCategorias", QStringLiteral("Stock por categorías"));
    botonListado_ = Boton(this, "BotonListado", QStringLiteral("Todas las entradas y salidas"));
}

void FormGesAlmacen::Coloca()
{
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(tabStrip_);
    izquierda->addWidget(labelExplotaciones_);
    izquierda->addWidget(grid_, 1);
    izquierda->addWidget(gridDetalle_);
    auto* pie = new QHBoxLayout;
    pie->addWidget(textNumero_);
    pie->addStretch();
    pie->addWidget(textSaldo_, 1);
    izquierda->addLayout(pie);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(label1_);
    derecha->addWidget(textFiltro_);
    derecha->addSpacing(12);
    for (QPushButton* b : {entrada_, salida_, nuevaFactura_, modificar_, eliminar_, imprimir_})
        derecha->addWidget(b);
    derecha->addWidget(exportar_, 0, Qt::AlignHCenter);
    derecha->addStretch();
    for (QPushButton* b : {resumenProductos_, resumenCategorias_, botonListado_})
        derecha->addWidget(b);
    derecha->addSpacing(12);
    derecha->addWidget(salir_);

    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha);
    textSaldo_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Importe total = 999.999.999,99 €")) + 16);
    // Wider on a larger screen, for long product names.
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(qBound(1000, pantalla.width() - 160, 1240), qMin(pantalla.height() - 80, 700));
}

void FormGesAlmacen::Conecta()
{
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this](int i) { PulsaPestaña(i); });
    connect(grid_, &Rejilla::FilaPulsada, this, [this](int fila) {
        if (pestaña_ == kPestañaFacturas)
            PulsaFactura(fila);
        else
            PulsaLista(fila);
    });
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) {
        if (pestaña_ == kPestañaFacturas) {
            PulsaFactura(fila);
            AbreFactura(false);
            return;
        }
        PulsaLista(fila);
        ModificaMovimiento();
    });
    connect(textFiltro_, &QLineEdit::textChanged, this, [this](const QString& t) { Filtra(t); });
    connect(entrada_, &QPushButton::clicked, this, [this] { NuevoMovimiento(true); });
    connect(salida_, &QPushButton::clicked, this, [this] { NuevoMovimiento(false); });
    connect(nuevaFactura_, &QPushButton::clicked, this, [this] { AbreFactura(true); });
    connect(modificar_, &QPushButton::clicked, this, [this] {
        if (pestaña_ == kPestañaFacturas)
            AbreFactura(false);
        else
            ModificaMovimiento();
    });
    connect(eliminar_, &QPushButton::clicked, this, [this] {
        if (pestaña_ == kPestañaFacturas)
            EliminaFactura();
        else
            EliminaMovimiento();
    });
    connect(imprimir_, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(exportar_, &QPushButton::clicked, this, [this] { Exporta(); });
    connect(resumenProductos_, &QPushButton::clicked, this, [this] {
        if (pestaña_ == kPestañaFacturas)
            AlternaCobradas();
        else
            MuestraExistencias(false);
    });
    connect(resumenCategorias_, &QPushButton::clicked, this, [this] { MuestraExistencias(true); });
    connect(botonListado_, &QPushButton::clicked, this, [this] {
        if (pestaña_ == kPestañaFacturas)
            MuestraFacturas(FiltroFacturas::Todas);
        else
            MuestraMovimientos();
    });
    connect(salir_, &QPushButton::clicked, this, &QDialog::close);
    EscuchaSoltar();
}

// The stores belong to the holding: another campaign leaves them be.
void FormGesAlmacen::EscuchaSoltar()
{
    Ventanas::AvisaAlSoltar(this, [this](bool explotacion) {
        if (explotacion)
            Suelta();
        else
            EscuchaSoltar();
    });
}

// The stores are trimmed of empty rows at their end; the window opens on
// the tab last used.
void FormGesAlmacen::Carga()
{
    CentraEnPantalla(this);
    RecortaAlmacen(m_);
    explotacion_ = NombreExplotacionActual(m_);
    nuevaFactura_->hide();
    textNumero_->hide();
    gridDetalle_->hide();
    PreparaGridAlmacen(*grid_);
    m_.EdicionFacturaCosecha.Seleccion = m_.FacturasCosecha.Num();
    m_.EdicionFacturaCosecha.Fila = m_.FacturasCosecha.Num();
    m_.Seccion = 31;
    Activa();
}

EstadoEdicion& FormGesAlmacen::Edicion()
{
    if (pestaña_ == kPestañaFacturas)
        return m_.EdicionFacturaCosecha;
    return Almacen() == TipoAlmacen::MateriasPrimas ? m_.EdicionMovimientoAlmacen : m_.EdicionMovimientoCosecha;
}

std::array<quint64, 5> FormGesAlmacen::SelloDatos() const
{
    return {m_.MovimientosAlmacen.Cambios(), m_.MovimientosCosecha.Cambios(), m_.Subcategorias.Cambios(),
            m_.Categorias.Cambios(), m_.FacturasCosecha.Cambios()};
}

bool FormGesAlmacen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !soltando_)
        Activa();
    return QDialog::event(e);
}

void FormGesAlmacen::Activa()
{
    const int pestaña = PestañaMostrable(m_.PestañaAlmacen);
    m_.PestañaAlmacen = qint16(pestaña);
    PreparaPestaña(pestaña);
    if (pestaña != pestañaSellada_ || SelloDatos() != sello_) {
        if (pestaña == kPestañaFacturas)
            MuestraFacturas(FiltroFacturas::Todas);
        else
            MuestraMovimientos();
    }
    ResaltaSeleccion();
    ActivaBotonesAlmacen();
}

void FormGesAlmacen::PreparaPestaña(int pestaña)
{
    pestaña_ = pestaña;
    tabStrip_->setCurrentIndex(pestaña - 1);
    labelExplotaciones_->setText(kTituloPestaña[pestaña]);
    const bool facturas = pestaña == kPestañaFacturas;
    entrada_->setVisible(!facturas);
    salida_->setVisible(!facturas);
    resumenCategorias_->setVisible(!facturas);
    nuevaFactura_->setVisible(facturas);
    textNumero_->setVisible(facturas);
    gridDetalle_->setVisible(facturas);
    resumenProductos_->setText(facturas ? kSoloCobradas : QStringLiteral("Stock por productos"));
    botonListado_->setText(facturas ? QStringLiteral("Listar todas las facturas")
                                    : QStringLiteral("Todas las entradas y salidas"));
}

void FormGesAlmacen::PulsaPestaña(int indice)
{
    if (indice < 0 || indice > 2)
        return;
    PreparaPestaña(indice + 1);
    m_.PestañaAlmacen = qint16(indice + 1);
    if (pestaña_ == kPestañaFacturas) {
        MuestraFacturas(FiltroFacturas::Todas);
        ResaltaSeleccion();
    } else {
        MuestraMovimientos();
    }
    ActivaBotonesAlmacen();
}

void FormGesAlmacen::MuestraMovimientos()
{
    PreparaGridAlmacen(*grid_);
    busqueda_.Olvida();
    listado_ = ListadoAlmacen::Movimientos;
    RellenaMovimientosAlmacen(*grid_, m_, Almacen());
    textSaldo_->setText(TextoSaldoAlmacen(m_, Almacen()));
    sello_ = SelloDatos();
    pestañaSellada_ = pestaña_;
    // The list shown again (another tab and back, or after a stock list)
    // marks the movement that Modificar and Eliminar act on.
    ResaltaSeleccion();
    ActivaBotonesAlmacen();
}

void FormGesAlmacen::MuestraExistencias(bool porCategoria)
{
    PreparaGridAlmacen(*grid_);
    busqueda_.Olvida();
    listado_ = porCategoria ? ListadoAlmacen::PorCategoria : ListadoAlmacen::PorProducto;
    RellenaExistenciasAlmacen(*grid_, m_, Almacen(), porCategoria);
    textSaldo_->setText(TextoSaldoAlmacen(m_, Almacen()));
    ActivaBotonesAlmacen();
}

// A click below the last movement selects the last one. On a stock list a
// row stands for no movement: it is only highlighted.
void FormGesAlmacen::PulsaLista(int fila)
{
    EstadoEdicion& ed = Edicion();
    grid_->setUpdatesEnabled(false);
    if (anterior_[pestaña_] > 0)
        grid_->ColorFila(anterior_[pestaña_], kGrisAlmacen);
    const int n = listado_ == ListadoAlmacen::Movimientos ? NumMovimientos(m_, Almacen()) : grid_->Filas() - 1;
    const int elegida = qMax(0, qMin(fila, n));
    if (listado_ == ListadoAlmacen::Movimientos)
        ed.Seleccion = elegida;
    if (elegida > 0)
        grid_->ColorFila(elegida, QApplication::palette().color(QPalette::Highlight));
    anterior_[pestaña_] = elegida;
    grid_->setUpdatesEnabled(true);
    ActivaBotonesAlmacen();
}

void FormGesAlmacen::ResaltaSeleccion()
{
    if (pestaña_ == kPestañaFacturas) {
        const int fila = FilaDeFactura(Edicion().Seleccion);
        if (fila > 0)
            grid_->setCurrentCell(fila - 1, 0);
        PulsaFactura(fila);
        return;
    }
    const int seleccion = Edicion().Seleccion;
    if (seleccion < 1 || seleccion >= grid_->Filas() || listado_ != ListadoAlmacen::Movimientos)
        return;
    grid_->setCurrentCell(seleccion - 1, 0);
    grid_->ColorFila(seleccion, QApplication::palette().color(QPalette::Highlight));
    anterior_[pestaña_] = seleccion;
}

// Modify and delete act on a movement of the list: never while a stock
// list is shown, whose rows are no movements.
void FormGesAlmacen::ActivaBotonesAlmacen()
{
    if (pestaña_ == kPestañaFacturas) {
        const int seleccion = m_.EdicionFacturaCosecha.Seleccion;
        const bool elegida = seleccion > 0 && seleccion <= m_.FacturasCosecha.Num();
        // The invoice window works on its row: no other invoice is opened,
        // and no row moves, while it is open.
        const bool libre = !FacturaCosechaAbierta();
        nuevaFactura_->setEnabled(libre);
        modificar_->setEnabled(libre && elegida);
        eliminar_->setEnabled(libre && elegida);
        imprimir_->setEnabled(m_.FacturasCosecha.Num() > 0);
        return;
    }
    const int n = NumMovimientos(m_, Almacen());
    const int seleccion = Edicion().Seleccion;
    const bool elegida = listado_ == ListadoAlmacen::Movimientos && seleccion > 0 && seleccion <= n;
    modificar_->setEnabled(elegida);
    eliminar_->setEnabled(elegida);
    if (elegida || (seleccion > 0 && seleccion <= n))
        imprimir_->setEnabled(true);
    else if (n == 0)
        imprimir_->setEnabled(false);
}

int FormGesAlmacen::fgigrid(int fila, int columna) const
{
    return columna + fila * grid_->Columnas();
}

void FormGesAlmacen::NuevoMovimiento(bool entrada)
{
    m_.SentidoMovimiento = entrada ? 1 : 2;
    AbreMovimientoNuevo(m_, Almacen(), entrada, this);
    Activa();
}

void FormGesAlmacen::ModificaMovimiento()
{
    EstadoEdicion& ed = Edicion();
    if (pestaña_ == kPestañaFacturas || listado_ != ListadoAlmacen::Movimientos || ed.Seleccion < 1
        || ed.Seleccion > NumMovimientos(m_, Almacen()))
        return;
    if (anterior_[pestaña_] > 0)
        grid_->ColorFila(anterior_[pestaña_], kGrisAlmacen);
    AbreMovimiento(m_, Almacen(), this);
    Activa();
}

void FormGesAlmacen::EliminaMovimiento()
{
    if (anterior_[pestaña_] > 0)
        grid_->ColorFila(anterior_[pestaña_], kGrisAlmacen);
    EstadoEdicion& ed = Edicion();
    if (listado_ != ListadoAlmacen::Movimientos || ed.Seleccion < 1 || ed.Seleccion > NumMovimientos(m_, Almacen()))
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este apunte de entrada de producto a almacén ")))
        return;
    BorraMovimiento(m_, Almacen(), ed.Seleccion);
    ed.Modificado = -1;
    borradoPendiente_ = true;
    ed.Seleccion = 0;
    anterior_[pestaña_] = 0;
    MuestraMovimientos();
}

// The list of the third tab; the lines grid, the number box and the total
// show the selected invoice when it is listed.
void FormGesAlmacen::MuestraFacturas(FiltroFacturas filtro)
{
    busqueda_.Olvida();
    filtro_ = filtro;
    listado_ = ListadoAlmacen::Movimientos;
    RecalculaBasesCero(m_);
    PreparaGridFacturasCosecha(*grid_, m_);
    mapaFacturas_ = RellenaGridFacturasCosecha(*grid_, m_, filtro);
    if (filtro == FiltroFacturas::Todas)
        resumenProductos_->setText(kSoloCobradas);
    anterior_[kPestañaFacturas] = 0;
    sello_ = SelloDatos();
    pestañaSellada_ = pestaña_;
    // The selection applied as a click on the list made: a list that leaves
    // the selected invoice out leaves none chosen, so that Modificar and
    // Eliminar never act on an invoice the list does not show.
    ResaltaSeleccion();
}

// The caption names the list the next click shows.
void FormGesAlmacen::AlternaCobradas()
{
    const bool cobradas = resumenProductos_->text() == kSoloCobradas;
    MuestraFacturas(cobradas ? FiltroFacturas::Cobradas : FiltroFacturas::NoCobradas);
    resumenProductos_->setText(cobradas ? kSoloNoCobradas : kSoloCobradas);
}

void FormGesAlmacen::MuestraDetalleFactura()
{
    PreparaGridDetalleAlmacen(*gridDetalle_, m_);
    const int k = m_.EdicionFacturaCosecha.Seleccion;
    const bool listada = FilaDeFactura(k) > 0;
    textNumero_->setText(listada ? QStringLiteral("Nº: ") + m_.FacturasCosecha[k].NumeroFacturaCosecha : QString());
    textSaldo_->setText(listada ? TextoTotalFactura(m_, k) : QString());
    if (listada)
        RellenaGridDetalleFactura(*gridDetalle_, m_, k);
}

// The grid row that shows invoice `factura`; 0 when the list leaves it out.
int FormGesAlmacen::FilaDeFactura(int factura) const
{
    if (factura < 1 || factura > m_.FacturasCosecha.Num())
        return 0;
    for (int fila = 1; fila <= mapaFacturas_.Num(); ++fila)
        if (mapaFacturas_.Registro(fila) == factura)
            return fila;
    return 0;
}

// A click selects the invoice the row shows; below the list, its last row.
void FormGesAlmacen::PulsaFactura(int fila)
{
    const int elegida = qMax(0, qMin(fila, mapaFacturas_.Num()));
    const FilaTabla* f = mapaFacturas_.De(elegida);
    m_.EdicionFacturaCosecha.Seleccion = f ? f->registro : 0;
    grid_->setUpdatesEnabled(false);
    grid_->ColorFila(qMax(1, anterior_[kPestañaFacturas]), kGrisAlmacen);
    if (f)
        grid_->ColorFila(elegida, QApplication::palette().color(QPalette::Highlight));
    anterior_[kPestañaFacturas] = f ? elegida : 0;
    grid_->setUpdatesEnabled(true);
    MuestraDetalleFactura();
    ActivaBotonesAlmacen();
}

// "Añadir" on a new last invoice, "Modificar" and a double click on the
// invoice selected; the window runs beside this one, which lists again
// once it is closed.
void FormGesAlmacen::AbreFactura(bool nueva)
{
    const int k = m_.EdicionFacturaCosecha.Seleccion;
    if (FacturaCosechaAbierta() || (!nueva && (k < 1 || k > m_.FacturasCosecha.Num())))
        return;
    if (anterior_[kPestañaFacturas] > 0)
        grid_->ColorFila(anterior_[kPestañaFacturas], kGrisAlmacen);
    FormGesFactura* factura = AbreFacturaCosecha(m_, nueva, this);
    if (!factura)
        return;
    connect(factura, &QDialog::finished, this, [this] {
        if (!soltando_)
            Activa();
    });
    ActivaBotonesAlmacen();
}

// The later invoices move up; the selection keeps its number and so names
// the invoice that followed. The exits of the lines and the income entry
// stay where they are.
void FormGesAlmacen::EliminaFactura()
{
    if (anterior_[kPestañaFacturas] > 0)
        grid_->ColorFila(anterior_[kPestañaFacturas], kGrisAlmacen);
    const int k = m_.EdicionFacturaCosecha.Seleccion;
    if (k < 1 || k > m_.FacturasCosecha.Num())
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este apunte de factura ")))
        return;
    BorraFacturaCosecha(m_, k);
    borradoPendiente_ = true;
    MuestraFacturas(filtro_);
    ResaltaSeleccion();
}

void FormGesAlmacen::Filtra(const QString& texto)
{
    busqueda_.Busca(*grid_, texto, kGrisAlmacen);
}

void FormGesAlmacen::Imprime()
{
    ImprimeRejilla(this, m_, *grid_);
}

// The sheet takes every cell of the grid as shown; the formatted rows reach
// the store's last movement, whatever list is shown, or the last invoice.
// The invoice list has columns of its own: the buyer wide, the amount at the
// right.
void FormGesAlmacen::Exporta()
{
    const bool facturas = pestaña_ == kPestañaFacturas;
    const int filas = facturas ? m_.FacturasCosecha.Num() : NumMovimientos(m_, Almacen());
    const QString n = QString::number(filas + 1);
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    const QString ultima = facturas ? QStringLiteral("G") : QStringLiteral("F");
    hoja.Alineaciones.push_back({QStringLiteral("A1:") + ultima + QStringLiteral("1"), A::Centro});
    const char* centradas = facturas ? "ABCDF" : "ABDE";
    for (const char* c = centradas; *c; ++c)
        hoja.Alineaciones.push_back({QLatin1Char(*c) + QStringLiteral("2:") + QLatin1Char(*c) + n, A::Centro});
    hoja.Alineaciones.push_back({ultima + QStringLiteral("2:") + ultima + n, A::Derecha});
    hoja.Anchos = facturas ? std::vector<double>{7, 12, 7, 12, 48, 9, 16} : std::vector<double>{7, 12, 56, 12, 12, 12};
    hoja.DeRejilla = grid_->Textos();
    ExportaHojaCalculo(this, hoja, m_.RutaPrograma + QStringLiteral("Exportaciones"), kHojaPestaña[pestaña_]);
}

bool FormGesAlmacen::GrabaPendiente()
{
    if (!borradoPendiente_ && m_.EdicionMovimientoAlmacen.Modificado != -1
        && m_.EdicionMovimientoCosecha.Modificado != -1 && m_.EdicionFacturaCosecha.Modificado != -1)
        return true;
    if (!GrabaAlmacen(m_))
        return false;
    borradoPendiente_ = false;
    m_.EdicionMovimientoAlmacen.Modificado = 0;
    m_.EdicionMovimientoCosecha.Modificado = 0;
    m_.EdicionFacturaCosecha.Modificado = 0;
    return true;
}

// An open invoice window closes first, as its Cancel, asking first when
// something typed in it would go; one that stays (the user kept the changes,
// or its income entry is still open) keeps this window open too. A failed
// write keeps the window open with the changes, to be tried again.
void FormGesAlmacen::closeEvent(QCloseEvent* e)
{
    if (FormGesFactura* factura = FacturaCosechaAbierta(); factura && !soltando_ && !factura->CierraPreguntando()) {
        e->ignore();
        return;
    }
    if (!soltando_ && !GrabaPendiente()) {
        e->ignore();
        return;
    }
    // Closed here, not by the dialog's reject, which is this close.
    QWidget::closeEvent(e);
}

void FormGesAlmacen::reject()
{
    close();
}

// Called while the holding's number still names the old holding. A holding
// that is gone (the current one deleted) takes its changes with it.
void FormGesAlmacen::Suelta()
{
    soltando_ = true;
    if (!explotacion_.isEmpty() && NombreExplotacionActual(m_) == explotacion_)
        GrabaPendiente();
    m_.EdicionMovimientoAlmacen.Modificado = 0;
    m_.EdicionMovimientoCosecha.Modificado = 0;
    m_.EdicionFacturaCosecha.Modificado = 0;
    close();
}
