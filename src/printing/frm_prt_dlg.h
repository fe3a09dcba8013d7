#pragma once
// The print dialog every printout goes through: printer, paper, orientation
// and copies, and, depending on what the caller prints, the records to print
// or the columns and period of the book listing. It prints nothing itself; it
// answers through the print request of the data model and leaves its choices
// of printer, paper, orientation and copies in ImpresoraActual().

#include "platform/impresion_sistema.h"
#include "platform/impresora.h"

#include <QDialog>
#include <QSet>
#include <QList>
#include <QPageSize>
#include <QString>

#include <functional>
#include <vector>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;
class QWidget;
class ComboElegir;
struct Modelo;

class frmPrtDlg : public QDialog {
    Q_OBJECT
public:
    // The caller sets the kind flag of what it prints (EdicionX.Imprimiendo)
    // before making the dialog.
    explicit frmPrtDlg(Modelo& m, QWidget* padre = nullptr);

    // The printer entry that writes the document into a PDF file.
    static const QString kEntradaPdf;

    // A printer of the system as the printer list shows it.
    using EquipoImpresion = ::EquipoImpresion;
    using ImpresorasSistema = ::ImpresorasSistema;
    // Where the list of printers comes from; an empty function gives the
    // system's back. Tests install a fixed list.
    static void SustituyeImpresoras(std::function<ImpresorasSistema()> lista);

    // The printer's own set-up dialog for `ajustes`: on Aceptadas the paper
    // and orientation chosen are written back into `ajustes`. Fallo means the
    // printer could not be opened. An empty function gives Qt's page set-up
    // dialog back; tests install a scripted one.
    using ResultadoPropiedades = ::ResultadoPropiedades;
    using FuncionPropiedades = std::function<ResultadoPropiedades(QWidget* padre, AjustesImpresora& ajustes)>;
    static void SustituyePropiedades(FuncionPropiedades propiedades);

    // Any way of closing other than "&Imprimir" is a cancel.
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void CreaControles();
    void Conecta();
    void ColocaControles();
    QVBoxLayout* CapaImpresora();
    void ColocaElementos();
    void ColocaApunte();
    void CargaImpresoras();
    void EligeImpresora(int indice);
    void Propiedades();
    void EligePapel(QPageSize::PageSizeId papel);
    void LlenaElementos();
    void ElementoElegido(int indice);
    void AgregarParcela();
    void QuitarParcela();
    void AgregaElegido(const QString& clave);
    void SinElegidoSeñalado();
    void CampoElegido(int indice);
    void CampoMas();
    void CampoMenos();
    void MueveCampo(int paso);
    void MuestraCampos(int seleccion = -1);
    void AbreCalendario(int casilla);
    void FechaElegida(const QDate& fecha);
    void Imprimir();
    bool PideFicheroPdf();
    bool EsPdf() const;

    Modelo& m_;
    ImpresorasSistema impresoras_;
    QString nombreImpresoraInicial_;
    std::vector<QPageSize::PageSizeId> papeles_;
    int casillaFechaCalendario_ = 0;
    // What was chosen or clicked in this dialog, 1-based; 0 = nothing yet.
    int elementoElegido_ = 0;
    int elementoPulsado_ = 0;
    // The records picked, each once (ElegidoImpresion in order).
    QSet<QString> elegidos_;
    int campoElegido_ = 0;
    int campoPulsado_ = 0;

    QWidget* regionElementos_ = nullptr;
    QWidget* regionApunte_ = nullptr;
    QComboBox* cbxPrinters_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* lblPort_ = nullptr;
    QPushButton* cmdPropert_ = nullptr;
    QComboBox* comboTamaño_ = nullptr;
    QRadioButton* optionVertical_ = nullptr;
    QRadioButton* optionHorizontal_ = nullptr;
    QLineEdit* txtCopies_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    ComboElegir* comboElementos_ = nullptr;
    QListWidget* listListaParcelas_ = nullptr;
    QPushButton* agregarParcela_ = nullptr;
    QPushButton* quitarParcela_ = nullptr;
    ComboElegir* comboSeleccionCampos_ = nullptr;
    QListWidget* listSeleccionaCampos_ = nullptr;
    QPushButton* campoMas_ = nullptr;
    QPushButton* campoMenos_ = nullptr;
    QPushButton* buttonSubir_ = nullptr;
    QPushButton* buttonBajar_ = nullptr;
    ComboElegir* comboFechas_ = nullptr;
    QLineEdit* textFecha1_ = nullptr;
    QLineEdit* textFecha2_ = nullptr;
    QPushButton* botonFecha1_ = nullptr;
    QPushButton* botonFecha2_ = nullptr;
    QCalendarWidget* calendario_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// The printer the dialog opens on, as a position in `impresoras.Equipos`:
// the printer current for the application, else the system's default, else
// the first; -1, the file entry, with no printer at all or when the last
// printout went to a file.
int ImpresoraInicial(const ImpresorasSistema& impresoras, const AjustesImpresora& actual);
// A printout made without the dialog prints where the dialog would open:
// the current printer becomes that one (on the first printout of a run the
// system's default, or the file entry when the system has no printer).
void TomaImpresoraInicial();

// Shows the print dialog modally for the kind flag the caller has set. On
// cancel (or the close box) ImpresionCancelada is back at 0 and the result is
// false: print nothing. True: print, reading the print request.
bool PideImpresion(QWidget* padre, Modelo& m);
