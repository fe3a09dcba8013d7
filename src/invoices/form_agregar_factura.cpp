#include "invoices/form_agregar_factura.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/ficheros/general.h"
#include "core/ficheros/libro.h"
#include "core/rutas.h"
#include "invoices/campos_linea.h"
#include "invoices/invoices.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/textos_libro.h"
#include "ventanas/tipos_impuesto.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace TextosLibro;

namespace {

const QString kSinFacturaCabecera = QStringLiteral(
    "Factura sin desglose o apunte creado por conceptos. Intente eliminar el apunte mediante la opción de Entrada "
    "por conceptos");

// The header fields, copied from one invoice to another; the lines stay.
template <class F>
void CopiaCabecera(F& a, const F& de)
{
    using C = CamposFactura<F>;
    a.*C::Fecha = de.*C::Fecha;
    a.*C::Pendiente = de.*C::Pendiente;
    a.*C::Importe = de.*C::Importe;
    a.*C::ImporteIva = de.*C::ImporteIva;
    a.*C::Total = de.*C::Total;
    a.*C::Serie = de.*C::Serie;
    a.*C::Numero = de.*C::Numero;
    a.*C::Destinatario = de.*C::Destinatario;
    a.*C::FormaPago = de.*C::FormaPago;
    a.*C::Cuenta = de.*C::Cuenta;
    a.*C::Fichero = de.*C::Fichero;
    a.*C::Anotaciones = de.*C::Anotaciones;
    a.*C::Vencimiento = de.*C::Vencimiento;
    a.*C::Automatico = de.*C::Automatico;
    a.*C::Dias = de.*C::Dias;
}

template <class F>
int LineasCabecera(const F& f)
{
    return LineasDeCuenta(f.*CamposFactura<F>::NumLineas);
}

// Another header window is open (a transfer being typed): it comes forward
// and no second one opens, so that the "+" buttons refill the one the user
// works in.
bool CabeceraAbierta()
{
    QWidget* w = Ventanas::Busca(QStringLiteral("FormAgregarFactura"));
    if (!w)
        return false;
    w->raise();
    w->activateWindow();
    return true;
}

} // namespace

template <class F>
FormAgregarFactura<F>::FormAgregarFactura(Modelo& m, ModoCabecera modo, int objetivo, QWidget* padre)
    : EditorTabla<F>(m, m.EdicionFactura, C::TablaDe(m), padre), modo_(modo), objetivo_(objetivo)
{
    this->setObjectName(QStringLiteral("FormAgregarFactura"));
    this->setWindowTitle(QStringLiteral("Agregar factura"));
    Ventanas::Registra(this);
    c_ = std::make_unique<ControlesCabecera>(m, this);
    Conecta();
    ConectaPagare();
    ConectaImportes();
    ConectaEnlaces();
    ConectaEnter();
    // The mode is this opening's own: flags another window left set never
    // choose what it shows.
    EstadoEdicion& ed = this->ed_;
    const int seleccion = ed.Seleccion;
    ed.Copiando = 0;
    ed.Nuevo = modo == ModoCabecera::Nueva ? -1 : 0;
    ed.Editando = modo == ModoCabecera::Edita ? -1 : 0;
    ed.Seleccion = modo == ModoCabecera::Edita ? objetivo : 0;
    this->Inicia();
    ed.Seleccion = seleccion;
    AplicaVencimiento();
    this->setModal(modo != ModoCabecera::TransferenciaNueva);
    // Another holding or campaign: what was typed is dropped, as Cancel
    // drops it, while the old holding is still current.
    Ventanas::AvisaAlSoltar(this, [this](bool) { this->Cancela(); }, Ventanas::TurnoSoltar::Editor);
    CentraEnPantalla(this);
}

// ------------------------------------------------------------ connections

