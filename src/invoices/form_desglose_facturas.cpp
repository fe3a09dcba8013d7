#include "invoices/form_desglose_facturas.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/lista_facturas_gastos.h"
#include "invoices/textos_desglose.h"
#include "platform/ancho_cifras.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "ventanas/concepto_entrada.h"
#include "ventanas/controles.h"
#include "ventanas/editor_registro.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/seccion_tabla.h"
#include "ventanas/teclas.h"
#include "ventanas/tipos_impuesto.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace TextosDesglose;

namespace {

constexpr Qt::Alignment kIzquierdaDesglose = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDerechaDesglose = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kColumnaImpuestoLineas = 7;
// From the quantity to the total: figures, never cut.
constexpr int kPrimeraCifraLineas = 4;

QString ImporteLinea(float v)
{
    return TextoImporte(double(v));
}

const std::vector<ColumnaTabla<LineaDesglose>>& ColumnasLineas()
{
    static const std::vector<ColumnaTabla<LineaDesglose>> columnas = {
        {{"     Categoría", 1715, 0, kIzquierdaDesglose}, TextoCampo<&LineaDesglose::categoria>},
        {{"          Subcategoría", 2400, 0, kIzquierdaDesglose}, TextoCampo<&LineaDesglose::subcategoria>},
        {{"           Finca", 1780, 0, kIzquierdaDesglose}, TextoCampo<&LineaDesglose::finca>},
        {{"         Cultivo", 1780, 0, kIzquierdaDesglose}, TextoCampo<&LineaDesglose::cultivo>},
        {{"  Cantidad", 1200, 0, kDerechaDesglose}, [](const LineaDesglose& l) { return ImporteLinea(l.cantidad); }},
        {{"    Precio", 1200, 0, kDerechaDesglose}, [](const LineaDesglose& l) { return ImporteLinea(l.precio); }},
        {{"   Importe", 1200, 0, kDerechaDesglose},
         [](const LineaDesglose& l) { return TextoImporte(EnEuros(CifrasDeLinea(l).base)); }},
        {{"", 1200, 0, kDerechaDesglose},
         [](const LineaDesglose& l) { return TextoImporte(EnEuros(CifrasDeLinea(l).impuesto)); }},
        {{"     Total", 1200, 0, kDerechaDesglose},
         [](const LineaDesglose& l) { return TextoImporte(EnEuros(CifrasDeLinea(l).total)); }},
    };
    return columnas;
}

QLineEdit* CajaPrevia(QWidget* padre, const char* nombre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setMaximumWidth(PixelesDeTwips(1500));
    return c;
}

CajaDecimal* CajaNumeroDesglose(QWidget* padre, const char* nombre)
{
    auto* c = new CajaDecimal(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMaximumWidth(PixelesDeTwips(1500));
    return c;
}

// A figure as the boxes show it: rounded to the cent, no grouping.
QString TextoCajaDesglose(float v)
{
    return TextoCaja(float(RedondeaPar(double(v), 2)));
}

// The line's amount, tax and total as every window shows them.
void MuestraCifrasDesglose(const LineaDesglose& l, QLineEdit* importe, QLineEdit* impuesto, QLineEdit* total)
{
    const Cifras c = CifrasDeLinea(l);
    importe->setText(TextoCaja(EnEuros(c.base)));
    impuesto->setText(TextoCaja(EnEuros(c.impuesto)));
    total->setText(TextoCaja(EnEuros(c.total)));
}

} // namespace

FormDesgloseFacturas::FormDesgloseFacturas(Modelo& m, TipoFactura tipo, int factura, int linea, QWidget* padre)
    : QDialog(padre), m_(m), tipo_(tipo), factura_(factura)
{
    setObjectName(QStringLiteral("FormDesgloseFacturas"));
    setWindowTitle(QStringLiteral("Desglose de la factura"));
    setModal(true);
    Ventanas::Registra(this);
    CreaControles();
    Coloca();
    Conecta();
    ConectaListas();
    ConectaEnlaces();
    ConectaOrdenEnter();
    CentraEnPantalla(this);

    PreguntaTiposImpuesto(m_, this);
    checkGeneral_->setChecked(false);
    lugar_->RellenaTerminos();
    lugar_->CambiaModo(-1);
    concepto_->Rellena(true);
    textIva_->EstableceTexto(TextoCaja(tipo_ == TipoFactura::Compra ? m_.TipoIvaCompras : m_.TipoIvaVentas));
    PreparaGrid();
    MuestraLineas();
    MuestraSumas();
    PistaInicial();
    botonModificar_->setEnabled(false);
    botonEliminar_->setEnabled(false);
    ActivaAlmacen();
    if (linea >= 1 && linea <= NumLineasFactura(m_, tipo_, factura_))
        PulsaLinea(linea);
    // Another holding or campaign about to load: what was done here is
    // written to this holding's files first.
    Ventanas::AvisaAlSoltar(this, [this](bool) { Acepta(); });
}

// ------------------------------------------------------------ controls

void FormDesgloseFacturas::CreaControles()
{
    label1_ = Etiqueta(this, "Label1", TituloLineas(tipo_));
    QFont negrita = label1_->font();
    negrita.setBold(true);
    label1_->setFont(negrita);
    label1_->setAlignment(Qt::AlignCenter);
    label3_ = Etiqueta(this, "Label3");
    label3_->setWordWrap(true);
    CreaListas();
    CreaImportes();

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridDesglose"));
    grid_->EstableceFilas(2);
    label13_ = Etiqueta(this, "Label13");
    label15_ = Etiqueta(this, "Label15");
    label17_ = Etiqueta(this, "Label17");
    for (QLabel* l : {label13_, label15_, label17_}) {
        l->setFont(negrita);
        l->setMinimumWidth(PixelesDeTwips(1600));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    botonAgregar_ = Boton(this, "BotonAgregar", QStringLiteral("Agregar artículo a la lista"));
    botonModificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("Mo"), QStringLiteral("Modificar el artículo"));
    botonEliminar_ = BotonIcono(this, "BotonEliminar", QStringLiteral("El"), QStringLiteral("Eliminar el artículo"));
    botonNuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("Nu"),
                             QStringLiteral("Vaciar las casillas para un artículo nuevo"));
    botonAgregarAlmacen_ = Boton(this, "BotonAgregarAlmacen", QStringLiteral("Agregar a almacén"));
    botonAgregarAlmacen_->setToolTip(tipo_ == TipoFactura::Compra
                                         ? QStringLiteral("Agregar el artículo al almacén de materias primas")
                                         : QStringLiteral("Descontar el artículo del almacén de cosechas"));
    botonAceptar_ = Boton(this, "BotonAceptar", QStringLiteral("Aceptar y salir"));
}

