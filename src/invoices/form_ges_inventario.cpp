#include "invoices/form_ges_inventario.h"

#include "base/textos.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/signo_moneda.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QString kSeleccionCategoriaInventario = QStringLiteral("SELECCIÓN DE CATEGORÍA");
const QString kSeleccionSubcategoriaInventario = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");
const QString kEligeProductoInventario = QStringLiteral("Elija un producto de la lista de subcategorías");

template <class T>
EstadoEdicion& EdicionInventario(Modelo& m);
template <>
EstadoEdicion& EdicionInventario<MovimientoAlmacen>(Modelo& m) { return m.EdicionMovimientoAlmacen; }
template <>
EstadoEdicion& EdicionInventario<MovimientoCosecha>(Modelo& m) { return m.EdicionMovimientoCosecha; }

template <class T>
Tabla<T>& TablaInventario(Modelo& m);
template <>
Tabla<MovimientoAlmacen>& TablaInventario<MovimientoAlmacen>(Modelo& m) { return m.MovimientosAlmacen; }
template <>
Tabla<MovimientoCosecha>& TablaInventario<MovimientoCosecha>(Modelo& m) { return m.MovimientosCosecha; }

// The subcategories that are products of the store: sales and income for
// the harvest store, every other type for the raw-material store.
bool ProductoDeAlmacen(const Subcategoria& s, TipoAlmacen a)
{
    return (s.TipoSubcategoria == 1) == (a == TipoAlmacen::Cosechas);
}

const Subcategoria* PrimeraSubcategoria(const Modelo& m, const QString& nombre)
{
    for (const Subcategoria& s : m.Subcategorias)
        if (s.NombreSubcategoria == nombre)
            return &s;
    return nullptr;
}

QString TituloInventario(TipoAlmacen a, bool entrada)
{
    if (a == TipoAlmacen::MateriasPrimas)
        return entrada ? QStringLiteral("COMPRA O ENTRADA A ALMACÉN DE MATERIAS PRIMAS")
                       : QStringLiteral("GASTO O SALIDA DE ALMACÉN DE MATERIAS PRIMAS");
    return entrada ? QStringLiteral("ENTRADA DE PRODUCTOS DE COSECHA A ALMACÉN")
                   : QStringLiteral("VENTAS O SALIDA DE ALMACÉN DE COSECHAS");
}

QLabel* EtiquetaInventario(QWidget* padre, const char* nombre, const QString& texto, QWidget* compañero)
{
    QLabel* l = Etiqueta(padre, nombre, texto);
    l->setBuddy(compañero);
    return l;
}

} // namespace

template <class T>
FormGesInventario<T>::FormGesInventario(Modelo& m, QWidget* padre)
    : EditorTabla<T>(m, EdicionInventario<T>(m), TablaInventario<T>(m), padre)
{
    this->setObjectName(QStringLiteral("FormGesInventario"));
    // The editors its "+" buttons open refill its lists.
    Ventanas::Registra(this);
    this->setWindowTitle(QStringLiteral("Almacén de productos cosechados"));
    CreaControles();
    Coloca();
    Conecta();
    this->Inicia();
    CentraEnPantalla(this);
}

template <class T>
void FormGesInventario<T>::CreaControles()
{
    label2_ = Titulo(this, QString());
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label7_ = Etiqueta(this, "Label7");
    fecha_ = new FechaCampo(this, "TextFecha");
    comboCategoria_ = CreaComboElegir(this, "ComboCategoria", 30);
    comboSubcategoria_ = CreaComboElegir(this, "ComboSubcategoria", 30);
    botonCategoria_ = BotonIcono(this, "BotonCategoria", QStringLiteral("+"), QStringLiteral("Agregar una nueva categoría"), 20);
    botonSubcategoria_ =
        BotonIcono(this, "BotonSubcategoria", QStringLiteral("+"), QStringLiteral("Agregar una nueva subcategoría"), 20);
    cantidad_ = new CajaDecimal(this);
    cantidad_->setObjectName(QStringLiteral("TextCantidadProducto"));
    precio_ = new CajaDecimal(this);
    precio_->setObjectName(QStringLiteral("TextPrecioProducto"));
    label3_ = Etiqueta(this, "Label3");
    aceptar_ = Boton(this, "BotonAceptar", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "BotonCancelar", QStringLiteral("Cancelar"));
    aceptar_->setFlat(true);
    cancelar_->setFlat(true);
}

