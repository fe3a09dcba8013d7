#include "masters/form_ges_lista.h"

#include "base/textos.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/maestros_llenos.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/teclas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The grid's two stripes, light enough for black text, and the mark of the
// cell a search finds (light yellow).
const QColor kListaFranjaPar(214, 228, 245);
const QColor kListaFranjaImpar(240, 240, 240);
const QColor kListaEncontrada(255, 255, 192);

constexpr int kListaColumnas = 6;
constexpr int kListaColumnaFecha = 5;
// Added at the right by the first date sort: the day numbers it sorts by.
constexpr int kListaColumnaDias = 6;
constexpr int kListaFilasMinimas = 25;

const QString kListaSinFichero = QStringLiteral(
    "El fichero (Productos.csv) no existe, vuelva a ponerlo en la carpeta de su programa o pídelo al "
    "distribuidor de su producto");
const QString kListaComillas = QStringLiteral(
    "Los datos del producto no pueden llevar comillas dobles (\"): el listado de productos no las puede guardar.");

// The day number of a registration date written day first ("15/03/2009",
// "2-1-10"); a text that is no date gives +infinity, so it sorts last.
double DiaInscripcion(const QString& texto)
{
    static const QRegularExpression fecha(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch f = fecha.match(texto);
    if (!f.hasMatch())
        return std::numeric_limits<double>::infinity();
    int año = f.captured(3).toInt();
    if (f.captured(3).size() == 2)
        año += año < 30 ? 2000 : 1900;
    const QDate d(año, f.captured(2).toInt(), f.captured(1).toInt());
    return d.isValid() ? DiaOle(d) : std::numeric_limits<double>::infinity();
}

QStringList CamposProducto(const ProductoAutorizado& p)
{
    return {p.RegistroProductoAutorizado, p.NombreProductoAutorizado, p.FormuladoProductoAutorizado,
            p.EmpresaProductoAutorizado, p.FechaInscripcionProductoAutorizado};
}

} // namespace

void FormGesLista::Abre(Modelo& m, AlElegir alElegir, QWidget* padre)
{
    if (!LeeFicheroProductos(m)) {
        // The editor that asked keeps its window and what was typed in it.
        Dialogo::Mensaje(padre, kListaSinFichero, QStringLiteral("¡Aviso de este programa!"), Dialogo::Icono::Critico);
        return;
    }
    FormGesLista lista(m, std::move(alElegir), padre);
    lista.exec();
}

FormGesLista::FormGesLista(Modelo& m, AlElegir alElegir, QWidget* padre)
    : QDialog(padre), m_(m), alElegir_(std::move(alElegir))
{
    setObjectName(QStringLiteral("FormGesLista"));
    setWindowTitle(QStringLiteral("Listado"));
    setModal(true);
    CreaControles();
    resize(1000, 640);
    CentraEnPantalla(this);
    ActivaBotones(false);
    ministerio_->setEnabled(false);
    grid_->AlineaColumna(1, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int c = 2; c <= 4; ++c)
        grid_->AlineaColumna(c, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->AlineaColumna(kListaColumnaFecha, Qt::AlignHCenter | Qt::AlignVCenter);
    Rellena();
}

void FormGesLista::CreaControles()
{
    auto* titulo = Titulo(this, QStringLiteral("LISTADO DE PRODUCTOS FITOSANITARIOS AUTORIZADOS"));
    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridLista"));
    grid_->setToolTip(QStringLiteral("Doble clic para selecionar producto"));
    buscar_ = Caja(this, "Text1");

    elegir_ = Boton(this, "ButtonAgregar", QStringLiteral("Aceptar producto"));
    agregar_ = BotonIcono(this, "AgregarProducto", QStringLiteral("+"), QStringLiteral("Agregar nuevo producto"));
    modificar_ = BotonIcono(this, "ModificarProducto", QStringLiteral("Mo"), QStringLiteral("Modificar producto"));
    eliminar_ = BotonIcono(this, "EliminarProducto", QStringLiteral("El"), QStringLiteral("Eliminar producto"));
    ministerio_ = BotonIcono(this, "BotonMinisterio", QStringLiteral("Mi"),
                             QStringLiteral("Ir a la ficha del producto a la página web del Ministerio de Agricultura"));
    salir_ = Boton(this, "Aceptar", QStringLiteral("Salir"));

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Texto a filtrar:"), this));
    busqueda->addWidget(buscar_, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {agregar_, modificar_, eliminar_, ministerio_})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(elegir_);
    botones->addWidget(salir_);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(titulo);
    capa->addWidget(grid_, 1);
    capa->addLayout(busqueda);
    capa->addLayout(CreaCajas());
    capa->addLayout(botones);

    connect(grid_, &Rejilla::FilaPulsada, this, &FormGesLista::PulsaFila);
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) {
        if (filas_.Registro(fila) > 0)
            Elige();
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormGesLista::OrdenaPor);
    connect(buscar_, &QLineEdit::textChanged, this, &FormGesLista::Busca);
    connect(elegir_, &QPushButton::clicked, this, &FormGesLista::Elige);
    connect(agregar_, &QPushButton::clicked, this, &FormGesLista::Agrega);
    connect(modificar_, &QPushButton::clicked, this, &FormGesLista::Modifica);
    connect(eliminar_, &QPushButton::clicked, this, &FormGesLista::Elimina);
    connect(ministerio_, &QPushButton::clicked, this, &FormGesLista::Ministerio);
    connect(salir_, &QPushButton::clicked, this, &FormGesLista::Sal);
}

