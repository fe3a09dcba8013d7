#include "invoices/form_ges_desglose.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "invoices/almacen_movimientos.h"
#include "invoices/lista_facturas.h"
#include "masters/masters.h"
#include "platform/ancho_cifras.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCategoriaDesgloseCosecha = QStringLiteral("SELECC. DE CATEGORÍA");
const QString kArticuloDesgloseCosecha = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");
const QString kAvisoCortoDesgloseCosecha = QStringLiteral("Seleccione el siguiente artículo");
const QString kAvisoLargoDesgloseCosecha =
    QStringLiteral("A continuación pulse el botón -Agregar artículo a la lista- o -Modificar artículo de la lista- "
                   "si el producto ya ha sido seleccionado");
const QString kCalidadDesgloseCosecha = QStringLiteral("Media");
const QString kUnidadDesgloseCosecha = QStringLiteral("Kilos");
const QColor kVerdeDesgloseCosecha(179, 255, 179);
constexpr int kFilasGridDesgloseCosecha = 12;

const char* const kCalidadesDesgloseCosecha[] = {"Extra", "Media", "Baja", "Destrio"};
const char* const kUnidadesDesgloseCosecha[] = {"Unidades", "Kilos", "Tn.", "Litros", "M3",
                                         "Sacos",    "Cajas", "Libras", "Arrobas"};

struct ColumnaDesgloseCosecha {
    const char* titulo;
    int twips;
    Qt::Alignment alineacion;
};
const ColumnaDesgloseCosecha kColumnasDesgloseCosecha[] = {
    {"                         Descripción del artículo", 5415, Qt::AlignLeft | Qt::AlignVCenter},
    {" Calidad", 885, Qt::AlignCenter},
    {"Cantidad", 930, Qt::AlignCenter},
    {"  Unidad", 930, Qt::AlignCenter},
    {"  Precio", 930, Qt::AlignCenter},
    {"", 600, Qt::AlignCenter},
};
constexpr int kCantidadDesgloseCosecha = 2;
constexpr int kPrecioDesgloseCosecha = 4;

bool EsIgicDesgloseCosecha(const QString& n)
{
    return CabeceraImpuesto(n) == QLatin1String("Igic");
}

bool EsIvaDesgloseCosecha(const QString& n)
{
    return n == QLatin1String("Iva") || n == QLatin1String("iva") || n == QLatin1String("IVA");
}

QString NumeroDesgloseCosecha(float valor)
{
    return TextoNumero(valor).trimmed();
}

QString CeldaDesgloseCosecha(const LineaFacturaCosecha& l, int columna)
{
    switch (columna) {
    case 0:
        return l.ProductoLineaFacturaCosecha;
    case 1:
        return l.CalidadLineaFacturaCosecha;
    case 2:
        return NumeroDesgloseCosecha(l.CantidadLineaFacturaCosecha);
    case 3:
        return l.UnidadLineaFacturaCosecha;
    case 4:
        return NumeroDesgloseCosecha(l.PrecioLineaFacturaCosecha);
    default:
        return NumeroDesgloseCosecha(l.IvaLineaFacturaCosecha);
    }
}

// The quantity box: the keypad's decimal key and the comma are taken, the
// main keyboard's period is refused like any other key the box refuses.
class CajaCantidadDesgloseCosecha : public CajaDecimal {
public:
    using CajaDecimal::CajaDecimal;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Period && !(e->modifiers() & Qt::KeypadModifier))
            return;
        CajaDecimal::keyPressEvent(e);
    }
};

} // namespace