void FormDesgloseFacturas::CreaListas()
{
    concepto_ = new ConceptoEntrada(m_, this);
    lugar_ = concepto_->Lugar();
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Nueva finca o sector"));
    despliegaFinca_ = concepto_->DespliegaFinca();
    checkGeneral_ = concepto_->General();
}

void FormDesgloseFacturas::CreaImportes()
{
    textCantidad_ = CajaNumeroDesglose(this, "TextCantidad");
    textPrecio_ = CajaNumeroDesglose(this, "TextPrecio");
    textIva_ = CajaNumeroDesglose(this, "TextIva");
    labelIva_ = Etiqueta(this, "LabelIva", QStringLiteral("% ") + (m_.NombreImpuesto.isEmpty()
                                                                       ? QStringLiteral("Iva")
                                                                       : m_.NombreImpuesto));
    textImporte_ = CajaPrevia(this, "TextImporte");
    textImporteIva_ = CajaPrevia(this, "TextImporteIva");
    textTotal_ = CajaPrevia(this, "TextTotal");
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = Etiqueta(this, QStringLiteral("LabelMoneda%1").arg(k).toUtf8().constData(), m_.MonedaMostrada());
        l->setMinimumWidth(PixelesDeTwips(300));
        monedas_ << l;
    }
}

QGridLayout* FormDesgloseFacturas::CapaListas()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int f = 0;
    auto fila = [&](QWidget* etiqueta, QWidget* lista, QWidget* despliega, QWidget* mas) {
        g->addWidget(etiqueta, f, 0);
        g->addWidget(lista, f, 1);
        g->addWidget(despliega, f, 2);
        g->addWidget(mas, f, 3);
        ++f;
    };
    g->addLayout(lugar_->CapaOpciones(false), f++, 1, 1, 3);
    fila(lugar_->Label11(), lugar_->ComboFinca(), despliegaFinca_, lugar_->BotonFinca());
    g->addWidget(checkGeneral_, f++, 1, 1, 3);
    const ConceptoEntrada& c = *concepto_;
    fila(Etiqueta(this, nullptr, QStringLiteral("Categoría")), c.ComboCategoria(), c.DespliegaCategoria(),
         c.BotonCategoria());
    fila(Etiqueta(this, nullptr, QStringLiteral("Subcategoría")), c.ComboSubcategoria(), c.DespliegaSubcategoria(),
         c.BotonSubcategoria());
    fila(Etiqueta(this, nullptr, QStringLiteral("Cultivo")), c.ComboCultivo(), c.DespliegaCultivo(), c.BotonCultivo());
    g->setColumnStretch(1, 1);
    return g;
}

