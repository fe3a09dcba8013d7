// The invoice lines window's commands: the picks in its lists, the "+" and
// list buttons, the add, change and delete of a line with its book entry,
// the hand-over to a store and the leaving.

#include "base/textos.h"
#include "core/disco.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/holding.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/lista_facturas_gastos.h"
#include "invoices/textos_desglose.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "ventanas/concepto_entrada.h"
#include "ventanas/controles.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/teclas.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace TextosDesglose;

QString TextosDesglose::SinAvisoDesglose(const QString& texto)
{
    for (const QString* aviso : {&kSeleccionFinca, &kSeleccionSector, &kSeleccionCategoria, &kSeleccionSubcategoria,
                                 &kSeleccionCutivo, &kSeleccionCultivo})
        if (texto == *aviso)
            return {};
    return texto;
}

// ------------------------------------------------------------ connections

void FormDesgloseFacturas::Conecta()
{
    connect(grid_, &Rejilla::FilaPulsada, this, [this](int fila) { PulsaLinea(fila); });
    connect(botonAgregar_, &QPushButton::clicked, this, [this] { Agrega(); });
    connect(botonModificar_, &QPushButton::clicked, this, [this] { ModificaLinea(); });
    connect(botonEliminar_, &QPushButton::clicked, this, [this] { EliminaLinea(); });
    connect(botonNuevo_, &QPushButton::clicked, this, [this] { Nuevo(); });
    connect(botonAgregarAlmacen_, &QPushButton::clicked, this, [this] { AgregaAlmacen(); });
    connect(botonAceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    for (CajaDecimal* c : {textCantidad_, textPrecio_, textIva_})
        connect(c, &CajaDecimal::Modificada, this, [this] {
            Toca();
            MuestraPrevia();
        });
}

void FormDesgloseFacturas::ConectaListas()
{
    connect(lugar_, &LugarEntrada::ModoCambiado, this, [this] { Toca(); });
    connect(lugar_, &LugarEntrada::Elegido, this, [this](const QString&, const QString& cultivo, qint16) {
        concepto_->ComboCultivo()->EstableceTexto(cultivo);
        Toca();
    });
    connect(checkGeneral_, &QCheckBox::toggled, this, [this](bool general) {
        MarcaGeneral(general);
        Toca();
    });
    connect(concepto_->ComboCategoria(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        concepto_->FiltraSubcategorias(t);
        Toca();
    });
    connect(concepto_->ComboSubcategoria(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        concepto_->MuestraCategoria(t);
        Toca();
    });
    connect(concepto_->ComboCultivo(), &ComboElegir::Elegido, this, [this](int i, const QString&) {
        m_.CultivoElegidoApunte = QString::number(i + 1);
        Toca();
    });
}

void FormDesgloseFacturas::ConectaEnlaces()
{
    lugar_->AbreNuevoAlPulsar([this](bool sector) {
        if (sector)
            AbreParcelaNueva(m_, 17, this);
        else
            AbreFincaNueva(m_, 16, this);
    });
    connect(concepto_->BotonCategoria(), &QPushButton::clicked, this, [this] { NuevaCategoria(m_, 7, this); });
    connect(concepto_->BotonSubcategoria(), &QPushButton::clicked, this, [this] { NuevaSubcategoria(m_, 6, this); });
    connect(concepto_->BotonCultivo(), &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 16, this); });

    connect(despliegaFinca_, &QPushButton::clicked, this, [this] {
        lugar_->RellenaLugares(true);
        lugar_->ComboFinca()->showPopup();
    });
    concepto_->ConectaDespliegues();
}

// Enter walks place → category → subcategory → crop → quantity → price →
// amount, and rate → tax amount.
void FormDesgloseFacturas::ConectaOrdenEnter()
{
    const std::pair<QWidget*, QWidget*> orden[] = {
        {lugar_->ComboFinca(), concepto_->ComboCategoria()},
        {concepto_->ComboCategoria(), concepto_->ComboSubcategoria()},
        {concepto_->ComboSubcategoria(), concepto_->ComboCultivo()},
        {concepto_->ComboCultivo(), textCantidad_},
        {textCantidad_, textPrecio_},
        {textPrecio_, textImporte_},
        {textIva_, textImporteIva_},
    };
    OrdenConEnter(this, enter_, orden);
}