FormGesDesglose::FormGesDesglose(Modelo& m, int factura, QWidget* padre) : QDialog(padre), m_(m), factura_(factura)
{
    setObjectName(QStringLiteral("FormGesDesglose"));
    setWindowTitle(QStringLiteral("Desglose de artículos"));
    // The category and subcategory editors of its "+" buttons refill its lists.
    Ventanas::Registra(this);
    CreaControles();
    Coloca();
    Conecta();
    PideTipoImpuesto();
    FacturaCosecha& f = Factura();
    f.NumLineasFacturaCosecha = qint16(qBound(0, int(f.NumLineasFacturaCosecha), FacturaCosecha::MaxLineas));
    antes_ = f;
    movimientosAntes_ = NumMovimientos(m_, TipoAlmacen::Cosechas);
    modificadoAntes_ = m_.EdicionFacturaCosecha.Modificado;
    LlenaArticulos(QString());
    LlenaCategorias();
    comboCategoria_->EstableceTexto(kCategoriaDesgloseCosecha);
    comboArticulo_->EstableceTexto(kArticuloDesgloseCosecha);
    LimpiaCajas();
    AvisoCorto();
    TitulaGrid();
    RellenaGrid();
    modificar_->setEnabled(false);
    eliminar_->setEnabled(false);
    CentraEnPantalla(this);
}

FacturaCosecha& FormGesDesglose::Factura()
{
    return m_.FacturasCosecha[factura_];
}

void FormGesDesglose::CreaControles()
{
    aviso_ = Etiqueta(this, "LabelInformacion");
    aviso_->setWordWrap(true);
    comboCategoria_ = CreaComboElegir(this, "ComboCategoria", 30);
    comboArticulo_ = CreaComboElegir(this, "ComboArticulo", 30);
    botonCategoria_ =
        BotonIcono(this, "BotonCategoria", QStringLiteral("+"), QStringLiteral("Agregar una nueva categoría"), 20);
    botonSubcategoria_ =
        BotonIcono(this, "BotonSubcategoria", QStringLiteral("+"), QStringLiteral("Agregar una nueva subcategoría"), 20);
    descripcion_ = Caja(this, "TextNombreProductosCosecha");
    calidad_ = CreaComboElegir(this, "ComboCalidad", 8);
    for (const char* c : kCalidadesDesgloseCosecha)
        calidad_->addItem(QString::fromUtf8(c));
    cantidad_ = new CajaCantidadDesgloseCosecha(this);
    cantidad_->setObjectName(QStringLiteral("TextCantidad"));
    unidad_ = CreaComboElegir(this, "ComboUnidadesProducto", 9);
    for (const char* u : kUnidadesDesgloseCosecha)
        unidad_->addItem(QString::fromUtf8(u));
    precio_ = new CajaDecimal(this);
    precio_->setObjectName(QStringLiteral("TextPrecio"));
    iva_ = new CajaDecimal(this);
    iva_->setObjectName(QStringLiteral("TextIva"));
    etiquetaIva_ = Etiqueta(this, "LabelIva", EsIgicDesgloseCosecha(m_.NombreImpuesto) ? QStringLiteral("Igic")
                                                                                 : QStringLiteral("Iva"));
    descontar_ = new QCheckBox(QStringLiteral("Descontar artículo de almacén"), this);
    descontar_->setObjectName(QStringLiteral("CheckDescontar"));
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridDesglose"));
    agregar_ = BotonIcono(this, "BotonAgregar", QStringLiteral("+"), QStringLiteral("Agregar artículo a la lista"));
    modificar_ =
        BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar artículo de la lista"));
    eliminar_ =
        BotonIcono(this, "BotonEliminar", QStringLiteral("El"), QStringLiteral("Eliminar artículo de la lista"));
    nuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"), QStringLiteral("Nuevo artículo"));
    aceptar_ = Boton(this, "BotonAceptar", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "CancelarProductosCosecha", QStringLiteral("Cancelar"));
}