template <class T>
void FormGesInventario<T>::Coloca()
{
    auto* rejilla = new QGridLayout;
    int f = 0;
    rejilla->addWidget(EtiquetaInventario(this, "Label9", QStringLiteral("Fecha"), fecha_->Caja()), f, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(fecha_->Caja());
    fecha->addWidget(fecha_->Boton());
    fecha->addStretch();
    rejilla->addLayout(fecha, f++, 1, 1, 2);
    rejilla->addWidget(EtiquetaInventario(this, "Label1", QStringLiteral("Seleccionar categoría de productos"), comboCategoria_),
                       f, 0);
    rejilla->addWidget(comboCategoria_, f, 1);
    rejilla->addWidget(botonCategoria_, f++, 2);
    rejilla->addWidget(EtiquetaInventario(this, "Label5", kEligeProductoInventario, comboSubcategoria_), f, 0);
    rejilla->addWidget(comboSubcategoria_, f, 1);
    rejilla->addWidget(botonSubcategoria_, f++, 2);
    rejilla->addWidget(EtiquetaInventario(this, "Label8", QStringLiteral("Cantidad "), cantidad_), f, 0);
    rejilla->addWidget(cantidad_, f++, 1, Qt::AlignLeft);
    rejilla->addWidget(EtiquetaInventario(this, "Label6", QStringLiteral("Precio/Und."), precio_), f, 0);
    auto* precio = new QHBoxLayout;
    precio->addWidget(precio_);
    precio->addWidget(label3_);
    precio->addStretch();
    rejilla->addLayout(precio, f++, 1, 1, 2);
    cantidad_->setMaximumWidth(this->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    precio_->setMaximumWidth(cantidad_->maximumWidth());

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(FilaPartida({label7_}, {}));
    capa->addWidget(label2_);
    capa->addSpacing(8);
    capa->addLayout(rejilla);
    capa->addStretch();
    capa->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
}

template <class T>
void FormGesInventario<T>::Conecta()
{
    QObject::connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) {
        if (!this->Abierto())
            return;
        Movimiento v = Mov();
        v.fecha = dia;
        Pon(v);
        this->Modifica();
    });
    QObject::connect(comboCategoria_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeCategoria(t); });
    QObject::connect(comboSubcategoria_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeProducto(t); });
    QObject::connect(botonCategoria_, &QPushButton::clicked, this, [this] { NuevaCategoria(this->m_, 3, this); });
    QObject::connect(botonSubcategoria_, &QPushButton::clicked, this, [this] { NuevaSubcategoria(this->m_, 2, this); });
    for (CajaDecimal* caja : {cantidad_, precio_}) {
        QObject::connect(caja, &CajaDecimal::Modificada, this, [this] { this->Modifica(); });
        this->MarcaAlPulsar(caja);
        this->SeleccionaAlEntrar(caja);
    }
    QObject::connect(cantidad_, &CajaDecimal::Dejada, this, [this](double valor) { DejaCantidad(valor); });
    QObject::connect(precio_, &CajaDecimal::Dejada, this, [this](double valor) {
        if (this->Rellenando() || !this->Abierto())
            return;
        Movimiento v = Mov();
        v.precio = float(valor);
        Pon(v);
    });
    QObject::connect(aceptar_, &QPushButton::clicked, this, [this] { PulsaAceptar(); });
    QObject::connect(cancelar_, &QPushButton::clicked, this, [this] { this->Cancela(); });
    this->CadenaConEnter({comboSubcategoria_, cantidad_, precio_, aceptar_}, Qt::TabFocusReason);
    this->AceptaConEnter(aceptar_, [this] { PulsaAceptar(); });
    this->AlMostrar([this] {
        const Movimiento v = Mov();
        fecha_->Muestra(v.fecha);
        const bool vacia = this->EsNueva() && v.cantidad == 0 && v.precio == 0;
        cantidad_->EstableceTexto(vacia ? QString() : TextoCaja(v.cantidad));
        precio_->EstableceTexto(vacia ? QString() : TextoCaja(v.precio));
    });
}

