// The register's commands: New and Copy open the entry editor modeless on
// a new row, Edit modal on the selected entry, Delete removes it (and its
// other leg) through the book's one removal; Leave stores what is pending.
// A holding that books from invoices adds its entries through the invoice
// list, and the invoice windows edit and delete the entries they made.
// While a modeless editor is open the commands that move rows wait for it.

#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "invoices/invoices.h"
#include "platform/dialogos.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "ventanas/servicios.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

void FormGesGastosIngresos::Nuevo()
{
    if (EditorAbierto())
        return;
    if (m_.EntradaPorFacturas == -1) {
        AbreFacturasGastos(m_, this);
        return;
    }
    AbreNuevo(false);
}

void FormGesGastosIngresos::Copia()
{
    if (EditorAbierto() || !ApunteSeleccionado() || m_.EntradaPorFacturas == -1)
        return;
    AbreNuevo(true);
}

void FormGesGastosIngresos::AbreNuevo(bool copia)
{
    const int origen = copia ? ApunteSeleccionado() : 0;
    grid_->ColorFila(filaResaltada_, QColor());
    if (!AñadeApunte(m_)) {
        Dialogo::Aviso(this, QString::fromUtf8(MensajeLibroLleno()));
        return;
    }
    EstadoEdicion& ed = m_.EdicionApunte;
    ed.Imprimiendo = 0;
    ed.Nuevo = -1;
    ed.Copiando = copia ? -1 : 0;
    ed.Editando = 0;
    ed.Seleccion = origen;
    auto* editor = new FormGesGastoIngreso(m_, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setModal(false);
    editor_ = editor;
    // Once it is gone for good (its row settled), the register lists again.
    connect(editor, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { AlCerrarEditor(); }); });
    HabilitaBotones();
    editor->show();
}

void FormGesGastosIngresos::AlCerrarEditor()
{
    if (m_.EdicionApunte.Modificado == -1)
        modificado_ = true;
    HabilitaBotones();
    Activa();
}

void FormGesGastosIngresos::Edita()
{
    const int e = ApunteSeleccionado();
    if (EditorAbierto() || !e)
        return;
    grid_->ColorFila(filaResaltada_, QColor());
    if (ApunteDeFacturas(m_, e)) {
        AbreFacturaDeApunte(m_, e, this);
        Activa();
        return;
    }
    EstadoEdicion& ed = m_.EdicionApunte;
    ed.Imprimiendo = 0;
    ed.Nuevo = 0;
    ed.Copiando = 0;
    ed.Editando = -1;
    ed.Seleccion = e;
    {
        FormGesGastoIngreso editor(m_, this);
        editor.exec();
    }
    if (ed.Modificado == -1)
        modificado_ = true;
    Activa();
}

void FormGesGastosIngresos::Elimina()
{
    const int e = ApunteSeleccionado();
    if (EditorAbierto() || !e)
        return;
    // An invoice line's entry goes with its line, in the lines window of
    // its invoice.
    if (ApunteDeFacturas(m_, e) && !EsPierna(m_.Apuntes[e])) {
        Dialogo::Aviso(this, QStringLiteral("Ejecute la función eliminar en la pantalla de desglose de facturas"));
        AbreFacturaDeApunte(m_, e, this);
        Activa();
        return;
    }
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este apunte de gasto o ingreso ")))
        return;
    PreparaRutaExplotacion(m_);
    QuitaApunte(m_, e);
    modificado_ = true;
    filtros_.Reactiva();
    Lista();
}

void FormGesGastosIngresos::Salir()
{
    close();
}

// Leaving, by Salir or the close box: an open modeless editor, this
// window's or the one a harvest sales invoice opened, is cancelled first, so
// that its new row is not stored; a book changed here is stored and the
// operations history made again. A book that cannot be written keeps the
// window open with its changes (the writer has said why), to be tried again,
// unless another holding is coming: the book is then no longer this one's.
void FormGesGastosIngresos::closeEvent(QCloseEvent* e)
{
    saliendo_ = true;
    if (editor_)
        editor_->reject();
    else if (auto* ingreso = Ventanas::Busca<QDialog>(QStringLiteral("FormGesGastoIngreso")))
        ingreso->reject();
    m_.EdicionApunte.Imprimiendo = 0;
    if (modificado_ || m_.EdicionApunte.Modificado == -1) {
        PreparaRutaExplotacion(m_);
        if (GrabaFicheroApuntes(m_)) {
            GrabaOperaciones(m_);
        } else if (!soltando_) {
            modificado_ = true;
            saliendo_ = false;
            e->ignore();
            Activa();
            return;
        }
        m_.EdicionApunte.Modificado = 0;
        modificado_ = false;
    }
    m_.FilaGridApunte = 0;
    m_.EdicionApunte.Seleccion = 0;
    QWidget::closeEvent(e);
}

// Whatever the grid shows, header and empty rows included, as text; the
// formatted ranges end at the row mark of the listing or summary shown.
HojaCalculo HojaDelRegistro(const Rejilla& grid, int filaFinal)
{
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    hoja.Anchos = {8, 12, 30, 12, 12, 12, 12, 12, 30, 30, 30, 30, 30, 30};
    const QString n = QString::number(filaFinal);
    hoja.Alineaciones.push_back({QStringLiteral("A1:M1"), A::Centro});
    auto rango = [&](char columna) {
        return QLatin1Char(columna) + QStringLiteral("2:") + QLatin1Char(columna) + n;
    };
    for (char c : {'A', 'B'})
        hoja.Alineaciones.push_back({rango(c), A::Centro});
    for (char c : {'D', 'E', 'F', 'G', 'H'})
        hoja.Alineaciones.push_back({rango(c), A::Derecha});
    hoja.DeRejilla = grid.Textos();
    return hoja;
}

// The export makes the grid's rows on its own thread from the listing
// shown: an activation meanwhile (the user back from another program) lists
// nothing until it has ended.
void FormGesGastosIngresos::Exporta()
{
    OcultaGrafico();
    exportando_ = true;
    ExportaHojaCalculo(this, HojaDelRegistro(*grid_, filaFinal_), m_.RutaPrograma + QStringLiteral("Exportaciones"),
                       QStringLiteral("Gastos e ingresos"));
    exportando_ = false;
}
