#pragma once
// "Gastos e ingresos": the register of the current holding's book. It lists
// the entries with their running balance and the totals under the grid,
// filtered by type, account, transfers and campaign (the filter bar's state
// is FiltrosRegistro), and carries the commands that change the book (New,
// Edit, Copy, Delete; form_ges_gastos_ingresos_comandos.cpp). The sorted
// views, summaries, chart, printouts and export come as further views of
// this window: each shows in GridGI and ends, as the filter handlers do,
// with a book-order listing when the bar is used again.

#include "book/copia_apuntes.h"
#include "book/filtros_registro.h"
#include "book/listado_libro.h"
#include "book/resumen_libro.h"
#include "ventanas/ventanas.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FormGesGastoIngreso;
struct HojaCalculo;
struct DatosGrafico;
class QAbstractScrollArea;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Rejilla;
struct Modelo;

// The sheet of the register's export: widths, the header centred over
// "A1:M1", the ranges down to `filaFinal`.
HojaCalculo HojaDelRegistro(const Rejilla& grid, int filaFinal);

class FormGesGastosIngresos : public QWidget {
    Q_OBJECT
public:
    FormGesGastosIngresos(Modelo& m, QWidget* principal);

    // The load: title, lists, entry mode, maximised; nothing is listed
    // until the activation that follows.
    void Carga();
    // The reactivation: the listing of the account chosen (all campaigns or
    // the one chosen), with "Ambos" and book order. Unchanged book, accounts
    // and campaigns with the bar as the reactivation leaves it list nothing.
    void Activa();

    // The listing shown and how many listings the window has made.
    const Listado& ListadoMostrado() const { return listado_; }
    const FiltrosRegistro& Filtros() const { return filtros_; }
    // The working copy the last sorted view listed.
    const CopiaApuntes& CopiaOrdenada() const { return copia_; }
    int FilaFinalRegistro() const { return filaFinal_; }
    int Listados() const { return listados_; }
    Rejilla* Grid() const { return grid_; }
    // The book row of the grid row selected; 0 when none is.
    int ApunteSeleccionado() const;

    // The commands.
    void Nuevo();
    void Edita();
    void Copia();
    void Elimina();
    void Salir();
    // The grid as shown to a new spreadsheet file, opened by the desktop.
    void Exporta();
    // The print button: the chart's picture, the grouping summary shown, or
    // the book listing of the view shown.
    void Imprime();
    // A sort option: the copy of what the bar takes, sorted by `clave`.
    void Ordena(ClaveOrden clave);
    // The summary buttons.
    void Resume(ClaseResumen clase);
    void ResumeGenerales();
    const ResumenLibro& ResumenMostrado() const { return resumen_; }
    // The monthly chart in the grid's place ("Gráfico", the period options
    // and the arrows).
    void DibujaGraficoMensual();
    // The day the chart counts from; today unless set (tests).
    void EstableceHoy(QDate hoy) { hoy_ = hoy; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaControles();
    QWidget* CreaBarraFiltros();
    QWidget* CreaColumnaBotones();
    QWidget* CreaTotales();
    QAbstractScrollArea* CreaGrafico();
    QWidget* CreaPieGrafico();
    void Conecta();
    void ConectaFiltros();
    void AvisaAlSoltarLibro();
    void RellenaCuentas();
    void RellenaCampañas();

    // One listing of what the bar's state names; the grid, totals,
    // selection and buttons follow.
    void Lista();
    Listado ListaOrdenada();
    EstadoCopia EstadoDeCopia() const;
    void TrasImprimir();
    bool ActivacionTrasImprimir();
    void PreparaGrid();
    void MuestraGrafico(const DatosGrafico& d);
    void OcultaGrafico();
    bool GraficoVisible() const;
    void GuardaImagenGrafico();
    QDate Hoy() const;
    void MuestraUltimaFila(int filas);
    void EnsanchaCifras(int columna, const QStringList& textos);
    void TrasListar();
    // The bar's controls show its state (no handler runs).
    void MuestraFiltros();
    void MuestraTotales();
    void HabilitaBotones();
    void PulsaFila(int fila);
    void QuitaSeleccion();

    // The entry editor on a new row (`copia` of the selected entry),
    // modeless; on the selected entry, modal.
    void AbreNuevo(bool copia);
    void AlCerrarEditor();
    // Its own modeless editor, or the one a harvest sales invoice opened on
    // its income entry: the rows stay as they are until it closes.
    bool EditorAbierto() const
    {
        return !editor_.isNull() || Ventanas::Busca(QStringLiteral("FormGesGastoIngreso"));
    }

    // What an unchanged activation compares.
    struct Sellos {
        quint64 apuntes = 0;
        quint64 cuentas = 0;
        QStringList campañas;
        bool operator==(const Sellos&) const = default;
    };
    Sellos SellosActuales() const;

    Modelo& m_;
    QPointer<QWidget> principal_;
    FiltrosRegistro filtros_;
    Listado listado_;
    CopiaApuntes copia_;
    ResumenLibro resumen_;
    bool resumenGrupos_ = false;   // the grid shows resumen_
    ClaveOrden orden_ = ClaveOrden::Fecha;
    int filaFinal_ = 0;
    Sellos sellos_;
    bool listado1_ = false;   // a listing was made since the load
    int listados_ = 0;
    int filaResaltada_ = 1;
    // The book changed here and the operations history is still to be made
    // again: done when the register is left.
    bool modificado_ = false;
    bool cargada_ = false;
    // A printout ended before the print dialog's closing activated the
    // register again.
    bool esperaActivacion_ = false;
    bool saliendo_ = false;
    // Another holding is coming: leaving closes whatever the write does.
    bool soltando_ = false;
    bool exportando_ = false;
    QPointer<FormGesGastoIngreso> editor_;
    // Years added to the current campaign's start year for the chart's
    // first year, kept while the window stays; its bound, set by each
    // drawing and applied by the next forward arrow.
    int desfaseAño_ = 0;
    int desfaseMaximo_ = 0;
    QDate hoy_;

    QLabel* labelExplotaciones_ = nullptr;
    Rejilla* grid_ = nullptr;
    QRadioButton* optionAmbos_ = nullptr;
    QRadioButton* optionIngresos_ = nullptr;
    QRadioButton* optionGastos_ = nullptr;
    QRadioButton* optionOrden_ = nullptr;
    QRadioButton* optionEntradaFacturas_ = nullptr;
    QRadioButton* optionEntradaConceptos_ = nullptr;
    QCheckBox* checkTransferencias_ = nullptr;
    QComboBox* comboCuentas_ = nullptr;
    QComboBox* comboCampaña_ = nullptr;
    QLabel* labelIngresos_ = nullptr;
    QLabel* labelGastos_ = nullptr;
    QLabel* labelSaldo_ = nullptr;
    QPushButton* newGI_ = nullptr;
    QPushButton* editaGI_ = nullptr;
    QPushButton* eliminarGI_ = nullptr;
    QPushButton* copiarTodo_ = nullptr;
    QPushButton* listadoCompleto_ = nullptr;
    QPushButton* salirGI_ = nullptr;
    QPushButton* imageSubir_ = nullptr;
    QPushButton* imprimirGI_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QAbstractScrollArea* grafico_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* periodo_ = nullptr;
    QPushButton* flechaAtras_ = nullptr;
    QPushButton* flechaAdelante_ = nullptr;
    QRadioButton* optionAnual_ = nullptr;
    QRadioButton* optionBianual_ = nullptr;
};
