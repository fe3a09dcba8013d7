#include "invoices/form_facturas_gastos.h"

#include "core/modelo.h"
#include "invoices/aperturas_cabecera.h"
#include "invoices/lista_facturas_gastos.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "printing/ayudas_impresion.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The row highlighted before, and the cell found before, go back to this grey.
const QColor kGrisGastos(210, 210, 210);

QLabel* TituloGrid(QWidget* padre, const char* nombre)
{
    QLabel* l = Etiqueta(padre, nombre);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

FormFacturasGastos::FormFacturasGastos(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormFacturasGastos"));
    setWindowTitle(QStringLiteral("Facturas de gastos"));
    setModal(false);
    CreaControles();
    Coloca();
    Conecta();
    CentraEnPantalla(this);
    EligeTipo(TipoFactura::Compra);
}

void FormFacturasGastos::CreaControles()
{
    optionCompras_ = new QRadioButton(QStringLiteral("Fact de gastos"), this);
    optionCompras_->setObjectName(QStringLiteral("OptionFacturasCompra"));
    optionVentas_ = new QRadioButton(QStringLiteral("Fact de ingresos"), this);
    optionVentas_->setObjectName(QStringLiteral("OptionFacturasVenta"));
    optionTransferencia_ = new QRadioButton(QStringLiteral("Transferencia"), this);
    optionTransferencia_->setObjectName(QStringLiteral("OptionTransferencia"));
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* o : {optionCompras_, optionVentas_, optionTransferencia_})
        grupo->addButton(o);
    labelFiltro_ = Etiqueta(this, "LabelFiltro", QStringLiteral("Texto a filtrar:"));
    textFiltro_ = Caja(this, "TextFiltro");
    labelExplotaciones_ = TituloGrid(this, "LabelExplotaciones");
    gridFacturas_ = new Rejilla(this);
    gridFacturas_->setObjectName(QStringLiteral("GridFacturas"));
    gridFacturas_->EstableceFilas(2);
    label1_ = TituloGrid(this, "Label1");
    gridDesglose_ = new Rejilla(this);
    gridDesglose_->setObjectName(QStringLiteral("GridDesglose"));
    gridDesglose_->EstableceFilas(2);
    nuevo_ = Boton(this, "NewGI", QStringLiteral("Añadir"));
    edita_ = Boton(this, "EditaGI", QStringLiteral("Modificar"));
    elimina_ = Boton(this, "EliminarGI", QStringLiteral("Eliminar"));
    imprime_ = Boton(this, "ImprimirAlmacenCosecha", QStringLiteral("Imprimir"));
    salir_ = Boton(this, "SalirGI", QStringLiteral("Salir"));
    for (QPushButton* b : {nuevo_, edita_, elimina_, imprime_, salir_})
        b->setFlat(true);
}

void FormFacturasGastos::Coloca()
{
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(labelExplotaciones_);
    izquierda->addWidget(gridFacturas_, 3);
    izquierda->addWidget(label1_);
    izquierda->addWidget(gridDesglose_, 2);

    auto* derecha = new QVBoxLayout;
    for (QRadioButton* o : {optionCompras_, optionVentas_, optionTransferencia_})
        derecha->addWidget(o);
    derecha->addSpacing(12);
    derecha->addWidget(labelFiltro_);
    derecha->addWidget(textFiltro_);
    derecha->addSpacing(12);
    for (QPushButton* b : {nuevo_, edita_, elimina_, imprime_})
        derecha->addWidget(b);
    derecha->addStretch();
    derecha->addWidget(salir_);

    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha);
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(qBound(1000, pantalla.width() - 120, 1360), qMin(pantalla.height() - 80, 720));
}