template <class F>
void FormAgregarFactura<F>::Conecta()
{
    ControlesCabecera& c = *c_;
    QObject::connect(c.fecha, &FechaCampo::Elegida, this, [this](double dia) { this->Apunta(C::Fecha, dia); });
    QObject::connect(c.checkPendiente, &QCheckBox::toggled, this, [this](bool marcada) {
        if (!this->Rellenando())
            this->Apunta(C::Pendiente, qint16(marcada ? -1 : 0));
    });
    QObject::connect(c.destinatario->Grupo(), &ComboElegir::Elegido, this, [this] {
        c_->destinatario->FiltraPorGrupo();
        c_->destinatario->Persona()->EstableceTexto(kSeleccionDestinatario);
    });
    QObject::connect(c.destinatario->Persona(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        this->Apunta(C::Destinatario, t);
        MuestraGrupo();
    });
    QObject::connect(c.comboCuentaOrigen, &ComboElegir::Elegido, this, [this](int i, const QString& t) {
        c_->comboCuentaOrigen->setToolTip(t);
        if (!this->Abierto())
            return;
        this->m_.IndiceCuentaOrigen = qint16(i);
        this->Apunta(C::Cuenta, t);
    });
    QObject::connect(c.comboCuentaFinal, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { c_->comboCuentaFinal->setToolTip(t); });
    this->LigaTexto(c.textLote, C::Serie);
    this->LigaTexto(c.textAlbaran, C::Numero);
    this->LigaTexto(c.textAnotaciones, C::Anotaciones);
    QObject::connect(c.botonDesglose, &QPushButton::clicked, this, [this] { Desglose(); });
    QObject::connect(c.botonAceptar, &QPushButton::clicked, this, [this] { AceptaCabecera(); });
}

// Payment and promissory-note terms: the days typed give the due date from
// today; an automatic note is pending until it falls due.
template <class F>
void FormAgregarFactura<F>::ConectaPagare()
{
    ControlesCabecera& c = *c_;
    QObject::connect(c.comboPago, &QComboBox::activated, this, [this](int i) {
        this->Apunta(C::FormaPago, c_->comboPago->itemText(i));
        if (i == 1)
            c_->MuestraPagare(true);
    });
    QObject::connect(c.textDias, &CajaDecimal::Modificada, this, [this] {
        if (this->Rellenando() || !this->Abierto() || c_->textDias->text().isEmpty())
            return;
        F& f = this->Registro();
        f.*C::Dias = c_->textDias->ValorEntero();
        f.*C::Vencimiento = HoyOle() + f.*C::Dias;
        this->Modifica();
    });
    QObject::connect(c.textDias, &CajaDecimal::Dejada, this, [this] {
        if (!this->Cerrado())
            MuestraVencimiento();
    });
    QObject::connect(c.textDias, &QLineEdit::returnPressed, this, [this] {
        if (this->Abierto() && this->Registro().*C::Dias > 0)
            c_->checkPendiente->setChecked(true);
        c_->destinatario->Grupo()->setFocus();
    });
    QObject::connect(c.numeros1, &QPushButton::clicked, this, [this] {
        if (!this->Abierto())
            return;
        MuestraVencimiento();
        const F& f = this->Registro();
        if (f.*C::Dias > 0 && f.*C::Automatico != 0)
            c_->checkPendiente->setChecked(true);
        c_->destinatario->Grupo()->setFocus();
    });
    QObject::connect(c.checkApunte, &QCheckBox::clicked, this, [this](bool marcada) {
        this->Apunta(C::Automatico, qint16(marcada ? -1 : 0));
        if (this->Abierto() && marcada && this->Registro().*C::Dias > 0)
            c_->checkPendiente->setChecked(true);
    });
}

template <class F>
void FormAgregarFactura<F>::ConectaImportes()
{
    ControlesCabecera& c = *c_;
    const std::pair<QLineEdit*, float F::*> cajas[] = {
        {c.textImporte, C::Importe}, {c.textImporteIva, C::ImporteIva}, {c.textTotal, C::Total}};
    for (const auto& [caja, campo] : cajas) {
        QObject::connect(caja, &QLineEdit::textEdited, this, [this, caja, campo] { ImporteTecleado(caja, campo); });
        this->SeleccionaAlEntrar(caja);
    }
}