template <class T>
Movimiento FormGesInventario<T>::Mov() const
{
    return LeeMovimiento(this->m_, kAlmacen, this->Fila());
}

template <class T>
void FormGesInventario<T>::Pon(const Movimiento& v)
{
    PonMovimiento(this->m_, kAlmacen, this->Fila(), v);
}

// With no sign set, "€" is offered and kept for this run; an answer is
// stored in "General .Ges".
template <class T>
void FormGesInventario<T>::PideMoneda()
{
    PreguntaSignoMoneda(this->m_, this, MonedaSinRespuesta::Euro,
                        QStringLiteral("Introduce un signo de moneda válido"), QStringLiteral("Signo de moneda"));
    label3_->setText(this->m_.SignoMoneda);
}

template <class T>
void FormGesInventario<T>::AlAbrir()
{
    PideMoneda();
    if (!this->Fila())
        return;
    const Movimiento v = Mov();
    label7_->setText(QStringLiteral("Nº ") + QString::number(this->Fila()));
    label2_->setText(TituloInventario(kAlmacen, v.entrada));
    LlenaCategorias();
    LlenaProductos(QString());
    comboCategoria_->EstableceTexto(kSeleccionCategoriaInventario);
    comboSubcategoria_->EstableceTexto(kSeleccionSubcategoriaInventario);
    productoInicial_ = v.producto;
    if (this->EsNueva())
        return;
    comboSubcategoria_->EstableceTexto(v.producto);
    if (const Subcategoria* s = PrimeraSubcategoria(this->m_, v.producto))
        comboCategoria_->EstableceTexto(s->CategoriaSubcategoria);
}

// The categories, in their order, that hold a product of this store, each
// once: a name listed is taken out of the set, so a second category of that
// name finds it gone, and the list made so far is never searched.
template <class T>
void FormGesInventario<T>::LlenaCategorias()
{
    const Modelo& m = this->m_;
    QSet<QString> conProductos;
    for (const Subcategoria& s : m.Subcategorias)
        if (ProductoDeAlmacen(s, kAlmacen))
            conProductos.insert(s.CategoriaSubcategoria);
    QStringList categorias;
    for (const Categoria& c : m.Categorias)
        if (conProductos.remove(c.NombreCategoria))
            categorias << c.NombreCategoria;
    comboCategoria_->clear();
    comboCategoria_->addItems(categorias);
}

// The products of this store in subcategory order; of one category when
// `categoria` is given.
template <class T>
void FormGesInventario<T>::LlenaProductos(const QString& categoria)
{
    QStringList productos;
    for (const Subcategoria& s : this->m_.Subcategorias)
        if (ProductoDeAlmacen(s, kAlmacen) && (categoria.isNull() || s.CategoriaSubcategoria == categoria))
            productos << s.NombreSubcategoria;
    comboSubcategoria_->clear();
    comboSubcategoria_->addItems(productos);
}

template <class T>
void FormGesInventario<T>::EligeCategoria(const QString& categoria)
{
    LlenaProductos(categoria);
    comboSubcategoria_->EstableceTexto(kSeleccionSubcategoriaInventario);
    this->Modifica();
}

// An exit is offered the average cost of the product's stock, rounded to
// cents (0 for a product without movements), and takes it unless the user
// changes it.
template <class T>
void FormGesInventario<T>::EligeProducto(const QString& producto)
{
    if (!this->Abierto())
        return;
    Movimiento v = Mov();
    if (!v.entrada) {
        v.precio = float(RedondeaPar(double(PrecioMedio(this->m_, kAlmacen, producto)), 2));
        precio_->EstableceTexto(TextoCaja(v.precio));
    }
    v.producto = producto;
    Pon(v);
    this->Modifica();
    if (const Subcategoria* s = PrimeraSubcategoria(this->m_, producto))
        comboCategoria_->EstableceTexto(s->CategoriaSubcategoria);
}

