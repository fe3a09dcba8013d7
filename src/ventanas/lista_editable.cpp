#include "ventanas/lista_editable.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "ventanas/teclas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPalette>

ListaEditable::ListaEditable(Modelo& m, EstadoEdicion& ed, const QColor& claro, QWidget* padre)
    : QDialog(padre), m_(m), ed_(ed), claro_(claro)
{
    setModal(true);
    grid_ = new Rejilla(this);
}

void ListaEditable::Resalta(int fila)
{
    grid_->setUpdatesEnabled(false);
    if (filaAnterior_ > 0)
        grid_->ColorFila(filaAnterior_, claro_);
    filaAnterior_ = fila;
    grid_->ColorFila(fila, QApplication::palette().color(QPalette::Highlight));
    grid_->setUpdatesEnabled(true);
}

void ListaEditable::AclaraActual()
{
    const int fila = grid_->FilaActual();
    if (fila > 0 && fila <= NumFilas())
        grid_->ColorFila(fila, claro_);
}

void ListaEditable::reject()
{
    if (cierreCancela_)
        Cancela();
    else
        Sal();
}

void ListaEditable::Sal()
{
    if (saliendo_)
        return;
    if (filaAnterior_ > 0)
        grid_->ColorFila(filaAnterior_, claro_);
    RellenaLlamador();
    ed_.Nuevo = 0;
    VaciaCajas();
    ed_.Seleccion = 0;
    // A table that could not be written stays marked, and the window open,
    // so that nothing typed is lost.
    if (ed_.Modificado == -1) {
        if (!Graba())
            return;
        ed_.Modificado = 0;
    }
    saliendo_ = true;
    QDialog::reject();
}

void ListaEditable::Cancela()
{
    if (saliendo_)
        return;
    ed_.Nuevo = 0;
    VaciaCajas();
    ed_.Seleccion = 0;
    saliendo_ = true;
    QDialog::reject();
}

void ListaEditable::ActivaBotones()
{
    const bool elegido = ed_.Seleccion >= 1 && ed_.Seleccion <= NumFilas();
    modificar_->setEnabled(elegido);
    eliminar_->setEnabled(elegido);
    nuevo_->setEnabled(!elegido);
}

bool ListaEditable::FiltraCajaNombre(QLabel* pista, QWidget* siguiente, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        nuevo_->setEnabled(true);
        eliminar_->setEnabled(false);
    } else if (EsIntro(e)) {
        siguiente->setFocus();
        return true;
    } else if (EsTeclaDeEscritura(e)) {
        pista->show();
        ed_.Modificado = -1;
    } else if (e->type() == QEvent::MouseButtonPress) {
        ed_.Modificado = -1;
    }
    return false;
}

void ListaEditable::BorraElegida(const QString& pregunta, QLineEdit* nombre, const std::function<void()>& borra)
{
    const bool borrar = Dialogo::Confirma(this, pregunta);
    if (borrar) {
        borra();
        ed_.Modificado = -1;
    }
    ed_.Seleccion = 0;
    ActivaBotones();
    nombre->clear();
    if (borrar) {
        Cabecera();
        Rellena();
    } else {
        nombre->setFocus();
    }
}
