// The entry editor's Accept: its checks in order, what it completes in the
// row, the transfer's two legs, and the close box after a hand-over.

#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "base/textos.h"
#include "book/textos_apunte.h"
#include "core/disco.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/concepto_entrada.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

using namespace TextosApunte;

namespace {

// The day a date box names, or 0 when its text is no date.
double DiaDeCajaApunte(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy"}) {
        QDate d = QDate::fromString(t, QString::fromUtf8(formato));
        if (d.isValid()) {
            if (d.year() < 1930)
                d = d.addYears(100);
            return DiaOle(d);
        }
    }
    return 0;
}

bool EsCuentaApunte(const Modelo& m, const QString& nombre)
{
    if (nombre.isEmpty())
        return false;
    for (const Cuenta& c : m.Cuentas)
        if (c.NombreCuenta == nombre)
            return true;
    return false;
}

} // namespace

bool FormGesGastoIngreso::CompruebaFecha(double* dia)
{
    *dia = DiaDeCajaApunte(fecha_->Caja()->text());
    if (*dia != 0)
        return true;
    Dialogo::Aviso(this, QStringLiteral("Debe asignar una fecha"));
    return false;
}

bool FormGesGastoIngreso::CompruebaEntrada()
{
    const QString lugar = lugar_->ComboFinca()->currentText();
    if (lugar.isEmpty() || lugar == kSeleccionFinca || lugar == kSeleccionSector) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un nombre de finca"));
        return false;
    }
    const QString destinatario = destinatario_->Persona()->currentText();
    if (destinatario.isEmpty() || destinatario == kSeleccionDestinatario) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un nombre de destinatario"));
        return false;
    }
    const QString subcategoria = concepto_->ComboSubcategoria()->currentText();
    if (subcategoria.isEmpty() || subcategoria == kSeleccionSubcategoria) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un nombre de subcategoría"));
        return false;
    }
    return true;
}

// A transfer moves a positive amount between two different accounts of
// the holding.
bool FormGesGastoIngreso::CompruebaTransferencia()
{
    const QString origen = SinAviso(comboCuentaOrigen_);
    const QString destino = SinAviso(comboCuentaFinal_);
    if (!EsCuentaApunte(m_, origen) || !EsCuentaApunte(m_, destino)) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar la cuenta de origen y la cuenta de destino"));
        return false;
    }
    if (origen == destino) {
        Dialogo::Aviso(this, QStringLiteral("La cuenta de destino debe ser distinta de la de origen"));
        return false;
    }
    if (!(Registro().CantidadApunte > 0)) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un importe mayor que cero"));
        return false;
    }
    return true;
}

void FormGesGastoIngreso::AceptaApunte()
{
    if (Cerrado() || !Fila()) {
        Acepta();
        return;
    }
    double dia = 0;
    if (!CompruebaFecha(&dia))
        return;
    const bool transferencia = TipoElegido() == Tipo::Transferir;
    // An entry of no quantity is not an entry: as Cancel, for a correction
    // too. One whose product went to the store is in "GI " and in the store
    // already, and cannot be cancelled: it needs its quantity.
    if (!transferencia && Registro().CantidadApunte == 0) {
        if (productoAgregado_) {
            Dialogo::Aviso(this, QStringLiteral("Debe asignar una cantidad mayor que cero"));
            return;
        }
        Cancela();
        return;
    }
    if (!transferencia && !CompruebaEntrada())
        return;
    if (transferencia && !CompruebaTransferencia())
        return;
    // A new transfer needs room for its legs before the first is stored.
    if (transferencia && EsNueva() && !piernas_ && !CabenApuntes(m_, Fila() < m_.Apuntes.Num() ? 2 : 1)) {
        Dialogo::Aviso(this, QString::fromUtf8(MensajeLibroLleno()));
        return;
    }
    Registro().FechaApunte = dia;
    Modifica();
    Acepta();
}

void FormGesGastoIngreso::Graba()
{
    // Accepted: the entry goes into "GI " with the rest.
    m_.ApuntesPorAceptar = 0;
    const int fallos = NumFallosGrabacion();
    const bool transferencia = TipoElegido() == Tipo::Transferir;
    const bool transferenciaNueva = transferencia && EsNueva();
    // A corrected leg and its pair as they stand before Accept completes
    // them: a write that fails gives them back.
    const int otra = transferencia && !transferenciaNueva ? OtraPierna(m_, Fila(), Guardado()) : 0;
    const Apunte pierna = Registro();
    const Apunte pareja = otra ? m_.Apuntes[otra] : Apunte{};
    if (transferenciaNueva)
        PonPiernas();
    else if (transferencia)
        CompletaPiernaEditada(otra);
    else
        CompletaFila(Registro().FechaApunte);
    PreparaRutaExplotacion(m_);
    if (GrabaFicheroApuntes(m_))
        GrabaOperaciones(m_);
    if (NumFallosGrabacion() == fallos)
        return;
    // Not stored: the editor stays open on what was typed, for Accept to be
    // tried again or Cancel to put the entry back. The first leg of a new
    // transfer shows the amount moved again in its quantity; a corrected
    // leg and its pair are as they were before this Accept.
    if (transferenciaNueva && piernas_) {
        Registro().CantidadApunte = Registro().ImporteTransferenciaApunte;
    } else if (transferencia) {
        Registro() = pierna;
        if (otra)
            m_.Apuntes[otra] = pareja;
    }
    RetieneFilaNueva();
}