QGridLayout* FormDesgloseFacturas::CapaImportes()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    auto par = [&](int r, int c, QWidget* etiqueta, QLineEdit* caja, QLabel* moneda) {
        g->addWidget(etiqueta, r, 3 * c);
        g->addWidget(caja, r, 3 * c + 1);
        if (moneda)
            g->addWidget(moneda, r, 3 * c + 2);
    };
    par(0, 0, Etiqueta(this, nullptr, QStringLiteral("Cantidad")), textCantidad_, nullptr);
    par(0, 1, Etiqueta(this, nullptr, QStringLiteral("Precio unidad")), textPrecio_, monedas_[0]);
    par(0, 2, Etiqueta(this, nullptr, QStringLiteral("Importe")), textImporte_, monedas_[1]);
    par(1, 0, labelIva_, textIva_, nullptr);
    par(1, 1, Etiqueta(this, nullptr, QStringLiteral("Importe ") + labelIva_->text().mid(2)), textImporteIva_,
        monedas_[2]);
    par(1, 2, Etiqueta(this, nullptr, QStringLiteral("Total")), textTotal_, monedas_[3]);
    g->setColumnStretch(9, 1);
    return g;
}

void FormDesgloseFacturas::Coloca()
{
    auto* ordenes = new QHBoxLayout;
    for (QPushButton* b : {botonModificar_, botonEliminar_, botonNuevo_})
        ordenes->addWidget(b);
    ordenes->addWidget(label3_, 1);
    ordenes->addWidget(botonAgregar_);

    auto* sumas = new QHBoxLayout;
    sumas->addStretch(1);
    sumas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Importe:")));
    sumas->addWidget(label13_);
    sumas->addSpacing(16);
    sumas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Impuesto:")));
    sumas->addWidget(label15_);
    sumas->addSpacing(16);
    sumas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Total:")));
    sumas->addWidget(label17_);

    auto* pie = new QHBoxLayout;
    pie->addWidget(botonAgregarAlmacen_);
    pie->addStretch(1);
    pie->addWidget(botonAceptar_);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(label1_);
    capa->addLayout(CapaListas());
    capa->addLayout(CapaImportes());
    capa->addLayout(ordenes);
    capa->addWidget(grid_, 1);
    capa->addLayout(sumas);
    capa->addLayout(pie);
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(qMin(pantalla.width() - 40, 1000), qMin(pantalla.height() - 60, 700));
}

int FormDesgloseFacturas::fgidet(int fila, int columna) const
{
    return columna + fila * grid_->Columnas();
}

// ------------------------------------------------------------ showing

void FormDesgloseFacturas::PreparaGrid()
{
    const auto& columnas = ColumnasLineas();
    grid_->LimpiaTextos();
    grid_->QuitaColores();
    grid_->EstableceColumnas(int(columnas.size()));
    for (int c = 0; c < int(columnas.size()); ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(columnas[size_t(c)].columna.cabecera));
        grid_->AnchoColumna(c, columnas[size_t(c)].columna.ancho);
        grid_->AlineaColumna(c, columnas[size_t(c)].columna.alineacion);
    }
    grid_->EstableceTexto(0, kColumnaImpuestoLineas, CabeceraImpuestoLineas(m_));
}

// The grid grows to the lines (then shows its last row) and never shrinks:
// rows past the last line are blank.
void FormDesgloseFacturas::MuestraLineas()
{
    const int n = NumLineasFactura(m_, tipo_, factura_);
    grid_->setUpdatesEnabled(false);
    if (grid_->Filas() < n + 1) {
        grid_->CreceHasta(n + 1);
        grid_->MuestraArriba(n);
    }
    const Modelo* m = &m_;
    const TipoFactura tipo = tipo_;
    const int factura = factura_;
    grid_->EstableceTextos(grid_->Filas() - 1, [m, tipo, factura](int fila, int columna) {
        if (fila < 1 || fila > NumLineasFactura(*m, tipo, factura))
            return QString();
        return ColumnasLineas()[size_t(columna)].texto(LeeLinea(*m, tipo, factura, fila));
    });
    // Each figure's column takes the width its widest figure needs.
    const auto& columnas = ColumnasLineas();
    for (int c = kPrimeraCifraLineas; c < int(columnas.size()); ++c)
        EnsanchaCifrasLeidas(*grid_, c, columnas[size_t(c)].columna.ancho, n);
    grid_->setUpdatesEnabled(true);
    // The rows may have moved up: no colour stays on a row it no longer marks.
    grid_->QuitaColores();
    resaltada_ = 0;
    if (linea_ >= 1 && linea_ <= n)
        Resalta(linea_);
}