template <class F>
void FormAgregarFactura<F>::ConectaEnlaces()
{
    ControlesCabecera& c = *c_;
    auto boton = [this](QPushButton* b, std::function<void()> abre) {
        QObject::connect(b, &QPushButton::clicked, this, [this, abre = std::move(abre)] {
            c_->fecha->Oculta();
            abre();
        });
    };
    boton(c.botonCuenta, [this] { AbreCuentas(this->m_, 5, this); });
    boton(c.destinatario->BotonGrupo(), [this] { AbreGrupos(this->m_, 16, this); });
    boton(c.destinatario->BotonPersona(), [this] { NuevoDestinatario(this->m_, 24, this); });
    boton(c.despliegaCuenta, [this] { c_->comboCuentaOrigen->Despliega(CuentasVisibles(), kSeleccionCuenta); });
    boton(c.despliegaGrupos, [this] {
        c_->destinatario->Grupo()->Despliega(TextosColumna(this->m_.Grupos, &Grupo::NombreGrupo), kFiltroGrupos);
    });
    boton(c.despliegaDestinatario, [this] {
        c_->destinatario->Persona()->Despliega(TextosColumna(this->m_.Destinatarios, &Destinatario::NombreDestinatario),
                                               kSeleccionDestinatario);
    });
    boton(c.agregarArchivo, [this] {
        if (!this->Abierto())
            return;
        if (EligeFichero(this->m_, C::kDocumento, this->Fila(), 0, this))
            this->Modifica();
        MuestraFichero();
    });
    // The document opens with the desktop's own program, only as a
    // document; a text that names no folder opens nothing.
    boton(c.verArchivo, [this] {
        if (!this->Fila())
            return;
        QString ruta = this->Registro().*C::Fichero;
        if (!ruta.contains(QLatin1Char('\\')) && !ruta.contains(QLatin1Char('/')))
            return;
        ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
        AbreDocumentoSeguro(this, ruta);
    });
}

template <class F>
void FormAgregarFactura<F>::ConectaEnter()
{
    ControlesCabecera& c = *c_;
    this->CadenaConEnter({c.destinatario->Grupo(), c.destinatario->Persona(), c.textImporte, c.textImporteIva,
                          c.textTotal, c.textAnotaciones, c.botonAceptar});
    this->CadenaConEnter({c.comboCuentaOrigen, c.comboPago, c.textLote, c.textAlbaran, c.comboCuentaOrigen});
    this->SiguienteConEnter(c.comboCuentaFinal, c.textDias);
    this->AceptaConEnter(c.botonAceptar, [this] { AceptaCabecera(); });
}

// ------------------------------------------------------------ opening

template <class F>
void FormAgregarFactura<F>::AlAbrir()
{
    Modelo& m = this->m_;
    ControlesCabecera& c = *c_;
    if (this->EsNueva() && this->Fila())
        cabecera_ = this->Registro();
    if (!this->EsSoloVista())
        PreguntaTipoCompras(m, this);
    const int h = m.ExplotacionActual;
    const QString explotacion = h >= 1 && h <= m.Explotaciones.Num() ? m.Explotaciones[h].NombreExplotacion : QString();
    c.labelExplotacion->setText(QStringLiteral("Explotación: ") + explotacion + QStringLiteral("   Campaña: ")
                                + m.Campañas.Nombre(h, m.CampañaActual));
    const bool compra = C::kTipo == TipoFactura::Compra;
    c.label19->setText(EsTransferencia() ? QStringLiteral("Transferencia")
                                         : (compra ? QStringLiteral("Factura de compras nº: ")
                                                   : QStringLiteral("Factura de ventas nº: "))
                                               + QString::number(this->Fila()));
    for (QLabel* l : c.monedas)
        l->setText(m.SignoMoneda);
    RellenaCuentas();
    c.destinatario->EstableceAvisos(kFiltraGrupo, kFiltroGrupos);
    c.destinatario->Rellena(this->EsNueva() || EsTransferencia(), kSeleccionDestinatario);
    c.destinatario->Persona()->setToolTip(compra ? QStringLiteral("Destinatario proveedor")
                                                 : QStringLiteral("Destinatario comprador o cliente"));
    c.comboPago->clear();
    c.comboPago->addItems(kFormasPago);
    c.comboPago->setCurrentIndex(0);
    if (EsTransferencia()) {
        MuestraTransferencia();
        return;
    }
    c.labelCuentaFinal->hide();
    c.comboCuentaFinal->hide();
    if (!this->Fila())
        return;
    if (this->EsNueva())
        c.fecha->Muestra(HoyOle());
    else
        MuestraFactura();
    MuestraImportes();
    MuestraFichero();
    c.MuestraPagare(this->Registro().*C::Dias != 0);
}

