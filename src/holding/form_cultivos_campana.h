#pragma once
// The crop plan of the current campaign: the crops grown in it, each with its
// start date, duration, certification scheme and the campaign plots it is
// grown on. Every entry form of the notebook takes its crop list from this
// plan, and each plot carries the name of the crop planned on it.
//
// "Agregar cultivo", "Modificar cambios" and "Eliminar el cultivo" write
// "Cultivos " and the crop plan template at once, "Copiar todos" fills an
// empty plan from the template; adding and removing plots changes the plan in
// memory only until one of them stores it. "Salir" undoes plot changes that
// were never stored, gives every plot the name of the crop that holds it,
// writes "Parcelas " and refills the crop list of the window that opened it.

#include "core/ficheros/cultivos_campana.h"
#include "core/ficheros/parcelas.h"
#include "holding/holding.h"
#include "ventanas/ventanas.h"

#include <QDialog>

#include "ventanas/llamadores.h"
#include <QStringList>

#include <vector>

class ComboElegir;
class CajaDecimal;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Rejilla;
struct Modelo;

// Every campaign plot that a crop of the plan lists takes that crop's name
// (the last crop that lists it); a plot in no list keeps the name it has.
void CultivosDelPlanAParcelas(Modelo& m);

// No Q_OBJECT: moc cannot take the "ñ" of the class name, and the window
// needs no signals of its own.
class FormCultivosCampaña : public QDialog {
public:
    explicit FormCultivosCampaña(Modelo& m, QWidget* padre = nullptr);

    // The lists "Salir" refills, by caller number.
    static const TablaLlamadores& Llamadores();
    // Opened by the "+" of caller number `origen`: the caller's list picks
    // the last crop added here.
    void AbiertaPorMas(int origen) { origenMas_ = origen; }

    // The certification schemes offered, in their order.
    static const QStringList Certificaciones;
    // Refusal of a plot beyond the 100 a crop can hold.
    static const QString kDemasiadasParcelas;

    // -1 while plot changes are waiting to be stored (or undone by "Salir"),
    // and while the name, date, duration or certification of the crop in the
    // boxes were touched and not stored.
    qint16 ParcelasPendientes() const { return parcelasPendientes_; }
    qint16 DatosCultivoPendientes() const { return datosPendientes_; }

    // The commands, as their controls run them.
    void SeleccionaFila(int fila);
    void AgregarParcela();
    void QuitarParcela();
    void NewCultivos();
    void ModificarCultivos();
    void EliminarCultivos();
    void CancelarCultivos();
    void CopiarCultivos();
    void CrearFinca();
    void NuevaParcela();
    void AceptarCultivos();

protected:
    // The close box and Escape only end the selection: nothing is undone,
    // reassigned or written.
    void reject() override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // What "Salir" goes back to when plot changes were not stored: the crop
    // count, every crop's plots, and the crop name each plot carried.
    struct PuntoRestauracion {
        int numCultivos = 0;
        std::vector<CultivoCampaña> cultivos;
        QStringList cultivoParcela;
    };

    // The current holding and campaign exist (holdings 1 to 100 only): the
    // window may store nothing otherwise.
    bool HayCampaña() const;
    int& Seleccion();
    // The crop whose plots are being edited: the selected crop, the new crop
    // being composed, or none.
    CultivoCampaña* CultivoEditado();
    int FilaEditada();

    // The constructor's steps.
    void CreaControles();
    void Dispone();
    void Conecta();
    void Carga();

    void ConstruyeGrid();
    void Celda(int fila, int columna, const QString& texto);
    void PintaFilaActual();
    void ActivaBotones();
    void ReponeCajas();
    void MuestraSeleccion();
    void MuestraParcelasCultivo();
    void ListaParcelas(const QStringList& nombres);
    void ListaTodas();
    void FiltraParcelas(QString Parcela::*campo, const QString& valor);
    void SinAsignar();
    void EligeParcela(const QString& nombre);
    void EligeCultivo();
    void FechaPulsada(const QDate& fecha);
    void DuracionDejada(double valor);
    // A new crop of the crop master, through its editor.
    void NuevoCultivoMaestro();
    // Plots leaving their crop keep no crop name.
    void QuitaCultivoDeParcelas(const QString& nombreParcela);
    // The new crop being composed is dropped, and its plots with it.
    void DescartaComposicion();
    void TomaPuntoRestauracion();
    void VuelveAPuntoRestauracion();
    // Suffixes, "Cultivos " and, in a campaign with plots, the template.
    // True once "Cultivos " holds the plan; the template follows it only
    // then. A plan the writer could not store (it has said why) is put back
    // by the caller as the file has it.
    bool GrabaPlan();

    Modelo& m_;
    bool cargada_ = false;
    int origenMas_ = 0;
    // The crops added, renamed and deleted here, for the caller's list.
    Ventanas::CambiosDeLista cambios_;
    int filaAnterior_ = 1;
    // The plots of a new crop while it is composed; it becomes a row of the
    // plan only with "Agregar cultivo".
    CultivoCampaña nuevo_;
    PuntoRestauracion copia_;
    qint16 parcelasPendientes_ = 0;
    qint16 datosPendientes_ = 0;
    // The plot picked in ComboListaParcelas (a row of Parcela, 0 = none) and
    // the plot clicked in ListListaParcelas (from 1, 0 = none).
    int indiceElegidoCombo_ = 0;
    int indiceElegidoLista_ = 0;
    // Why the duration box was left last: a switch to another window is not
    // the user leaving it.
    int razonSalidaDuracion_ = 0;

    QLabel* labelExplotacion_;
    QLabel* label1_;
    Rejilla* grid_;
    ComboElegir* comboCultivos_;
    QPushButton* botonAgregarCultivos_;
    QLineEdit* textFecha_;
    QPushButton* botonFecha_;
    QCalendarWidget* calendario_;
    CajaDecimal* textDuracion_;
    QComboBox* comboCertificacion_;
    ComboElegir* comboTermino_;
    ComboElegir* comboParaje_;
    ComboElegir* comboListaParcelas_;
    QPushButton* buttonOffice3_;
    QPushButton* todo1_;
    QPushButton* botonParcelas_;
    QPushButton* agregarParcela_;
    QPushButton* quitarParcela_;
    QListWidget* listListaParcelas_;
    QLabel* labelSup_;
    QPushButton* newCultivos_;
    QPushButton* modificarCultivos_;
    QPushButton* eliminarCultivos_;
    QPushButton* cancelarCultivos_;
    QPushButton* copiarCultivos_;
    QPushButton* botonCrearFinca_;
    QPushButton* textoCultivos_;
    QPushButton* aceptarCultivos_;
    QPushButton* ayuda_;
};

