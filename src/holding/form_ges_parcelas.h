#pragma once
// The plot editor "Parcelas": one plot (sector) of the current campaign with
// its SIGPAC enclosures. The caller grows the plot table and sets NuevoParcela
// (and CopiandoParcela for a copy of SeleccionParcela), or sets
// SeleccionParcela and EditandoParcela, then shows it modally; a "+" button of
// another window also sets OrigenParcela, whose list the accept refills.
//
// The enclosure editor and the environmental data editor change the plot row
// in memory only: this editor's accept is what writes "Parcelas " and the plot
// template, and its Cancel puts the whole row back, enclosures and catchment
// points included.

#include "core/ficheros/parcelas.h"
#include "holding/holding.h"
#include "ventanas/editor_registro.h"

#include <QStringList>

class ComboElegir;
class QLabel;
class QPushButton;
class Rejilla;

class FormGesParcelas : public EditorTabla<Parcela> {
public:
    explicit FormGesParcelas(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The protections offered, in their order.
    static const QStringList Protecciones;
    // The regional SIGPAC viewer that BotonSigPac opens.
    static const QString DireccionSigPac;
    // Refused beyond the 20 enclosures a plot can hold.
    static const QString kDemasiadosRecintos;

    // Position of a cell of GridRecintos in its flat cell array.
    qint16 fgi(int fila, int columna) const;

    // The commands, as their buttons run them.
    void AceptarParcelas();
    void NuevoRecinto();
    void ModificaRecinto();
    void EliminaRecinto();
    void PulsaRecinto(int fila);
    void DatosMedioambientales();
    void VisorSigPac();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlGrabar() override;
    void AlCerrar() override;
    // A copy takes the plot's own fields only: not its crop, its enclosures
    // or its catchment points.
    void CopiaSeleccion() override;

private:
    // The constructor's steps: the controls, their arrangement, their columns, and their signals and keys (after the columns, so that a check sees the value stored).
    void CreaControles();
    void ColocaControles();
    void Liga();
    void Conecta();

    int NumRecintos();
    // The enclosure grid drawn again from the row, and the enclosure buttons.
    void DibujaRecintos();
    void ActivaBotonesRecinto();
    // Shows the enclosure editor on the selected or the new enclosure; the
    // grid is drawn again when it closes.
    void AbreRecinto();
    // Each crop of the plan that lists this plot takes its useful area.
    void LlevaSuperficieAlPlan();

    // The enclosure row highlighted last.
    int filaAnteriorRecinto_ = 1;
    // The useful area box was left by the user since the editor opened.
    bool superficieDejada_ = false;

    QLabel* label22_;
    QLabel* cabecera_;
    QPushButton* ayuda_;
    QPushButton* sigPac_;
    QPushButton* rd_;
    QPushButton* riegos_;
    QPushButton* abonado_;
    QPushButton* cancelar_;
    QLabel* labelCultivo_;
    QLineEdit* textTabla_;
    QLineEdit* textTermino_;
    QLineEdit* textParaje_;
    ComboElegir* comboProteccion_;
    CajaDecimal* textCaudal_;
    CajaDecimal* textSupUtil_;
    QLineEdit* textObservaciones_;
    Rejilla* gridRecintos_;
    QPushButton* botonNuevo_;
    QPushButton* botonModificar_;
    QPushButton* eliminarOperaciones_;
    QPushButton* aceptar_;
};