void FormGesDesglose::Coloca()
{
    const auto etiqueta = [this](const char* nombre, const QString& texto, QWidget* compañero) {
        QLabel* l = Etiqueta(this, nombre, texto);
        l->setBuddy(compañero);
        return l;
    };
    auto* maestros = new QGridLayout;
    maestros->addWidget(etiqueta("Label1", QStringLiteral("Seleccionar categoría "), comboCategoria_), 0, 0);
    maestros->addWidget(comboCategoria_, 0, 1);
    maestros->addWidget(botonCategoria_, 0, 2);
    maestros->addWidget(etiqueta("Label2", QStringLiteral("Seleccionar subcategoría "), comboArticulo_), 1, 0);
    maestros->addWidget(comboArticulo_, 1, 1);
    maestros->addWidget(botonSubcategoria_, 1, 2);
    maestros->setColumnStretch(3, 1);

    auto* linea = new QGridLayout;
    linea->addWidget(etiqueta("Label3", QStringLiteral("Descripción del artículo"), descripcion_), 0, 0);
    linea->addWidget(etiqueta("Label4", QStringLiteral("Calidad"), calidad_), 0, 1);
    linea->addWidget(etiqueta("Label5", QStringLiteral("Cantidad"), cantidad_), 0, 2);
    linea->addWidget(etiqueta("Label6", QStringLiteral("Unidades"), unidad_), 0, 3);
    linea->addWidget(etiqueta("Label7", QStringLiteral("Precio"), precio_), 0, 4);
    etiquetaIva_->setBuddy(iva_);
    linea->addWidget(etiquetaIva_, 0, 5);
    int c = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{descripcion_, calidad_, cantidad_, unidad_, precio_, iva_})
        linea->addWidget(w, 1, c++);
    linea->setColumnStretch(0, 1);
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("0000000000"));
    for (CajaDecimal* caja : {cantidad_, precio_})
        caja->setMaximumWidth(ancho);
    iva_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    descripcion_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(30, QLatin1Char('n'))));

    auto* ordenes = new QHBoxLayout;
    ordenes->addWidget(descontar_);
    ordenes->addStretch();
    for (QPushButton* b : {agregar_, modificar_, eliminar_, nuevo_})
        ordenes->addWidget(b);

    auto* capa = new QVBoxLayout(this);
    QLabel* titulo = Titulo(this, QStringLiteral("DESGLOSE DE ARTÍCULOS"));
    titulo->setAlignment(Qt::AlignCenter);
    capa->addWidget(titulo);
    capa->addLayout(maestros);
    capa->addLayout(linea);
    capa->addLayout(ordenes);
    capa->addWidget(aviso_);
    capa->addWidget(grid_, 1);
    capa->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
    // The grid's columns whole, and room for a dozen lines.
    int twips = 0;
    for (const ColumnaDesgloseCosecha& col : kColumnasDesgloseCosecha)
        twips += col.twips;
    grid_->setMinimumWidth(twips / 15 + 40);
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * 8);
    resize(sizeHint().width(), sizeHint().height() + grid_->verticalHeader()->defaultSectionSize() * 5);
}

void FormGesDesglose::Conecta()
{
    connect(comboCategoria_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeCategoria(t); });
    connect(comboArticulo_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeArticulo(t); });
    connect(botonCategoria_, &QPushButton::clicked, this, [this] { NuevaCategoria(m_, 6, this); });
    connect(botonSubcategoria_, &QPushButton::clicked, this, [this] { NuevaSubcategoria(m_, 5, this); });
    connect(descripcion_, &QLineEdit::textEdited, this, [this] {
        AvisoLargo();
        cambiadas_ = true;
    });
    for (CajaDecimal* caja : {cantidad_, precio_, iva_})
        connect(caja, &CajaDecimal::Modificada, this, [this] { cambiadas_ = true; });
    connect(descontar_, &QCheckBox::clicked, this, [this](bool marcado) { CambiaDescontar(marcado); });
    connect(grid_, &Rejilla::FilaPulsada, this, [this](int fila) { PulsaFila(fila); });
    connect(agregar_, &QPushButton::clicked, this, [this] { Agrega(); });
    connect(modificar_, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(eliminar_, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(nuevo_, &QPushButton::clicked, this, [this] { Nuevo(); });
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { reject(); });
    // Enter walks the line's boxes to the add button; a click marks the
    // lines changed; a numeric box is entered with its text chosen.
    const QList<QWidget*> cadena = {descripcion_, calidad_, cantidad_, unidad_, precio_, iva_, agregar_};
    for (QWidget* w : cadena) {
        w->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->lineEdit()->installEventFilter(this);
    }
}