QLayout* FormGesLista::CreaCajas()
{
    registro_ = Caja(this, "TextRegistro");
    nombre_ = Caja(this, "TextNombre");
    formulado_ = Caja(this, "TextFormulado");
    titular_ = Caja(this, "TextTitular");
    fecha_ = Caja(this, "TextFecha1");
    auto* cajas = new QGridLayout;
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Registro:", registro_}, {"Nombre común:", nombre_}, {"Formulado:", formulado_},
        {"Titular:", titular_},   {"Fecha insc.:", fecha_},
    };
    int i = 0;
    for (const auto& [texto, caja] : filas) {
        cajas->addWidget(new QLabel(QString::fromUtf8(texto), this), i / 3, 2 * (i % 3));
        cajas->addWidget(caja, i / 3, 2 * (i % 3) + 1);
        ++i;
    }
    // Enter walks the boxes in the order the register's sheet lists them.
    const QList<QWidget*> cadena = {registro_, nombre_, fecha_, formulado_, titular_, elegir_};
    for (int k = 0; k + 1 < cadena.size(); ++k) {
        QWidget* siguiente = cadena[k + 1];
        connect(static_cast<QLineEdit*>(cadena[k]), &QLineEdit::returnPressed, this,
                [siguiente] { siguiente->setFocus(Qt::TabFocusReason); });
    }
    return cajas;
}

void FormGesLista::ActivaBotones(bool activos)
{
    // Adding needs no entry clicked: an empty list must be able to grow.
    for (QPushButton* b : {elegir_, modificar_, eliminar_})
        b->setEnabled(activos);
}

// A row left shows its stripe again: the fill gives it.
void FormGesLista::PintaFranja(int fila)
{
    grid_->ColorFila(fila, QColor());
}

void FormGesLista::Rellena()
{
    static const char* const cabeceras[kListaColumnas] = {
        " ", " Nº reg.", "             Nombre comercial", "                            Formulado",
        "                       Empresa", " Fecha insc.",
    };
    static const int anchos[kListaColumnas] = {0, 900, 3400, 4600, 3700, 1200};
    const int n = m_.NumProductosAutorizados();
    grid_->setUpdatesEnabled(false);
    grid_->LimpiaTextos();
    grid_->EstableceColumnas(qMax(grid_->Columnas(), kListaColumnas));
    grid_->EstableceFilas(qMax(kListaFilasMinimas, n) + 1);
    for (int c = 0; c < kListaColumnas; ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(cabeceras[c]));
        grid_->AnchoColumna(c, anchos[c]);
    }
    grid_->setColumnHidden(0, true);
    filas_.Vacia();
    for (int i = 1; i <= n; ++i)
        filas_.Agrega({i, 0, 0});
    dias_.clear();
    DaTextos();
    grid_->setUpdatesEnabled(true);
    grid_->DesplazaArriba();
}