template <class F>
QStringList FormAgregarFactura<F>::CuentasVisibles() const
{
    QStringList cuentas;
    for (const ::Cuenta& k : this->m_.Cuentas)
        if (k.OcultaCuenta != -1)
            cuentas << k.NombreCuenta;
    return cuentas;
}

// A new invoice or transfer starts with no account chosen; an edited one
// shows its own account, the list the last one picked.
template <class F>
void FormAgregarFactura<F>::RellenaCuentas()
{
    const QStringList cuentas = CuentasVisibles();
    for (ComboElegir* combo : {c_->comboCuentaOrigen, c_->comboCuentaFinal}) {
        combo->clear();
        combo->addItems(cuentas);
    }
    const int k = this->m_.IndiceCuentaOrigen;
    if (k >= 0 && k < cuentas.size())
        c_->comboCuentaOrigen->EstableceTexto(cuentas[k]);
    if (this->EsNueva() || EsTransferencia())
        c_->comboCuentaOrigen->EstableceTexto(kSeleccionCuenta);
    c_->comboCuentaFinal->EstableceTexto(kSeleccionCuenta);
    c_->comboCuentaOrigen->setToolTip(c_->comboCuentaOrigen->currentText());
}

template <class F>
void FormAgregarFactura<F>::MuestraFactura()
{
    ControlesCabecera& c = *c_;
    F& f = this->Registro();
    c.checkPendiente->setChecked(f.*C::Pendiente != 0);
    c.fecha->Muestra(f.*C::Fecha);
    c.comboPago->setCurrentIndex(int(kFormasPago.indexOf(f.*C::FormaPago)));
    c.comboCuentaOrigen->EstableceTexto(f.*C::Cuenta);
    c.comboCuentaOrigen->setToolTip(f.*C::Cuenta);
    c.destinatario->Persona()->EstableceTexto(f.*C::Destinatario);
    MuestraGrupo();
    c.checkApunte->setChecked(f.*C::Automatico != 0);
    c.textDias->EstableceTexto(TextoCaja(f.*C::Dias));
    c.label5->setText(f.*C::Dias >= 1 ? TextoFechaOVacia(f.*C::Vencimiento) : QString());
    // An automatic note is pending until it falls due.
    if (f.*C::Dias > 0 && f.*C::Automatico != 0) {
        f.*C::Pendiente = -1;
        c.checkPendiente->setChecked(true);
    }
}