// A new entry not stored yet, and the legs of a new transfer, are held out
// of "GI " at the end of the book while the editor stays open on them.
void FormGesGastoIngreso::RetieneFilaNueva()
{
    // An entry handed over to the store is in "GI " already.
    if (productoAgregado_)
        return;
    const int filas = piernas_ ? 2 : 1;
    if (EsNueva() && Fila() && Fila() + filas - 1 == m_.Apuntes.Num())
        m_.ApuntesPorAceptar = filas;
}

void FormGesGastoIngreso::FilaNuevaAbierta()
{
    EditorTabla<Apunte>::FilaNuevaAbierta();
    RetieneFilaNueva();
}

// A plain entry: what the boxes show, the kind chosen, and no transfer.
void FormGesGastoIngreso::CompletaFila(double dia)
{
    Apunte& a = Registro();
    a.TotalApunte = TotalDeApunte(a.PrecioApunte, a.CantidadApunte, a.IvaApunte);
    a.LoteApunte = textLote_->text();
    a.AlbaranApunte = textAlbaran_->text();
    a.FormaPagoApunte = comboPago_->currentText();
    a.CuentaOrigenApunte = SinAviso(comboCuentaOrigen_);
    a.DestinatarioApunte = SinAviso(destinatario_->Persona());
    a.CategoriaApunte = SinAviso(concepto_->ComboCategoria());
    a.SubcategoriaApunte = SinAviso(concepto_->ComboSubcategoria());
    a.CultivoApunte = SinAviso(concepto_->ComboCultivo());
    a.FincaApunte = SinAviso(lugar_->ComboFinca());
    if (QString(a.FincaApunte).isEmpty())
        a.OpcionParcelaApunte = lugar_->Modo();
    a.FacturaApunte = 0;
    a.AutomaticoApunte = checkApunte_->isChecked() ? -1 : 0;
    a.GastoApunte = optionGasto_->isChecked() ? -1 : 0;
    a.PendienteApunte = checkPendiente_->isChecked() ? -1 : 0;
    a.TransferenciaApunte = 0;
    a.ImporteTransferenciaApunte = 0;
    a.SentidoTransferenciaApunte = 0;
    a.FechaApunte = dia;
    a.CuentaFinalApunte = SinAviso(comboCuentaFinal_);
    // A correction stays in the campaign it was made in.
    if (EsNueva()) {
        a.CampañaApunte = qint16(m_.CampañaActual);
        a.NumeroApunte = qint16(Fila());
    }
}

// A corrected leg: date, amount, accounts and notes, on its other leg
// `otra` too when it has one beside it; a lone leg (0) changes alone.
void FormGesGastoIngreso::CompletaPiernaEditada(int otra)
{
    Apunte& a = Registro();
    a.CuentaOrigenApunte = SinAviso(comboCuentaOrigen_);
    a.CuentaFinalApunte = SinAviso(comboCuentaFinal_);
    a.ImporteTransferenciaApunte = a.CantidadApunte;
    a.CantidadApunte = 0;
    a.FacturaApunte = 0;
    a.AnotacionesApunte = textAnotaciones_->text();
    if (otra) {
        Apunte& b = m_.Apuntes[otra];
        b.FechaApunte = a.FechaApunte;
        b.ImporteTransferenciaApunte = a.ImporteTransferenciaApunte;
        b.CuentaOrigenApunte = a.CuentaOrigenApunte;
        b.CuentaFinalApunte = a.CuentaFinalApunte;
        b.AnotacionesApunte = a.AnotacionesApunte;
    }
}