bool FormGesDesglose::eventFilter(QObject* objeto, QEvent* e)
{
    QObject* control = objeto;
    if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && qobject_cast<QComboBox*>(caja->parentWidget()))
        control = caja->parentWidget();
    if (e->type() == QEvent::MouseButtonPress && (control == descripcion_ || control == calidad_ || control == unidad_))
        cambiadas_ = true;
    if (e->type() == QEvent::FocusIn) {
        if (control == descripcion_)
            agregar_->setEnabled(true);
        if (auto* caja = qobject_cast<CajaDecimal*>(objeto))
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    if (EsIntro(e)) {
        const QList<QWidget*> cadena = {descripcion_, calidad_, cantidad_, unidad_, precio_, iva_, agregar_};
        const int i = cadena.indexOf(static_cast<QWidget*>(control));
        if (i >= 0 && i + 1 < cadena.size()) {
            cadena[i + 1]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

// With no sales rate set, 12 is taken and the user is asked once; an
// answer is stored in "General .Ges".
void FormGesDesglose::PideTipoImpuesto()
{
    if (m_.TipoIvaVentas != 0)
        return;
    m_.TipoIvaVentas = 12;
    const QString respuesta = Dialogo::Entrada(
        this,
        QStringLiteral("Todavía no ha configurado el impuesto para sus facturas de venta, introduce el tipo de "
                       "impuesto válido en %"),
        QStringLiteral("Tipo de impuesto"), QStringLiteral("12"));
    if (respuesta.isEmpty())
        return;
    m_.TipoIvaVentas = float(NumeroDeRespuesta(respuesta));
    GrabaFicheroGeneral(m_);
}

// The categories, in their order, that hold a sales article.
void FormGesDesglose::LlenaCategorias()
{
    QSet<QString> conVentas;
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.TipoSubcategoria == 1)
            conVentas.insert(s.CategoriaSubcategoria);
    QStringList categorias;
    for (const Categoria& c : m_.Categorias)
        if (conVentas.contains(c.NombreCategoria))
            categorias << c.NombreCategoria;
    comboCategoria_->clear();
    comboCategoria_->addItems(categorias);
}

// The sales articles; once a category is picked, every article of it.
void FormGesDesglose::LlenaArticulos(const QString& categoria)
{
    QStringList articulos;
    for (const Subcategoria& s : m_.Subcategorias)
        if (categoria.isNull() ? s.TipoSubcategoria == 1 : s.CategoriaSubcategoria == categoria)
            articulos << s.NombreSubcategoria;
    comboArticulo_->clear();
    comboArticulo_->addItems(articulos);
}

void FormGesDesglose::EligeCategoria(const QString& categoria)
{
    LlenaArticulos(categoria);
    comboArticulo_->EstableceTexto(kArticuloDesgloseCosecha);
}

void FormGesDesglose::EligeArticulo(const QString& articulo)
{
    articulo_ = articulo;
    descripcion_->setText(articulo);
    for (const Subcategoria& s : m_.Subcategorias) {
        if (s.NombreSubcategoria == articulo) {
            unidad_->EstableceTexto(s.UnidadSubcategoria);
            break;
        }
    }
    AvisoLargo();
    agregar_->setEnabled(true);
}

void FormGesDesglose::TitulaGrid()
{
    grid_->EstableceColumnas(int(std::size(kColumnasDesgloseCosecha)));
    for (int c = 0; c < int(std::size(kColumnasDesgloseCosecha)); ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(kColumnasDesgloseCosecha[c].titulo));
        grid_->AnchoColumna(c, kColumnasDesgloseCosecha[c].twips);
        grid_->AlineaColumna(c, kColumnasDesgloseCosecha[c].alineacion);
    }
    const QString& impuesto = m_.NombreImpuesto;
    grid_->EstableceTexto(0, 5, EsIvaDesgloseCosecha(impuesto)    ? QStringLiteral("  Iva")
                                : EsIgicDesgloseCosecha(impuesto) ? QStringLiteral(" Igic")
                                                           : QString());
}

// One grid row per line; the grid grows to the lines and never shrinks, so
// a deletion leaves its last row empty.
void FormGesDesglose::RellenaGrid()
{
    const int n = Factura().NumLineasFacturaCosecha;
    if (grid_->Filas() < kFilasGridDesgloseCosecha + 1)
        grid_->CreceHasta(kFilasGridDesgloseCosecha + 1);
    const bool crece = grid_->Filas() < n + 1;
    if (crece)
        grid_->CreceHasta(n + 1);
    Modelo* m = &m_;
    const int k = factura_;
    grid_->EstableceTextos(grid_->Filas() - 1, [m, k](int fila, int columna) {
        const FacturaCosecha& f = m->FacturasCosecha[k];
        return fila <= f.NumLineasFacturaCosecha ? CeldaDesgloseCosecha(f.LineasFacturaCosecha[fila], columna) : QString();
    });
    // The quantity and the price are never cut.
    for (int c : {kCantidadDesgloseCosecha, kPrecioDesgloseCosecha})
        EnsanchaCifrasLeidas(*grid_, c, kColumnasDesgloseCosecha[c].twips, qBound(0, n, FacturaCosecha::MaxLineas));
    if (crece) {
        // The last line current and on top, once the grid has its size.
        grid_->setCurrentCell(n - 1, 0);
        grid_->MuestraArriba(n);
    }
}

void FormGesDesglose::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const int n = Factura().NumLineasFacturaCosecha;
    if (n > kFilasGridDesgloseCosecha)
        QTimer::singleShot(0, grid_, [g = grid_, n] { g->MuestraArriba(n); });
}

