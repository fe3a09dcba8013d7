// What the invoice window does: its opening, the totals, the paid lock, the
// buyer and group lists, the logo, the income entry, Accept and Cancel.

#include "invoices/form_ges_factura.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/modelo.h"
#include "invoices/almacen_movimientos.h"
#include "invoices/invoices.h"
#include "invoices/lista_facturas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/imagen_fichero.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kSeleccionaDestinatarioCosecha = QStringLiteral("Selecciona el destinatario");
const QString kUnDestinatarioCosecha = QStringLiteral("Selecciona un destinatario");
const QString kApunteHechoCosecha = QStringLiteral("Apunte de ingreso en caja realizado");
const QString kApuntePorHacerCosecha = QStringLiteral("Realizar el apunte de ingreso en caja");

// The buyer as stored: a prompt of the buyer list is no buyer.
QString CompradorDeListaCosecha(const QString& texto)
{
    return texto == kSeleccionaDestinatarioCosecha || texto == kUnDestinatarioCosecha ? QString() : texto;
}

} // namespace

QString FormGesFactura::ExplotacionDeFactura(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    return h >= 1 && h <= m.Explotaciones.Num() ? m.Explotaciones[h].NombreExplotacion : QString();
}

// ------------------------------------------------------------ opening

void FormGesFactura::AlAbrir()
{
    labelIva_->setText(m_.NombreImpuesto);
    labelFila_->setText(QStringLiteral("Nº ") + QString::number(Fila()));
    comboSerie_->clear();
    comboSerie_->addItems(Series());
    comboSerie_->EstableceTexto(Series().first());
    destinatario_->Rellena(true, kSeleccionaDestinatarioCosecha);
    comboPago_->clear();
    comboPago_->addItems(FormasPago());
    if (!Fila())
        return;
    FacturaCosecha& f = Registro();
    if (EsNueva())
        f.SerieFacturaCosecha = Series().first();
    if (f.FormaPagoFacturaCosecha.isEmpty())
        f.FormaPagoFacturaCosecha = FormasPago().first();
    comboPago_->EstableceTexto(f.FormaPagoFacturaCosecha);
    if (!EsNueva())
        MuestraFactura();
    MuestraBotonApunte();
    MuestraAnagrama();
    MuestraTotales();
}

// An invoice that exists shows its header; a paid one opens locked, and
// counts as changed, as a tick of the paid box does.
void FormGesFactura::MuestraFactura()
{
    const FacturaCosecha& f = Registro();
    fecha_->Muestra(f.FechaFacturaCosecha);
    comboSerie_->EstableceTexto(f.SerieFacturaCosecha);
    destinatario_->Persona()->EstableceTexto(f.PerceptorFacturaCosecha);
    if (f.CobradaFacturaCosecha == 1) {
        checkCobrada_->setChecked(true);
        BloqueaCobrada(true);
        ed_.Modificado = -1;
    }
}

void FormGesFactura::MuestraBotonApunte()
{
    const bool hecho = Fila() && Registro().ApunteIngresoFacturaCosecha == -1;
    botonApunteIngreso_->setText(hecho ? kApunteHechoCosecha : kApuntePorHacerCosecha);
    botonApunteIngreso_->setEnabled(!hecho && !ApunteAbierto());
}

// ------------------------------------------------------------ totals

// The invoice's figures as its printout shows them: the base always the
// sum of the lines, the tax that of each rate's lines, the total their sum.
// A stored base of 0 takes the sum; another stored base is left for the
// lines window to set.
void FormGesFactura::MuestraTotales()
{
    if (!Fila())
        return;
    FacturaCosecha& f = Registro();
    const Cifras c = CifrasFacturaCosecha(f);
    if (f.BaseFacturaCosecha == 0)
        f.BaseFacturaCosecha = float(EnEuros(c.base));
    textBase_->setText(TextoImporte(EnEuros(c.base)));
    textIva_->setText(TextoImporte(EnEuros(c.impuesto)));
    textImporte_->setText(TextoImporte(EnEuros(c.total)));
}

bool FormGesFactura::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && Abierto())
        MuestraTotales();
    return EditorTabla<FacturaCosecha>::event(e);
}

// ------------------------------------------------------------ paid lock

void FormGesFactura::BloqueaCobrada(bool cobrada)
{
    for (QWidget* w : {static_cast<QWidget*>(botonDesglose_), static_cast<QWidget*>(fecha_->Caja()),
                       static_cast<QWidget*>(fecha_->Boton()), static_cast<QWidget*>(comboSerie_),
                       static_cast<QWidget*>(textNumero_), static_cast<QWidget*>(destinatario_->Grupo()),
                       static_cast<QWidget*>(destinatario_->Persona()), static_cast<QWidget*>(comboPago_),
                       static_cast<QWidget*>(textNotas_)})
        w->setEnabled(!cobrada);
    fecha_->Oculta();
}

// The paid flag stores 1, not -1.
void FormGesFactura::PulsaCobrada(bool cobrada)
{
    BloqueaCobrada(cobrada);
    Apunta(&FacturaCosecha::CobradaFacturaCosecha, qint16(cobrada ? 1 : 0));
}

// ------------------------------------------------------------ buyer

// A group lists its recipients; nothing of the invoice changes.
void FormGesFactura::EligeGrupo()
{
    destinatario_->FiltraPorGrupo();
    destinatario_->Persona()->EstableceTexto(kSeleccionaDestinatarioCosecha);
}

void FormGesFactura::EligePerceptor(const QString& nombre)
{
    Apunta(&FacturaCosecha::PerceptorFacturaCosecha, nombre);
    destinatario_->MuestraGrupo();
}

// ------------------------------------------------------------ logo