// The book's leg shows its date, accounts, amount and notes; a new transfer starts
// from today with no account chosen.
template <class F>
void FormAgregarFactura<F>::MuestraTransferencia()
{
    ControlesCabecera& c = *c_;
    c.labelPago->hide();
    c.comboPago->hide();
    c.labelCuentaFinal->show();
    c.comboCuentaFinal->show();
    for (QWidget* w : std::initializer_list<QWidget*>{
             c.checkPendiente, c.destinatario->Grupo(), c.destinatario->Persona(), c.comboPago, c.textLote,
             c.textAlbaran, c.agregarArchivo, c.verArchivo, c.despliegaGrupos, c.despliegaDestinatario,
             c.destinatario->BotonGrupo(), c.destinatario->BotonPersona(), c.botonDesglose})
        w->setEnabled(false);
    c.destinatario->Grupo()->EstableceTexto({});
    c.destinatario->Persona()->EstableceTexto({});
    c.comboPago->setCurrentIndex(-1);
    for (QLineEdit* caja : {c.textImporteIva, c.textTotal}) {
        caja->clear();
        caja->setReadOnly(true);
    }
    c.MuestraPagare(false);
    if (modo_ == ModoCabecera::TransferenciaNueva || objetivo_ < 1 || objetivo_ > this->m_.Apuntes.Num()) {
        c.fecha->Muestra(HoyOle());
        return;
    }
    const Apunte& a = this->m_.Apuntes[objetivo_];
    c.fecha->Muestra(a.FechaApunte);
    c.comboCuentaOrigen->EstableceTexto(a.CuentaOrigenApunte);
    c.comboCuentaFinal->EstableceTexto(a.CuentaFinalApunte);
    c.textImporte->setText(TextoImporteCabecera(a.ImporteTransferenciaApunte));
    c.textAnotaciones->setText(a.AnotacionesApunte);
}

// The boxes show the sums in "###,###.00", and the invoice keeps what they
// show: its amount and tax rounded to the cent, its total their sum.
template <class F>
void FormAgregarFactura<F>::MuestraImportes()
{
    if (!this->Fila() || EsTransferencia() || this->Cerrado())
        return;
    F& f = this->Registro();
    if (LineasEnUso(f) > 0) {
        // The sums of the lines' figures, as the line window shows them.
        const Cifras c = CifrasDeLineas(std::as_const(f));
        f.*C::Importe = float(EnEuros(c.base));
        f.*C::ImporteIva = float(EnEuros(c.impuesto));
        f.*C::Total = float(EnEuros(c.total));
        c_->textImporte->setText(TextoImporteCabecera(EnEuros(c.base)));
        c_->textImporteIva->setText(TextoImporteCabecera(EnEuros(c.impuesto)));
        c_->textTotal->setText(TextoImporteCabecera(EnEuros(c.total)));
        return;
    }
    f.*C::Importe = ImporteMostrado(f.*C::Importe);
    f.*C::ImporteIva = ImporteMostrado(f.*C::ImporteIva);
    f.*C::Total = f.*C::Importe + f.*C::ImporteIva;
    c_->textImporte->setText(TextoImporteCabecera(f.*C::Importe));
    c_->textImporteIva->setText(TextoImporteCabecera(f.*C::ImporteIva));
    c_->textTotal->setText(TextoImporteCabecera(f.*C::Total));
}

template <class F>
void FormAgregarFactura<F>::MuestraGrupo()
{
    const QString nombre = c_->destinatario->Persona()->currentText();
    for (const Destinatario& d : this->m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            c_->destinatario->Grupo()->EstableceTexto(d.GrupoDestinatario);
            return;
        }
    c_->destinatario->Grupo()->EstableceTexto(kFiltroGrupos);
}

template <class F>
void FormAgregarFactura<F>::MuestraVencimiento()
{
    c_->label4->show();
    c_->label5->show();
    if (this->Fila())
        c_->label5->setText(this->Registro().*C::Dias >= 1 ? TextoFechaOVacia(this->Registro().*C::Vencimiento)
                                                           : QString());
    c_->checkApunte->setEnabled(true);
}

template <class F>
void FormAgregarFactura<F>::MuestraFichero()
{
    c_->labelNombreFichero->clear();
    if (!this->Fila() || EsTransferencia())
        return;
    const QString fichero = this->Registro().*C::Fichero;
    if (!fichero.isEmpty())
        c_->labelNombreFichero->setText(QStringLiteral("Nombre fichero: ") + NombreDeRuta(fichero));
}

// A promissory note marked automatic that fell due before today is paid.
template <class F>
void FormAgregarFactura<F>::AplicaVencimiento()
{
    if (!this->Abierto() || EsTransferencia())
        return;
    F& f = this->Registro();
    if (!PagareVencido(f.*C::Pendiente, f.*C::Automatico, f.*C::Dias, f.*C::Vencimiento, HoyOle()))
        return;
    this->SinMarcar([this] { c_->checkPendiente->setChecked(false); });
    f.*C::Pendiente = 0;
    this->Modifica();
}