bool FormDesgloseFacturas::eventFilter(QObject* objeto, QEvent* e)
{
    if (EsIntro(e) && enter_.contains(objeto)) {
        QWidget* hacia = enter_.value(objeto);
        // A box disabled (the place and crop of a general line) passes the
        // focus on.
        for (int paso = 0; hacia && paso < 10 && !hacia->isEnabled(); ++paso)
            hacia = enter_.value(hacia);
        if (hacia)
            hacia->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (EsTeclaDeEscritura(e) && (objeto == textCantidad_ || objeto == textPrecio_ || objeto == textIva_))
        Toca();
    return QDialog::eventFilter(objeto, e);
}

// ------------------------------------------------------------ commands

// A click below the last line takes the last one.
void FormDesgloseFacturas::PulsaLinea(int fila)
{
    const int n = NumLineasFactura(m_, tipo_, factura_);
    if (n < 1)
        return;
    PistaSeleccion();
    linea_ = qBound(1, fila, n);
    ActivaAlmacen();
    Resalta(linea_);
    botonModificar_->setEnabled(true);
    botonEliminar_->setEnabled(true);
    botonAgregar_->setEnabled(false);
    MuestraLinea(linea_);
}

// What the boxes hold, as a line: a prompt stores nothing, and the place
// kind is the one chosen now.
LineaDesglose FormDesgloseFacturas::LeeCajas() const
{
    LineaDesglose l;
    l.categoria = SinAvisoDesglose(concepto_->ComboCategoria()->currentText());
    l.subcategoria = SinAvisoDesglose(concepto_->ComboSubcategoria()->currentText());
    l.finca = SinAvisoDesglose(lugar_->ComboFinca()->currentText());
    l.cultivo = SinAvisoDesglose(concepto_->ComboCultivo()->currentText());
    l.general = checkGeneral_->isChecked() ? -1 : 0;
    l.opcionParcela = lugar_->Modo() == -1 ? -1 : 0;
    l.cantidad = float(textCantidad_->Valor());
    l.precio = float(textPrecio_->Valor());
    l.iva = float(textIva_->Valor());
    return l;
}

void FormDesgloseFacturas::Agrega()
{
    const LineaDesglose l = LeeCajas();
    if (!tocado_ || !(l.cantidad > 0) || !(l.precio > 0)) {
        Dialogo::Aviso(this, QStringLiteral("Falta rellenar algún dato"));
        return;
    }
    const ResultadoEspejo r = AgregaLineaFactura(m_, tipo_, factura_, l);
    if (!r.Hecho()) {
        Dialogo::Aviso(this, r.error);
        return;
    }
    linea_ = NumLineasFactura(m_, tipo_, factura_);
    modificado_ = true;
    MuestraLineas();
    MuestraSumas();
    LimpiaCajas();
    botonAgregar_->setEnabled(false);
    PistaInicial();
}

void FormDesgloseFacturas::ModificaLinea()
{
    if (linea_ >= 1 && linea_ <= NumLineasFactura(m_, tipo_, factura_)) {
        const ResultadoEspejo r = ModificaLineaFactura(m_, tipo_, factura_, linea_, LeeCajas());
        if (r.Hecho()) {
            modificado_ = true;
            MuestraLineas();
            MuestraSumas();
            LimpiaCajas();
            ApagaResaltada();
            botonAgregar_->setEnabled(true);
        } else {
            Dialogo::Aviso(this, r.error);
        }
    }
    botonModificar_->setEnabled(false);
    botonEliminar_->setEnabled(false);
    PistaInicial();
}

void FormDesgloseFacturas::EliminaLinea()
{
    const int n = NumLineasFactura(m_, tipo_, factura_);
    if (linea_ < 1 || linea_ > n)
        return;
    if (Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este desglose de factura "))) {
        const ResultadoEspejo r = QuitaLineaFactura(m_, tipo_, factura_, linea_);
        if (r.Hecho()) {
            linea_ = NumLineasFactura(m_, tipo_, factura_);
            modificado_ = true;
            MuestraLineas();
            MuestraSumas();
        } else {
            Dialogo::Aviso(this, r.error);
        }
    }
    Nuevo();
}

// The boxes no longer show the current line: a change or a delete waits for
// the line to be picked again, so that empty boxes never overwrite it.
void FormDesgloseFacturas::Nuevo()
{
    LimpiaCajas();
    ApagaResaltada();
    botonAgregar_->setEnabled(true);
    botonModificar_->setEnabled(false);
    botonEliminar_->setEnabled(false);
    PistaInicial();
}

void FormDesgloseFacturas::AgregaAlmacen()
{
    const int n = NumLineasFactura(m_, tipo_, factura_);
    if (linea_ < 1 || linea_ > n)
        return;
    if (LeeLinea(m_, tipo_, factura_, linea_).subcategoria.isEmpty()) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un nombre de subcategoría"));
        return;
    }
    const EntregaAlmacen e = EntregaLineaAlmacen(m_, tipo_, factura_, linea_);
    if (!e.Hecho()) {
        Dialogo::Aviso(this, e.error);
    } else {
        modificado_ = true;
        for (const QString& aviso : e.avisos)
            Dialogo::Aviso(this, aviso);
    }
    ActivaAlmacen();
}

// ------------------------------------------------------------ leaving

void FormDesgloseFacturas::Acepta()
{
    if (aceptada_)
        return;
    if (modificado_) {
        // A file that was not written keeps the window open with the lines
        // as they are (the writer has said why): leaving again tries again.
        const int fallos = NumFallosGrabacion();
        PreparaRutaExplotacion(m_);
        GrabaFicheroApuntes(m_);
        if (tipo_ == TipoFactura::Compra)
            GrabaFicheroFacturasCompra(m_);
        else
            GrabaFicheroFacturasVenta(m_);
        if (NumFallosGrabacion() != fallos)
            return;
    }
    aceptada_ = true;
    done(QDialog::Accepted);
}

void FormDesgloseFacturas::reject()
{
    Acepta();
}