// A new transfer: two legs side by side at the end of the book, the one
// leaving the origin account first. The editor's row becomes the first leg
// while it is still the book's last row. When other windows added entries
// after it meanwhile, both legs go to the end, and the row, emptied, goes by
// the book's one removal (which the legs and whatever points at the entries
// after it follow), so that the legs are found, edited and removed together.
// A second try after a failed write gives the legs made the boxes' values.
bool FormGesGastoIngreso::PonPiernas()
{
    const Apunte& a = Registro();
    Apunte pierna;
    pierna.FechaApunte = a.FechaApunte;
    pierna.ImporteTransferenciaApunte = a.CantidadApunte;
    pierna.TransferenciaApunte = -1;
    pierna.CuentaOrigenApunte = SinAviso(comboCuentaOrigen_);
    pierna.CuentaFinalApunte = SinAviso(comboCuentaFinal_);
    pierna.SubcategoriaApunte = kTransferencia;
    pierna.AnotacionesApunte = a.AnotacionesApunte;
    pierna.CampañaApunte = qint16(m_.CampañaActual);
    Apunte origen = pierna;
    origen.GastoApunte = -1;
    origen.SentidoTransferenciaApunte = 1;
    Apunte destino = pierna;
    destino.GastoApunte = 0;
    destino.SentidoTransferenciaApunte = 2;

    const int fila = Fila();
    const bool alFinal = fila == m_.Apuntes.Num();
    if (!piernas_) {
        if (!CabenApuntes(m_, alFinal ? 1 : 2))
            return false;
        if (!alFinal) {
            AñadeApunte(m_);
            CambiaFila(m_.Apuntes.Num());
        }
        AñadeApunte(m_);
        piernas_ = true;
    }
    Registro() = origen;
    m_.Apuntes[Fila() + 1] = destino;
    if (!alFinal && fila < Fila()) {
        m_.Apuntes[fila] = Apunte{};
        PreparaRutaExplotacion(m_);
        QuitaApunte(m_, fila);
    }
    m_.FilaApunte = Fila();
    Registro().NumeroApunte = qint16(Fila());
    m_.Apuntes[Fila() + 1].NumeroApunte = qint16(Fila() + 1);
    return true;
}

// The entry is in "GI ": the invoice it was made for is marked.
void FormGesGastoIngreso::AlGrabar()
{
    if (ingresoFactura_)
        ingresoFactura_();
}

bool FormGesGastoIngreso::LibroTocado() const
{
    return m_.Apuntes.Cambios() != cambiosAlAbrir_;
}

// A new entry stays open beside other windows, which may add entries to
// the book meanwhile (an account-book invoice's lines, the register's own
// editor as much as an invoice's income entry) or remove them, and write
// "GI " with this row in it: the row then goes by the book's one removal,
// which writes the book without it and has what points at the later rows
// follow them. It goes as the empty row it was, so that nothing typed into
// it passes for a transfer leg whose other leg would go with it; legs this
// editor made go together.
void FormGesGastoIngreso::QuitaFilaNueva()
{
    // The rows held go: what ends the book from here on is other entries.
    m_.ApuntesPorAceptar = 0;
    if (!LibroTocado() && Fila() == m_.Apuntes.Num()) {
        EditorTabla<Apunte>::QuitaFilaNueva();
        return;
    }
    // A holding deleted under the editor: its number names another holding
    // now, whose files must not take this book; its tables go next.
    const int h = m_.ExplotacionActual;
    if (h < 1 || h > m_.Explotaciones.Num() || m_.Explotaciones[h].NombreExplotacion != explotacionIngreso_) {
        m_.Apuntes.Borra(Fila());
        return;
    }
    if (!piernas_)
        m_.Apuntes[Fila()] = Apunte{};
    PreparaRutaExplotacion(m_);
    QuitaApunte(m_, Fila());
}

// A correction cancelled: the entry as it was, in "GI " too when another
// window wrote the book meanwhile, with the correction half typed.
void FormGesGastoIngreso::RestauraFila()
{
    EditorTabla<Apunte>::RestauraFila();
    if (!LibroTocado())
        return;
    PreparaRutaExplotacion(m_);
    GrabaFicheroApuntes(m_);
}

void FormGesGastoIngreso::AlCerrar()
{
    m_.ApuntesPorAceptar = 0;
    m_.IndiceLugarElegido = 0;
    m_.FilaApunte = 0;
    ed_.Seleccion = 0;
}

// After a hand-over to the store the entry is in "GI " already: the close
// box then undoes nothing, completes the entry with what was typed since as
// Accept would, and leaves the book marked changed, so that the register
// stores it when it is left.
bool FormGesGastoIngreso::CierreDescarta() const
{
    return !productoAgregado_ && EditorTabla<Apunte>::CierreDescarta();
}

void FormGesGastoIngreso::reject()
{
    if (!productoAgregado_ || Cerrado()) {
        EditorTabla<Apunte>::reject();
        return;
    }
    if (Fila())
        CompletaFila(Registro().FechaApunte);
    ed_.Nuevo = 0;
    ed_.Editando = 0;
    ed_.Copiando = 0;
    ed_.Modificado = -1;
    AlCerrar();
    QDialog::reject();
}