// One logo for every invoice of the holding. A picture Qt cannot read (a
// metafile among them) leaves the box empty, without a message.
void FormGesFactura::MuestraAnagrama()
{
    const QImage imagen = CargaImagen(m_.RutaAnagrama);
    if (imagen.isNull()) {
        imagenAnagrama_->clear();
        return;
    }
    imagenAnagrama_->setPixmap(QPixmap::fromImage(
        imagen.scaled(imagenAnagrama_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void FormGesFactura::InsertaAnagrama()
{
    const QString ruta = Dialogo::AbrirFichero(
        this, QStringLiteral("Abrir Archivo de dibujo"), m_.RutaPrograma,
        QStringLiteral("Archivos de Imágenes (*.Bmp *.Ico *.Wmf *.Jpg *.Gif *.bmp *.ico *.wmf *.jpg *.gif "
                       "*.BMP *.ICO *.WMF *.JPG *.GIF)"));
    if (ruta.isEmpty() || !Abierto())
        return;
    m_.RutaAnagrama = ruta;
    Modifica();
    MuestraAnagrama();
}

void FormGesFactura::QuitaAnagrama()
{
    if (!Abierto())
        return;
    m_.RutaAnagrama.clear();
    Modifica();
    MuestraAnagrama();
}

// ------------------------------------------------------------ income entry

// The entry is made once per invoice. While the entry editor is open this
// window can be neither accepted nor cancelled: the entry belongs to this
// invoice, whatever else is opened meanwhile.
void FormGesFactura::ApunteIngreso()
{
    if (!Abierto() || ApunteAbierto() || Registro().ApunteIngresoFacturaCosecha == -1)
        return;
    const FacturaCosecha& f = Registro();
    Apunte datos;
    datos.FechaApunte = f.FechaFacturaCosecha;
    datos.AnotacionesApunte = f.NotasFacturaCosecha;
    datos.DestinatarioApunte = f.PerceptorFacturaCosecha;
    PonImporteIngreso(f, m_.TipoIvaVentas, datos);
    QPointer<FormGesFactura> yo(this);
    apunte_ = AbreApunteIngreso(m_, datos, [yo] {
        if (yo)
            yo->MarcaApunteIngreso();
    }, this);
    if (!apunte_)
        return;
    connect(apunte_, &QDialog::finished, this, [this] {
        apunte_ = nullptr;
        SigueApunte();
    });
    SigueApunte();
}

void FormGesFactura::MarcaApunteIngreso()
{
    if (!Abierto())
        return;
    Registro().ApunteIngresoFacturaCosecha = -1;
    ingresoMarcado_ = true;
    ed_.Modificado = -1;
    MuestraBotonApunte();
}

void FormGesFactura::SigueApunte()
{
    botonAceptar_->setEnabled(!ApunteAbierto());
    botonCancelar_->setEnabled(!ApunteAbierto());
    MuestraBotonApunte();
}

// ------------------------------------------------------------ lines and print

void FormGesFactura::Desglose()
{
    if (!Abierto())
        return;
    AbreDesgloseCosecha(m_, this, Fila());
    MuestraTotales();
}

void FormGesFactura::Imprime()
{
    if (Fila())
        ImprimeFacturaCosecha(m_, this, Fila());
}

// ------------------------------------------------------------ accept and cancel

void FormGesFactura::Graba()
{
    Registro().PerceptorFacturaCosecha = CompradorDeListaCosecha(destinatario_->Persona()->currentText());
    GrabaAlmacen(m_);
}

// Cancel gives back the header the invoice had when the window opened. The
// lines stay as the lines window stored them (and with them the base), and
// so does the mark of an income entry made meanwhile: that entry is in the
// book.
void FormGesFactura::RestauraFila()
{
    const FacturaCosecha& g = Guardado();
    FacturaCosecha& f = Registro();
    f.FechaFacturaCosecha = g.FechaFacturaCosecha;
    f.SerieFacturaCosecha = g.SerieFacturaCosecha;
    f.NumeroFacturaCosecha = g.NumeroFacturaCosecha;
    f.PerceptorFacturaCosecha = g.PerceptorFacturaCosecha;
    f.FormaPagoFacturaCosecha = g.FormaPagoFacturaCosecha;
    f.NotasFacturaCosecha = g.NotasFacturaCosecha;
    f.CobradaFacturaCosecha = g.CobradaFacturaCosecha;
}

// The file took the invoice as it stood when "Almacen " was written while
// the window was open (by the lines window, or any other): written again
// after Cancel, it agrees with what is kept. So is an income entry's mark.
// A holding deleted meanwhile has no file to agree with: the number it had
// names another holding by now.
bool FormGesFactura::CierreDescarta() const
{
    return !ApunteAbierto() && EditorTabla<FacturaCosecha>::CierreDescarta();
}

void FormGesFactura::reject()
{
    if (ApunteAbierto()) {
        apunte_->raise();
        apunte_->activateWindow();
        return;
    }
    if (Cerrado()) {
        EditorTabla<FacturaCosecha>::reject();
        return;
    }
    const bool grabar = (NumGrabacionesAlmacen() != grabacionesAlAbrir_ || (ingresoMarcado_ && !EsNueva()))
                        && !explotacion_.isEmpty() && ExplotacionDeFactura(m_) == explotacion_;
    EditorTabla<FacturaCosecha>::reject();
    if (grabar)
        GrabaAlmacen(m_);
}

// The stores window selects the invoice (one past the last one when a new
// invoice was dropped). A closed window is no longer the open invoice
// window, though it waits to be deleted.
void FormGesFactura::AlCerrar()
{
    ed_.Seleccion = Fila();
    fecha_->Oculta();
    Ventanas::Retira(this);
}