void FormFacturasGastos::Conecta()
{
    connect(optionCompras_, &QRadioButton::clicked, this, [this] { EligeTipo(TipoFactura::Compra); });
    connect(optionVentas_, &QRadioButton::clicked, this, [this] { EligeTipo(TipoFactura::Venta); });
    connect(gridFacturas_, &Rejilla::FilaPulsada, this, [this](int fila) { PulsaFactura(fila); });
    connect(textFiltro_, &QLineEdit::textChanged, this, [this](const QString& t) { Filtra(t); });
    connect(optionTransferencia_, &QRadioButton::clicked, this, [this] { Transferencia(); });
    connect(nuevo_, &QPushButton::clicked, this, [this] { Nuevo(); });
    connect(edita_, &QPushButton::clicked, this, [this] { Edita(); });
    connect(elimina_, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(imprime_, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(salir_, &QPushButton::clicked, this, &QDialog::close);
    // The list writes nothing when left: another holding or campaign only closes it.
    Ventanas::AvisaAlSoltar(this, [this](bool) { close(); });
}

bool FormFacturasGastos::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Activa();
    return QDialog::event(e);
}

// The selection becomes the kind's last invoice.
void FormFacturasGastos::EligeTipo(TipoFactura tipo)
{
    tipo_ = tipo;
    (tipo == TipoFactura::Compra ? optionCompras_ : optionVentas_)->setChecked(true);
    m_.EdicionFactura.Seleccion = NumFacturas(m_, tipo);
    m_.FilaFactura = m_.EdicionFactura.Seleccion;
    MuestraFacturas();
    ResaltaSeleccion();
}

void FormFacturasGastos::Activa()
{
    const quint64 sello = tipo_ == TipoFactura::Compra ? m_.FacturasCompra.Cambios() : m_.FacturasVenta.Cambios();
    if (!sellado_ || sello != sello_)
        MuestraFacturas();
    ResaltaSeleccion();
}

void FormFacturasGastos::MuestraFacturas()
{
    busqueda_.Olvida();
    resaltada_ = 0;
    labelExplotaciones_->setText(TituloFacturas(tipo_));
    gridFacturas_->setUpdatesEnabled(false);
    PreparaGridFacturas(*gridFacturas_);
    RellenaGridFacturas(*gridFacturas_, m_, tipo_);
    gridFacturas_->setUpdatesEnabled(true);
    sello_ = tipo_ == TipoFactura::Compra ? m_.FacturasCompra.Cambios() : m_.FacturasVenta.Cambios();
    sellado_ = true;
    MuestraDesglose();
}

void FormFacturasGastos::MuestraDesglose()
{
    label1_->setText(TituloDesglose(tipo_));
    PreparaGridDesglose(*gridDesglose_, m_);
    RellenaGridDesglose(*gridDesglose_, m_, tipo_, m_.FilaFactura);
    ActivaBotones();
}

void FormFacturasGastos::ResaltaSeleccion()
{
    const int k = m_.EdicionFactura.Seleccion;
    if (k < 1 || k > NumFacturas(m_, tipo_))
        return;
    if (resaltada_ > 0 && resaltada_ != k)
        gridFacturas_->ColorFila(resaltada_, kGrisGastos);
    gridFacturas_->ColorFila(k, QApplication::palette().color(QPalette::Highlight));
    resaltada_ = k;
}

// A click below the last invoice selects the last one.
void FormFacturasGastos::PulsaFactura(int fila)
{
    const int k = qBound(0, fila, NumFacturas(m_, tipo_));
    m_.EdicionFactura.Seleccion = k;
    m_.FilaFactura = k;
    if (resaltada_ > 0)
        gridFacturas_->ColorFila(resaltada_, kGrisGastos);
    resaltada_ = 0;
    ResaltaSeleccion();
    MuestraDesglose();
}

void FormFacturasGastos::ActivaBotones()
{
    const int k = m_.EdicionFactura.Seleccion;
    const bool elegida = !optionTransferencia_->isChecked() && k >= 1 && k <= NumFacturas(m_, tipo_);
    nuevo_->setEnabled(true);
    edita_->setEnabled(elegida);
    elimina_->setEnabled(elegida);
    imprime_->setEnabled(NumFacturas(m_, tipo_) > 0);
}

int FormFacturasGastos::fgigrid(int fila, int columna) const
{
    return columna + fila * gridFacturas_->Columnas();
}

int FormFacturasGastos::fgidet(int fila, int columna) const
{
    return columna + fila * gridDesglose_->Columnas();
}

// A transfer is no invoice: with its option chosen, Añadir records one.
// A new invoice kept by its window becomes the selection.
void FormFacturasGastos::Nuevo()
{
    if (optionTransferencia_->isChecked()) {
        Transferencia();
        return;
    }
    const int antes = NumFacturas(m_, tipo_);
    if (!AbreFacturaNueva(m_, tipo_, this))
        return;
    if (NumFacturas(m_, tipo_) > antes) {
        m_.EdicionFactura.Seleccion = NumFacturas(m_, tipo_);
        m_.FilaFactura = m_.EdicionFactura.Seleccion;
    }
    Activa();
}

void FormFacturasGastos::Edita()
{
    const int k = m_.EdicionFactura.Seleccion;
    if (optionTransferencia_->isChecked() || k < 1 || k > NumFacturas(m_, tipo_))
        return;
    AbreFactura(m_, tipo_, k, this);
    Activa();
}

// The transfer window is modeless and no child of the list, which its
// acceptance closes.
void FormFacturasGastos::Transferencia()
{
    ActivaBotones();
    AbreTransferenciaNueva(m_, parentWidget());
}

// The later invoices move up and are numbered one less; the selection keeps
// its number, now the invoice that followed, or the new last one.
void FormFacturasGastos::Elimina()
{
    const int k = m_.EdicionFactura.Seleccion;
    if (k < 1 || k > NumFacturas(m_, tipo_))
        return;
    if (NumLineasFactura(m_, tipo_, k) > 0) {
        Dialogo::Aviso(this, QStringLiteral("Eliminar primero el desglose de facturas"));
        return;
    }
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de esta factura ")))
        return;
    const ResultadoEspejo r = QuitaFactura(m_, tipo_, k);
    if (!r.Hecho())
        Dialogo::Aviso(this, r.error);
    m_.EdicionFactura.Seleccion = qMin(k, NumFacturas(m_, tipo_));
    m_.FilaFactura = m_.EdicionFactura.Seleccion;
    MuestraFacturas();
    ResaltaSeleccion();
}

void FormFacturasGastos::Filtra(const QString& texto)
{
    busqueda_.Busca(*gridFacturas_, texto, kGrisGastos);
}

void FormFacturasGastos::Imprime()
{
    ImprimeRejilla(this, m_, *gridFacturas_);
}