// Every row of the grid, the empty ones below the entries included, is
// striped; the stripes come with the texts, so a register of any length
// keeps no colour per row.
void FormGesLista::DaTextos()
{
    grid_->QuitaColores();
    grid_->EstableceTextos(
        qMax(filas_.Num(), grid_->Filas() - 1), [this](int fila, int columna) { return TextoCelda(fila, columna); },
        [](int fila, int) { return Rejilla::ColoresCelda{{}, fila % 2 == 0 ? kListaFranjaPar : kListaFranjaImpar}; });
}

// The entry's five fields in columns 1 … 5, and its day in the hidden column
// the date sort adds.
QString FormGesLista::TextoCelda(int fila, int columna) const
{
    const int entrada = filas_.Registro(fila);
    if (entrada < 1 || entrada > m_.NumProductosAutorizados())
        return {};
    const ProductoAutorizado& p = m_.ProductosAutorizados[entrada];
    switch (columna) {
    case 1: return p.RegistroProductoAutorizado;
    case 2: return p.NombreProductoAutorizado;
    case 3: return p.FormuladoProductoAutorizado;
    case 4: return p.EmpresaProductoAutorizado;
    case 5: return p.FechaInscripcionProductoAutorizado;
    case kListaColumnaDias:
        if (entrada < dias_.size() && !std::isinf(dias_[entrada]))
            return QString::number(qint64(dias_[entrada]));
        return {};
    default: return {};
    }
}

void FormGesLista::PulsaFila(int fila)
{
    ministerio_->setEnabled(true);
    if (filaAnterior_ >= 1 && filaAnterior_ < grid_->Filas())
        PintaFranja(filaAnterior_);
    grid_->ColorFila(fila, QApplication::palette().color(QPalette::Highlight));
    filaAnterior_ = fila;
    const int entrada = filas_.Registro(fila);
    if (entrada < 1 || entrada > m_.NumProductosAutorizados())
        return;
    seleccion_ = entrada;
    ActivaBotones(true);
    const ProductoAutorizado& p = m_.ProductosAutorizados[entrada];
    registro_->setText(p.RegistroProductoAutorizado);
    nombre_->setText(p.NombreProductoAutorizado);
    formulado_->setText(p.FormuladoProductoAutorizado);
    titular_->setText(p.EmpresaProductoAutorizado);
    fecha_->setText(p.FechaInscripcionProductoAutorizado);
}

void FormGesLista::OrdenaPor(int columna)
{
    if (columna == kListaColumnaFecha) {
        OrdenaPorFecha();
        return;
    }
    const int n = m_.NumProductosAutorizados();
    std::vector<QString> textos(size_t(n) + 1);
    for (int f = 1; f <= n; ++f)
        textos[size_t(f)] = grid_->Texto(f, columna);
    std::vector<int> filas(static_cast<size_t>(n));
    std::iota(filas.begin(), filas.end(), 1);
    std::stable_sort(filas.begin(), filas.end(),
                     [&](int a, int b) { return textos[size_t(a)] < textos[size_t(b)]; });
    ReordenaFilas(filas);
}

// Sorts by the day each registration date spells, kept in a hidden column
// at the right that the first date sort adds and later ones reuse; a text
// that is no date has no day and goes last.
void FormGesLista::OrdenaPorFecha()
{
    const int n = m_.NumProductosAutorizados();
    if (grid_->Columnas() <= kListaColumnaDias) {
        grid_->EstableceColumnas(kListaColumnaDias + 1);
        grid_->AnchoColumna(kListaColumnaDias, 0);
        grid_->setColumnHidden(kListaColumnaDias, true);
    }
    dias_.fill(std::numeric_limits<double>::infinity(), n + 1);
    for (int e = 1; e <= n; ++e)
        dias_[e] = DiaInscripcion(m_.ProductosAutorizados[e].FechaInscripcionProductoAutorizado);
    std::vector<int> filas(static_cast<size_t>(n));
    std::iota(filas.begin(), filas.end(), 1);
    const auto dia = [this](int fila) { return dias_[filas_.Registro(fila)]; };
    std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) { return dia(a) < dia(b); });
    ReordenaFilas(filas);
}

// Rows 1.. show, in the order given (old row numbers), the entries those
// rows showed.
void FormGesLista::ReordenaFilas(const std::vector<int>& orden)
{
    filas_.Reordena(orden);
    grid_->setUpdatesEnabled(false);
    DaTextos();
    grid_->setUpdatesEnabled(true);
}