// Back from a dialog: the sums as the lines window left them, the document
// as the picker left it.
template <class F>
bool FormAgregarFactura<F>::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !this->Cerrado()) {
        if (EsTransferencia() || (this->Fila() && this->Registro().*C::Dias == 0))
            c_->MuestraPagare(false);
        this->SinMarcar([this] { MuestraImportes(); });
        MuestraFichero();
    }
    return EditorTabla<F>::event(e);
}

// ------------------------------------------------------------ typing

// A "." typed at the end becomes the decimal comma; a key that leaves no
// number puts the stored value back. The amount and the tax give the total;
// a typed total is taken as it is.
template <class F>
void FormAgregarFactura<F>::ImporteTecleado(QLineEdit* caja, float F::*campo)
{
    QString texto = caja->text();
    const QString coma = QLocale().decimalPoint();
    if (texto.endsWith(QLatin1Char('.')) && coma != QStringLiteral(".")) {
        texto.chop(1);
        texto += coma;
        caja->setText(texto);
    }
    caja->setCursorPosition(int(texto.size()));
    if (!this->Abierto() || texto.isEmpty())
        return;
    F& f = this->Registro();
    double valor = 0;
    if (!ImporteDeTexto(texto, &valor)) {
        caja->setText(TextoImporteCabecera(f.*campo));
        return;
    }
    f.*campo = float(valor);
    if (campo != C::Total) {
        f.*C::Total = f.*C::Importe + f.*C::ImporteIva;
        c_->textTotal->setText(TextoImporteCabecera(f.*C::Total));
    }
    this->Modifica();
}

// What the boxes hold goes into the invoice, the prompts as nothing.
template <class F>
void FormAgregarFactura<F>::GuardaCajas()
{
    if (!this->Abierto())
        return;
    ControlesCabecera& c = *c_;
    F& f = this->Registro();
    const QString fecha = c.fecha->Caja()->text().trimmed();
    const QDate dia = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
    f.*C::Fecha = dia.isValid() ? DiaOle(dia) : 0;
    f.*C::Pendiente = c.checkPendiente->isChecked() ? -1 : 0;
    f.*C::Serie = c.textLote->text();
    f.*C::Numero = c.textAlbaran->text();
    f.*C::FormaPago = c.comboPago->currentText();
    f.*C::Cuenta = Cuenta(c.comboCuentaOrigen);
    const QString destinatario = c.destinatario->Persona()->currentText();
    f.*C::Destinatario = destinatario == kSeleccionDestinatario ? QString() : destinatario;
    f.*C::Automatico = c.checkApunte->isChecked() ? -1 : 0;
}

template <class F>
QString FormAgregarFactura<F>::Cuenta(const ComboElegir* combo) const
{
    const QString texto = combo->currentText();
    return texto == kSeleccionCuenta ? QString() : texto;
}

// ------------------------------------------------------------ lines

// The header is stored first: the lines' entries are made with it.
template <class F>
void FormAgregarFactura<F>::Desglose()
{
    if (!this->Abierto())
        return;
    c_->fecha->Oculta();
    GuardaCajas();
    this->Modifica();
    int linea = 0;
    if (apunte_ > 0) {
        const F& f = this->Registro();
        for (int l = 1; l <= LineasCabecera(f); ++l)
            if (LeeLinea(this->m_, C::kTipo, this->Fila(), l).apunte == apunte_)
                linea = l;
        // The lines move once the window changes them: the entry's line is
        // shown the first time only.
        apunte_ = 0;
    }
    AbreDesgloseFacturas(this->m_, this, C::kTipo, this->Fila(), linea);
    if (this->Cerrado())
        return;
    desglosada_ = true;
    cabecera_ = this->Registro();
    this->SinMarcar([this] { MuestraImportes(); });
}

// ------------------------------------------------------------ closing