void FormDesgloseFacturas::MuestraSumas()
{
    const Cifras s = SumaTotalesFactura(m_, tipo_, factura_);
    const QString moneda = QStringLiteral(" ") + m_.MonedaMostrada();
    label13_->setText(TextoImporte(EnEuros(s.base)) + moneda);
    label15_->setText(TextoImporte(EnEuros(s.impuesto)) + moneda);
    label17_->setText(TextoImporte(EnEuros(s.total)) + moneda);
}

// The line in the boxes, its figures to the cent.
void FormDesgloseFacturas::MuestraLinea(int linea)
{
    const LineaDesglose l = LeeLinea(m_, tipo_, factura_, linea);
    rellenando_ = true;
    lugar_->Muestra(l.finca, l.opcionParcela);
    concepto_->ComboCategoria()->EstableceTexto(l.categoria);
    concepto_->ComboSubcategoria()->EstableceTexto(l.subcategoria);
    concepto_->ComboCultivo()->EstableceTexto(l.cultivo);
    checkGeneral_->setChecked(l.general != 0);
    MarcaGeneral(l.general != 0);
    textCantidad_->EstableceTexto(TextoCajaDesglose(l.cantidad));
    textPrecio_->EstableceTexto(TextoCajaDesglose(l.precio));
    textIva_->EstableceTexto(TextoCajaDesglose(l.iva));
    MuestraCifrasDesglose(l, textImporte_, textImporteIva_, textTotal_);
    rellenando_ = false;
}

// The preview of the figures typed, to the cent.
void FormDesgloseFacturas::MuestraPrevia()
{
    LineaDesglose l;
    l.cantidad = float(textCantidad_->Valor());
    l.precio = float(textPrecio_->Valor());
    l.iva = float(textIva_->Valor());
    CalculaImportesLinea(l);
    MuestraCifrasDesglose(l, textImporte_, textImporteIva_, textTotal_);
}

void FormDesgloseFacturas::MarcaGeneral(bool general)
{
    if (general) {
        lugar_->ComboFinca()->EstableceTexto(kExplotacion);
        concepto_->ComboCultivo()->EstableceTexto(kExplotacion);
    }
    lugar_->ComboFinca()->setEnabled(!general);
    concepto_->ComboCultivo()->setEnabled(!general);
}

void FormDesgloseFacturas::Resalta(int linea)
{
    ApagaResaltada();
    grid_->ColorFila(linea, QApplication::palette().color(QPalette::Highlight));
    resaltada_ = linea;
}

// The row highlighted last turns light green.
void FormDesgloseFacturas::ApagaResaltada()
{
    if (resaltada_ >= 1)
        grid_->ColorFila(resaltada_, kVerdeDesglose);
}

// The boxes emptied for a new line: the prompts back, the figures gone, the
// tax rate kept.
void FormDesgloseFacturas::LimpiaCajas()
{
    rellenando_ = true;
    checkGeneral_->setChecked(false);
    MarcaGeneral(false);
    lugar_->ComboFinca()->EstableceTexto(lugar_->Aviso());
    concepto_->MuestraAvisos();
    for (QLineEdit* c : {static_cast<QLineEdit*>(textCantidad_), static_cast<QLineEdit*>(textPrecio_), textImporte_,
                         textImporteIva_, textTotal_})
        c->clear();
    rellenando_ = false;
    tocado_ = false;
    ActivaAlmacen();
}

// A line goes to the store once: the button follows the current line's mark.
void FormDesgloseFacturas::ActivaAlmacen()
{
    const bool enUso = linea_ >= 1 && linea_ <= NumLineasFactura(m_, tipo_, factura_);
    botonAgregarAlmacen_->setEnabled(enUso && LeeLinea(m_, tipo_, factura_, linea_).agregado != -1);
}

void FormDesgloseFacturas::PistaInicial()
{
    label3_->setText(kPistaAgregar);
}

void FormDesgloseFacturas::PistaSeleccion()
{
    label3_->setText(kPistaSeleccion);
}

void FormDesgloseFacturas::Toca()
{
    if (!rellenando_)
        tocado_ = true;
}