// Marks the first cell, row by row and column by column, that begins with
// the text; the entry chosen and the boxes stay as they are.
void FormGesLista::Busca(const QString& texto)
{
    grid_->QuitaColores();
    if (texto.isEmpty())
        return;
    for (int f = 1; f < grid_->Filas(); ++f)
        for (int c = 1; c < grid_->Columnas(); ++c)
            if (grid_->Texto(f, c).startsWith(texto, Qt::CaseInsensitive)) {
                grid_->ColorCelda(f, c, kListaEncontrada);
                grid_->MuestraArriba(f);
                grid_->setCurrentCell(f - 1, c);
                return;
            }
}

ProductoAutorizado FormGesLista::DeLasCajas() const
{
    return {registro_->text(), nombre_->text(), formulado_->text(), titular_->text(), fecha_->text()};
}

// A double quote cannot be stored: the file's quoted values end at it.
bool FormGesLista::SinComillas()
{
    for (const QString& v : CamposProducto(DeLasCajas()))
        if (v.contains(QLatin1Char('"'))) {
            Dialogo::Aviso(this, kListaComillas);
            return false;
        }
    return true;
}

// After every add, modify and delete: nothing chosen, the boxes empty, the
// list shown in its own order again.
void FormGesLista::TrasCambio()
{
    ActivaBotones(false);
    for (QLineEdit* caja : {registro_, nombre_, formulado_, titular_, fecha_})
        caja->clear();
    seleccion_ = 0;
    filaAnterior_ = 1;
    Rellena();
}

// Every change is stored at once. A file that cannot be written (the writer
// has said why) takes the change back: the list stays as the file holds it,
// and the boxes, the entry chosen and the rows shown stay as they were, so
// that what was typed is not lost and the change may be tried again.
void FormGesLista::Cambia(const std::function<void()>& cambio)
{
    const Tabla<ProductoAutorizado> antes = m_.ProductosAutorizados;
    cambio();
    if (!GrabaFicheroProductos(m_)) {
        m_.ProductosAutorizados = antes;
        return;
    }
    TrasCambio();
}

void FormGesLista::Agrega()
{
    if (!SinComillas() || !Dialogo::Confirma(this, QStringLiteral("Confirmar agregar este formulado ")))
        return;
    if (m_.NumProductosAutorizados() >= Tabla<ProductoAutorizado>::MaxFilas) {
        AvisaTablaLlena(this, kAutorizadosNoCaben);
        return;
    }
    Cambia([this] {
        m_.ProductosAutorizados.Crece();
        m_.ProductosAutorizados.Ultima() = DeLasCajas();
    });
}

void FormGesLista::Modifica()
{
    if (seleccion_ < 1 || seleccion_ > m_.NumProductosAutorizados() || !SinComillas()
        || !Dialogo::Confirma(this, QStringLiteral("Confirmar la modificación de este formulado ")))
        return;
    Cambia([this] { m_.ProductosAutorizados[seleccion_] = DeLasCajas(); });
}

void FormGesLista::Elimina()
{
    if (seleccion_ < 1 || seleccion_ > m_.NumProductosAutorizados()
        || !Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este formulado ")))
        return;
    Cambia([this] { m_.ProductosAutorizados.Borra(seleccion_); });
}

void FormGesLista::Elige()
{
    if (seleccion_ < 1 || seleccion_ > m_.NumProductosAutorizados())
        return;
    if (alElegir_)
        alElegir_(m_.ProductosAutorizados[seleccion_]);
    Sal();
}

void FormGesLista::Ministerio()
{
    if (seleccion_ < 1 || seleccion_ > m_.NumProductosAutorizados())
        return;
    // The number as the register writes it, kept in the entry (the file
    // takes it with the next rewrite).
    QString& registro = m_.ProductosAutorizados[seleccion_].RegistroProductoAutorizado;
    if (registro.isEmpty())
        return;
    if (const qsizetype coma = registro.indexOf(QLatin1Char(',')); coma >= 0)
        registro[coma] = QLatin1Char('.');
    if (HayRed())
        AbrePagina(FormGesFitosanitarios::DireccionFicha(registro));
    ministerio_->setEnabled(false);
}

void FormGesLista::Sal()
{
    m_.ProductosAutorizados.Limpia();
    QDialog::reject();
}