template <class F>
void FormAgregarFactura<F>::AceptaCabecera()
{
    if (EsTransferencia()) {
        AceptaTransferencia();
        return;
    }
    if (!this->Abierto()) {
        this->Acepta();
        return;
    }
    c_->fecha->Oculta();
    if (c_->fecha->Caja()->text().trimmed().isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es conveniente asignar una fecha"));
    const QString destinatario = c_->destinatario->Persona()->currentText();
    if (destinatario.isEmpty() || destinatario == kSeleccionDestinatario)
        Dialogo::Aviso(this, QStringLiteral("Es conveniente asignar un nombre de destinatario"));
    GuardaCajas();
    this->Acepta();
}

// The header goes into the book entries of the invoice's lines, and
// nowhere else; then the invoice file and the book are written.
template <class F>
void FormAgregarFactura<F>::Graba()
{
    Modelo& m = this->m_;
    const ResultadoEspejo r = CopiaCabeceraFactura(m, C::kTipo, this->Fila());
    if (!r.Hecho())
        Dialogo::Aviso(this, r.error);
    PreparaRutaExplotacion(m);
    aceptacionFallida_ = true;
    if (!C::Graba(m))
        return;
    facturasGrabadas_ = true;
    GrabaFicheroApuntes(m);
}

template <class F>
void FormAgregarFactura<F>::AceptaTransferencia()
{
    Modelo& m = this->m_;
    c_->fecha->Oculta();
    const QString texto = c_->fecha->Caja()->text().trimmed();
    const QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) {
        Dialogo::Aviso(this, QStringLiteral("Es conveniente asignar una fecha"));
        return;
    }
    double importe = 0;
    if (!ImporteDeTexto(c_->textImporte->text(), &importe))
        importe = 0;
    const QString origen = Cuenta(c_->comboCuentaOrigen);
    const QString destino = Cuenta(c_->comboCuentaFinal);
    const QString anotaciones = c_->textAnotaciones->text();
    const ResultadoEspejo r =
        modo_ == ModoCabecera::TransferenciaNueva
            ? RegistraTransferencia(m, DiaOle(dia), origen, destino, float(importe), anotaciones)
            : ModificaTransferencia(m, objetivo_, DiaOle(dia), origen, destino, float(importe), anotaciones);
    if (!r.Hecho()) {
        Dialogo::Aviso(this, r.error);
        return;
    }
    if (!r.aviso.isEmpty())
        Dialogo::Aviso(this, r.aviso);
    // Recorded: whatever the write does, the window closes, so that a second
    // Accept cannot record the transfer twice.
    PreparaRutaExplotacion(m);
    GrabaFicheroApuntes(m);
    const bool nueva = modo_ == ModoCabecera::TransferenciaNueva;
    this->Acepta();
    if (nueva)
        if (QWidget* lista = Ventanas::Busca(QStringLiteral("FormFacturasGastos")))
            lista->close();
}

template <class F>
void FormAgregarFactura<F>::GuardaFila()
{
    cabecera_ = this->Registro();
}

template <class F>
void FormAgregarFactura<F>::RestauraFila()
{
    CopiaCabecera(this->Registro(), cabecera_);
    DeshaceAceptacion();
}

// The book entries of the lines were given the header an acceptance then
// failed to store: they take back the one Cancel puts back (a line whose
// entry is gone was reported then). The invoice file, when written then,
// goes back to it too.
template <class F>
void FormAgregarFactura<F>::DeshaceAceptacion()
{
    if (!aceptacionFallida_)
        return;
    CopiaCabeceraFactura(this->m_, C::kTipo, this->Fila());
    if (facturasGrabadas_)
        RegrabaFacturas(true);
}

// The writer says why a write failed; `avisa` adds what the file still
// holds, when it is what Cancel undid.
template <class F>
void FormAgregarFactura<F>::RegrabaFacturas(bool avisa)
{
    PreparaRutaExplotacion(this->m_);
    if (!C::Graba(this->m_) && avisa)
        Dialogo::Aviso(this, QStringLiteral("La factura se ha cancelado, pero el fichero de facturas no se ha podido "
                                            "grabar de nuevo: conserva la factura tal como se grabó al aceptarla."));
}

