// What the user does on the crop cost sheet: the campaign filter, the crop,
// the share, a click on a row, its exclusion or inclusion, the listing and
// the two ways out.

#include "costs/form_ges_gastos_cultivos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "costs/form_ges_gastos_resumen.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "ventanas/teclas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// A row at 8 or below scrolls to the top of its list when it is struck
// out or put back.
constexpr int kFilaDesplazaHoja = 8;

} // namespace

void FormGesGastosCultivos::EligeCampaña(int indice)
{
    BorraTotales();
    filtro_ = indice;
    RellenaTodas();
    modificado_ = true;
}

void FormGesGastosCultivos::EligeCultivo(int indice)
{
    if (indice < 0 || indice >= m_.CultivosCampaña.Num())
        return;
    BorraTotales();
    cultivoElegido_ = indice + 1;
    MuestraCultivo();
    RellenaTodas();
    modificado_ = true;
}

void FormGesGastosCultivos::AplicaPorcentaje()
{
    PorcentajeSuperficieCultivo() = float(porcentaje_->Valor());
    MuestraTotales();
    verListado_->setFocus();
}

// A click on an instalment row, or below the list, selects its last book row.
void FormGesGastosCultivos::PulsaFila(BloqueHoja& b, int fila)
{
    const ListaCostes& l = hoja_.Lista(b.lista);
    const int r = qMin(fila, l.filasMarcables);
    for (BloqueHoja& otro : bloques_) {
        if (&otro == &b)
            continue;
        otro.grid->ColorFila(otro.resaltada, QColor());
        otro.excluir->setEnabled(false);
        otro.incluir->setEnabled(false);
    }
    if (r < 1) {
        b.excluir->setEnabled(false);
        b.incluir->setEnabled(false);
        return;
    }
    b.fila = r;
    b.grid->ColorFila(b.resaltada, QColor());
    b.grid->ColorFila(r, QApplication::palette().color(QPalette::Highlight));
    b.resaltada = r;
    // A row without room for its mark can be neither struck out nor put back.
    const LineaHoja& linea = l.filas[size_t(r - 1)];
    const bool marcable = Marcable(m_, b.lista, linea);
    const bool excluida = Excluida(m_, b.lista, linea);
    b.excluir->setEnabled(marcable && !excluida);
    b.incluir->setEnabled(marcable && excluida);
}

void FormGesGastosCultivos::Marca(BloqueHoja& b, bool excluir)
{
    const ListaCostes& l = hoja_.Lista(b.lista);
    if (b.fila < 1 || b.fila > l.filasMarcables)
        return;
    const int marca = l.filas[size_t(b.fila - 1)].marca;
    DimensionaMarcasOperacion(m_);
    Tabla<qint16>& marcas = MarcasHoja(m_, b.lista);
    if (marca >= 1 && marca <= marcas.Num())
        marcas[marca] = excluir ? -1 : 0;
    RellenaLista(b);
    b.grid->ColorFila(b.fila, QColor());
    (excluir ? b.excluir : b.incluir)->setEnabled(false);
    if (b.fila >= kFilaDesplazaHoja) {
        b.grid->MuestraArriba(b.fila);
        b.grid->setCurrentCell(b.fila - 1, 0);
    }
    modificado_ = true;
}

void FormGesGastosCultivos::VerListado()
{
    RellenaTodas();
    FormGesGastosResumen resumen(m_, hoja_, Seleccion(), this);
    resumen.exec();
}

bool FormGesGastosCultivos::GuardaSiCambio()
{
    if (modificado_ && !GrabaMarcasOperacion(m_))
        return false;
    modificado_ = false;
    m_.MarcasGuardadas = static_cast<const Operacion&>(m_);
    return true;
}

void FormGesGastosCultivos::PonGuardadas()
{
    if (m_.MarcasGuardadas)
        static_cast<Operacion&>(m_) = *m_.MarcasGuardadas;
}

void FormGesGastosCultivos::Termina()
{
    hoja_ = HojaCostes();
    cerrado_ = true;
    m_.MarcasGuardadas.reset();
}

// A write that failed has said why: the sheet stays open with its marks.
void FormGesGastosCultivos::Guarda()
{
    if (!GuardaSiCambio())
        return;
    Termina();
    close();
}

void FormGesGastosCultivos::SalSinGuardar()
{
    PonGuardadas();
    Termina();
    close();
}

void FormGesGastosCultivos::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !cerrado_)
        AlActivar();
}

// The close box (the window system's own close) leaves as "Salir sin
// guardar cambios" does. A close from the program, as when it ends, goes as
// another holding does, the changed marks stored first: marks that cannot be
// stored keep the sheet open (the writer has said why), and the program
// with it.
void FormGesGastosCultivos::closeEvent(QCloseEvent* e)
{
    if (!cerrado_) {
        if (e->spontaneous()) {
            PonGuardadas();
        } else if (!GuardaSiCambio()) {
            e->ignore();
            return;
        }
        Termina();
    }
    QDialog::closeEvent(e);
}

// Escape; and the dialog's own step of a close already settled, which
// only hides it.
void FormGesGastosCultivos::reject()
{
    if (!cerrado_) {
        SalSinGuardar();
        return;
    }
    QDialog::reject();
}

// The share box: entered with its text chosen; Enter goes to the listing.
bool FormGesGastosCultivos::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == porcentaje_) {
        if (e->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(porcentaje_, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (EsIntro(e)) {
            verListado_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}