// A click below the last line picks the place of a line still to be added.
void FormGesDesglose::PulsaFila(int fila)
{
    AvisoCorto();
    const int n = Factura().NumLineasFacturaCosecha;
    seleccion_ = qMin(fila, n + 1);
    if (seleccion_ < 1)
        return;
    Resalta(seleccion_);
    BotonesSegunSeleccion();
    if (seleccion_ <= n) {
        const LineaFacturaCosecha& l = Factura().LineasFacturaCosecha[seleccion_];
        descontar_->setEnabled(l.DescontadoLineaFacturaCosecha == 0);
        MuestraLinea(l);
    }
}

void FormGesDesglose::Resalta(int fila)
{
    ApagaResaltado();
    grid_->ColorFila(fila, QApplication::palette().color(QPalette::Highlight));
    resaltada_ = fila;
}

void FormGesDesglose::ApagaResaltado()
{
    if (resaltada_ > 0 && resaltada_ < grid_->Filas())
        grid_->ColorFila(resaltada_, kVerdeDesgloseCosecha);
}

// With no line picked, the next line may be booked out of the store.
void FormGesDesglose::BotonesSegunSeleccion()
{
    const bool linea = seleccion_ >= 1 && seleccion_ <= Factura().NumLineasFacturaCosecha;
    modificar_->setEnabled(linea);
    eliminar_->setEnabled(linea);
    agregar_->setEnabled(!linea);
    if (!linea)
        descontar_->setEnabled(true);
}

void FormGesDesglose::MuestraLinea(const LineaFacturaCosecha& l)
{
    descripcion_->setText(l.ProductoLineaFacturaCosecha);
    calidad_->EstableceTexto(l.CalidadLineaFacturaCosecha);
    cantidad_->EstableceTexto(TextoCaja(l.CantidadLineaFacturaCosecha));
    unidad_->EstableceTexto(l.UnidadLineaFacturaCosecha);
    precio_->EstableceTexto(TextoCaja(l.PrecioLineaFacturaCosecha));
    iva_->EstableceTexto(TextoCaja(l.IvaLineaFacturaCosecha));
}