// An exit from the raw-material store is compared with the stock of the
// product picked (none picked: nothing in stock) as the box is left.
template <class T>
void FormGesInventario<T>::DejaCantidad(double valor)
{
    if (this->Rellenando() || !this->Abierto())
        return;
    Movimiento v = Mov();
    v.cantidad = float(valor);
    Pon(v);
    if (kAlmacen != TipoAlmacen::MateriasPrimas || v.entrada || v.cantidad <= 0)
        return;
    if (!v.producto.isEmpty() && ExistenciasAdmisibles(this->m_, kAlmacen, v.producto))
        return;
    Dialogo::Aviso(this, QStringLiteral("La cantidad de producto a retirar es superior a las existencias"));
    v.cantidad = 0;
    Pon(v);
    cantidad_->EstableceTexto(QString());
}

// An edit always counts as a change, so Accept checks and writes it.
template <class T>
void FormGesInventario<T>::PulsaAceptar()
{
    if (!this->EsNueva())
        this->Modifica();
    this->Acepta();
}

// The product the list shows, with its unit, and the withdrawal rule on it
// and on the product the movement had before.
template <class T>
bool FormGesInventario<T>::Comprueba()
{
    const QString producto = comboSubcategoria_->TextoElegido();
    if (producto.isEmpty() || producto == kSeleccionSubcategoriaInventario) {
        Dialogo::Aviso(this, kEligeProductoInventario);
        comboSubcategoria_->setFocus();
        return false;
    }
    Movimiento v = Mov();
    if (const Subcategoria* s = PrimeraSubcategoria(this->m_, producto))
        v.unidad = s->UnidadSubcategoria;
    v.producto = producto;
    Pon(v);
    for (const QString& p : {producto, productoInicial_}) {
        if (p.isEmpty() || ExistenciasAdmisibles(this->m_, kAlmacen, p))
            continue;
        Dialogo::Aviso(this, TextoRetiradaExcesiva());
        cantidad_->setFocus();
        return false;
    }
    return true;
}

// The file holds both stores: what the stores window left pending goes too.
template <class T>
void FormGesInventario<T>::Graba()
{
    grabado_ = GrabaAlmacen(this->m_);
    if (grabado_) {
        this->m_.EdicionMovimientoAlmacen.Modificado = 0;
        this->m_.EdicionMovimientoCosecha.Modificado = 0;
    }
}

// A cancelled edit writes the file as well, its row restored.
template <class T>
void FormGesInventario<T>::AlCerrar()
{
    if (!this->EsNueva() && this->Fila() && !grabado_ && GrabaAlmacen(this->m_)) {
        this->m_.EdicionMovimientoAlmacen.Modificado = 0;
        this->m_.EdicionMovimientoCosecha.Modificado = 0;
    }
    this->ed_.Seleccion = 0;
}

template class FormGesInventario<MovimientoAlmacen>;
template class FormGesInventario<MovimientoCosecha>;

void AbreMovimientoNuevo(Modelo& m, TipoAlmacen a, bool entrada, QWidget* padre)
{
    auto crece = [&] {
        Movimiento v;
        v.entrada = entrada;
        if (AgregaMovimiento(m, a, v))
            return true;
        Dialogo::Aviso(padre, a == TipoAlmacen::MateriasPrimas
                                  ? QStringLiteral("No caben más movimientos en el almacén de materias primas.")
                                  : QStringLiteral("No caben más movimientos en el almacén de cosechas."));
        return false;
    };
    if (a == TipoAlmacen::MateriasPrimas)
        AbreEditorNuevo<FormGesInventario<MovimientoAlmacen>>(m, m.EdicionMovimientoAlmacen, crece, 0, padre);
    else
        AbreEditorNuevo<FormGesInventario<MovimientoCosecha>>(m, m.EdicionMovimientoCosecha, crece, 0, padre);
}

void AbreMovimiento(Modelo& m, TipoAlmacen a, QWidget* padre)
{
    EstadoEdicion& ed = a == TipoAlmacen::MateriasPrimas ? m.EdicionMovimientoAlmacen : m.EdicionMovimientoCosecha;
    if (ed.Seleccion < 1 || ed.Seleccion > NumMovimientos(m, a))
        return;
    ed.Editando = -1;
    ed.Nuevo = 0;
    ed.Copiando = 0;
    if (a == TipoAlmacen::MateriasPrimas) {
        FormGesInventario<MovimientoAlmacen> editor(m, padre);
        editor.exec();
    } else {
        FormGesInventario<MovimientoCosecha> editor(m, padre);
        editor.exec();
    }
}