// A new invoice keeps its row while it has lines (they have their book
// entries); without lines it goes, from the file too when the lines window
// or a failed acceptance had written it.
template <class F>
void FormAgregarFactura<F>::QuitaFilaNueva()
{
    if (LineasCabecera(this->Registro()) > 0) {
        RestauraFila();
        return;
    }
    EditorTabla<F>::QuitaFilaNueva();
    if (desglosada_ || facturasGrabadas_)
        RegrabaFacturas(facturasGrabadas_);
}

template <class F>
void FormAgregarFactura<F>::AlCerrar()
{
    c_->fecha->Oculta();
}

template class FormAgregarFactura<FacturaCompra>;
template class FormAgregarFactura<FacturaVenta>;

// ------------------------------------------------------------ openers

namespace {

template <class F>
void AbreCabecera(Modelo& m, ModoCabecera modo, int objetivo, QWidget* padre, int apunte = 0)
{
    FormAgregarFactura<F> ventana(m, modo, objetivo, padre);
    ventana.DesdeApunte(apunte);
    ventana.exec();
}

} // namespace

bool AbreFacturaNueva(Modelo& m, TipoFactura tipo, QWidget* padre)
{
    if (CabeceraAbierta())
        return false;
    const bool crece = tipo == TipoFactura::Compra ? DimensionaFacturaCompra(m) : DimensionaFacturaVenta(m);
    if (!crece) {
        Dialogo::Aviso(padre, QStringLiteral("No caben más facturas de este tipo. Consulte al distribuidor del "
                                             "programa"));
        return false;
    }
    if (tipo == TipoFactura::Compra)
        AbreCabecera<FacturaCompra>(m, ModoCabecera::Nueva, 0, padre);
    else
        AbreCabecera<FacturaVenta>(m, ModoCabecera::Nueva, 0, padre);
    return true;
}

bool AbreFactura(Modelo& m, TipoFactura tipo, int factura, QWidget* padre)
{
    const int n = tipo == TipoFactura::Compra ? m.FacturasCompra.Num() : m.FacturasVenta.Num();
    if (factura < 1 || factura > n || CabeceraAbierta())
        return false;
    if (tipo == TipoFactura::Compra)
        AbreCabecera<FacturaCompra>(m, ModoCabecera::Edita, factura, padre);
    else
        AbreCabecera<FacturaVenta>(m, ModoCabecera::Edita, factura, padre);
    return true;
}

QWidget* AbreTransferenciaNueva(Modelo& m, QWidget* padre)
{
    if (CabeceraAbierta())
        return Ventanas::Busca(QStringLiteral("FormAgregarFactura"));
    auto* ventana = new FormAgregarFactura<FacturaCompra>(m, ModoCabecera::TransferenciaNueva, 0, padre);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::TraeAlFrente(ventana);
    return ventana;
}

bool AbreFacturaDeApunte(Modelo& m, int fila, QWidget* padre)
{
    if (fila < 1 || fila > m.Apuntes.Num() || CabeceraAbierta())
        return false;
    if (EsPierna(m.Apuntes[fila])) {
        AbreCabecera<FacturaCompra>(m, ModoCabecera::TransferenciaEdita, fila, padre);
        return true;
    }
    const TipoFactura tipo = m.Apuntes[fila].GastoApunte == -1 ? TipoFactura::Compra : TipoFactura::Venta;
    const int factura = FacturaDeApunte(m, tipo, fila);
    if (factura == 0) {
        Dialogo::Aviso(padre, kSinFacturaCabecera);
        return false;
    }
    if (tipo == TipoFactura::Compra)
        AbreCabecera<FacturaCompra>(m, ModoCabecera::Edita, factura, padre, fila);
    else
        AbreCabecera<FacturaVenta>(m, ModoCabecera::Edita, factura, padre, fila);
    return true;
}