LineaFacturaCosecha FormGesDesglose::LineaDeCajas() const
{
    LineaFacturaCosecha l;
    l.ProductoLineaFacturaCosecha = descripcion_->text();
    l.CalidadLineaFacturaCosecha = calidad_->TextoElegido();
    l.CantidadLineaFacturaCosecha = float(cantidad_->Valor());
    l.UnidadLineaFacturaCosecha = unidad_->TextoElegido();
    l.PrecioLineaFacturaCosecha = float(precio_->Valor());
    l.IvaLineaFacturaCosecha = float(iva_->Valor());
    return l;
}

// The boxes of a new line: no article picked for it yet.
void FormGesDesglose::LimpiaCajas()
{
    articulo_.clear();
    comboArticulo_->EstableceTexto(kArticuloDesgloseCosecha);
    descripcion_->clear();
    calidad_->EstableceTexto(kCalidadDesgloseCosecha);
    cantidad_->EstableceTexto(QString());
    unidad_->EstableceTexto(kUnidadDesgloseCosecha);
    precio_->EstableceTexto(QString());
    iva_->EstableceTexto(TextoCaja(m_.TipoIvaVentas));
}

bool FormGesDesglose::CajasCompletas()
{
    if (!descripcion_->text().isEmpty() && !cantidad_->text().isEmpty() && !precio_->text().isEmpty())
        return true;
    Dialogo::Aviso(this, QStringLiteral("Falta rellenar algún dato"));
    return false;
}

// The product a line's exit is checked and booked under: the article
// picked, so that a description that names it more fully ("Aceituna
// Hojiblanca" for Aceituna) still draws on its stock; with none picked, the
// description itself.
QString FormGesDesglose::ProductoDeSalida() const
{
    return articulo_.isEmpty() ? descripcion_->text() : articulo_;
}

bool FormGesDesglose::HayExistencias(float cantidad)
{
    if (CabeSalida(m_, TipoAlmacen::Cosechas, ProductoDeSalida(), cantidad))
        return true;
    Dialogo::Aviso(this, TextoRetiradaExcesivaFactura());
    cantidad_->setFocus();
    return false;
}

// The line goes in whole with its store exit, or nothing goes in.
void FormGesDesglose::Agrega()
{
    if (!CajasCompletas())
        return;
    FacturaCosecha& f = Factura();
    if (f.NumLineasFacturaCosecha >= FacturaCosecha::MaxLineas) {
        Dialogo::Aviso(this, QStringLiteral("Una factura no admite más de 51 artículos. Consulte al distribuidor "
                                            "del programa"));
        return;
    }
    LineaFacturaCosecha l = LineaDeCajas();
    const bool descuenta = descontar_->isChecked() && l.CantidadLineaFacturaCosecha != 0;
    if (descuenta) {
        if (!HayExistencias(l.CantidadLineaFacturaCosecha))
            return;
        Movimiento salida;
        salida.fecha = f.FechaFacturaCosecha;
        salida.producto = ProductoDeSalida();
        salida.cantidad = l.CantidadLineaFacturaCosecha;
        salida.precio = l.PrecioLineaFacturaCosecha;
        salida.unidad = l.UnidadLineaFacturaCosecha;
        salida.entrada = false;
        if (!AgregaMovimiento(m_, TipoAlmacen::Cosechas, salida)) {
            Dialogo::Aviso(this, QStringLiteral("No caben más movimientos en el almacén de cosechas."));
            return;
        }
        l.DescontadoLineaFacturaCosecha = -1;
    }
    f.NumLineasFacturaCosecha += 1;
    f.LineasFacturaCosecha[f.NumLineasFacturaCosecha] = l;
    cambiadas_ = true;
    m_.EdicionFacturaCosecha.Modificado = -1;
    if (descuenta) {
        cancelar_->setEnabled(false);
        Dialogo::Aviso(this, QStringLiteral("Producto descontado de almacén de cosechas"));
    }
    RellenaGrid();
    LimpiaCajas();
    AvisoCorto();
}

