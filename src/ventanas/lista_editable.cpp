#include "ventanas/lista_editable.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "base/textos.h"
#include "ventanas/editor_registro.h"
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
    cambios_.EnRelleno(origenMas_, [this] { RellenaLlamador(); });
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

void ListaEditable::BorraElegida(const QString& pregunta, QLineEdit* nombre, QString registro,
                                 const std::function<void()>& borra)
{
    const bool borrar = Dialogo::Confirma(this, pregunta);
    if (borrar) {
        borra();
        cambios_.Borra(registro);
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

QLabel* ListaEditable::CreaTitulo(const QString& texto)
{
    auto* titulo = new QLabel(texto, this);
    titulo->setObjectName(QStringLiteral("Label1"));
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    return titulo;
}

QLabel* ListaEditable::CreaPista(const QString& texto)
{
    auto* pista = new QLabel(texto, this);
    pista->setObjectName(QStringLiteral("Label3"));
    pista->setWordWrap(true);
    pista->hide();
    return pista;
}

QPushButton* ListaEditable::CreaSalida(const QString& texto)
{
    auto* salida = new QPushButton(texto, this);
    salida->setObjectName(QStringLiteral("BotonAgregar"));
    salida->setAutoDefault(false);
    return salida;
}

void ListaEditable::AbreLista(std::initializer_list<Qt::Alignment> alineaciones)
{
    int c = 0;
    for (const Qt::Alignment alineacion : alineaciones)
        grid_->AlineaColumna(c++, alineacion);
    Cabecera();
    Rellena();
    ActivaBotones();
}

void ListaEditable::CabeceraColumnas(std::initializer_list<ColumnaEditable> columnas)
{
    grid_->LimpiaTextos();
    grid_->EstableceColumnas(int(columnas.size()));
    int c = 0;
    for (const ColumnaEditable& col : columnas) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(col.titulo));
        grid_->AnchoColumna(c++, col.ancho);
    }
}

bool ListaEditable::RellenaNumeradas(int filas, std::function<QString(int, int)> texto,
                                     std::initializer_list<std::pair<int, int>> anchas)
{
    const bool crece = grid_->Filas() < filas + 1;
    grid_->EstableceTextos(filas, [texto = std::move(texto)](int fila, int columna) {
        return columna == 0 ? TextoNumero(fila) : texto(fila, columna);
    });
    for (const auto& [columna, ancho] : anchas)
        grid_->EnsanchaColumna(columna, ancho);
    return crece;
}

bool ListaEditable::EligeFila(int fila)
{
    ed_.Seleccion = qMin(fila, NumFilas());
    if (ed_.Seleccion <= 0)
        ed_.Seleccion = 0;
    else
        Resalta(ed_.Seleccion);
    ActivaBotones();
    return ed_.Seleccion > 0;
}

bool ListaEditable::NombreUsado(const QString& nombre, int propia, const std::function<QString(int)>& nombreDe,
                                QLineEdit* caja)
{
    for (int k = 1; k <= NumFilas(); ++k)
        if (k != propia && nombreDe(k) == nombre) {
            Dialogo::Aviso(this, QStringLiteral("Nombre ya existente"));
            caja->setFocus();
            return true;
        }
    return false;
}

void ListaEditable::AvisaListaLlena(const QString& queNoCabe)
{
    AvisaTablaLlena(this, queNoCabe);
}