// A booked line keeps its flag and its exit as they were.
void FormGesDesglose::Modifica()
{
    AvisoCorto();
    FacturaCosecha& f = Factura();
    if (f.NumLineasFacturaCosecha > 0 && seleccion_ >= 1 && seleccion_ <= f.NumLineasFacturaCosecha) {
        LineaFacturaCosecha l = LineaDeCajas();
        l.DescontadoLineaFacturaCosecha = f.LineasFacturaCosecha[seleccion_].DescontadoLineaFacturaCosecha;
        f.LineasFacturaCosecha[seleccion_] = l;
        cambiadas_ = true;
        m_.EdicionFacturaCosecha.Modificado = -1;
        RellenaGrid();
        LimpiaCajas();
    }
    ApagaResaltado();
    seleccion_ = 0;
    BotonesSegunSeleccion();
}

// The store exit of a booked line stays in the store.
void FormGesDesglose::Elimina()
{
    FacturaCosecha& f = Factura();
    if (seleccion_ < 1 || seleccion_ > f.NumLineasFacturaCosecha)
        return;
    if (Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este artículo "))) {
        for (int i = seleccion_; i < f.NumLineasFacturaCosecha; ++i)
            f.LineasFacturaCosecha[i] = f.LineasFacturaCosecha[i + 1];
        LineaFacturaCosecha vacia;
        vacia.CalidadLineaFacturaCosecha = kCalidadDesgloseCosecha;
        vacia.UnidadLineaFacturaCosecha = kUnidadDesgloseCosecha;
        f.LineasFacturaCosecha[f.NumLineasFacturaCosecha] = vacia;
        f.NumLineasFacturaCosecha -= 1;
        cambiadas_ = true;
        m_.EdicionFacturaCosecha.Modificado = -1;
        TitulaGrid();
        RellenaGrid();
    } else {
        descripcion_->setFocus();
    }
    LimpiaCajas();
    ApagaResaltado();
    seleccion_ = 0;
    BotonesSegunSeleccion();
}

void FormGesDesglose::Nuevo()
{
    LimpiaCajas();
    descontar_->setChecked(false);
    if (seleccion_ > 0)
        ApagaResaltado();
    seleccion_ = 0;
    BotonesSegunSeleccion();
}

void FormGesDesglose::CambiaDescontar(bool marcado)
{
    if (marcado && !descripcion_->text().isEmpty() && !cantidad_->text().isEmpty()
        && !HayExistencias(float(cantidad_->Valor())))
        return;
    cambiadas_ = true;
}

void FormGesDesglose::Acepta()
{
    FacturaCosecha& f = Factura();
    f.BaseFacturaCosecha = float(EnEuros(CifrasFacturaCosecha(f).base));
    if (cambiadas_) {
        if (!GrabaAlmacen(m_)) {
            // Told by the writer. Accept may be tried again; Cancel, offered
            // again, now gives back what the file did not take.
            fallida_ = true;
            cancelar_->setEnabled(true);
            return;
        }
        grabado_ = true;
        cambiadas_ = false;
    }
    QDialog::accept();
}

void FormGesDesglose::reject()
{
    if (!cancelar_->isEnabled())
        return;
    if (fallida_)
        DevuelveLineas();
    QDialog::reject();
}

// The lines as the window found them, and the store without the exits it
// booked: nothing of this opening reached the file. The store grows only at
// its end, and only this modal window adds to it meanwhile.
void FormGesDesglose::DevuelveLineas()
{
    Factura() = antes_;
    while (NumMovimientos(m_, TipoAlmacen::Cosechas) > movimientosAntes_)
        BorraMovimiento(m_, TipoAlmacen::Cosechas, NumMovimientos(m_, TipoAlmacen::Cosechas));
    m_.EdicionFacturaCosecha.Modificado = modificadoAntes_;
}

void FormGesDesglose::AvisoCorto()
{
    aviso_->setText(kAvisoCortoDesgloseCosecha);
}

void FormGesDesglose::AvisoLargo()
{
    aviso_->setText(kAvisoLargoDesgloseCosecha);
}
