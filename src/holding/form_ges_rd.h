#pragma once
// The environmental data editor "Otros datos de la explotación": the four
// protected-zone flags of the plot open in the plot editor (FilaParcela) and
// its water catchment points, for the statutory notebook of RD 1311/2012.
//
// It changes the plot row in memory only. "Salir" keeps the changes and marks
// the plot modified, so that the plot editor's accept saves them; Escape and
// the close box put the row back as it was when the window opened. The plot
// editor's Cancel undoes them too.

#include "core/ficheros/parcelas.h"
#include "ventanas/editor_registro.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Rejilla;

class FormGesRd : public EditorTabla<Parcela> {
public:
    explicit FormGesRd(Modelo& m, QWidget* padre = nullptr);

    static const QString kDemasiadosPuntos;
    static const QString kSinSitioParaPuntos;

    // Position of a cell of GridAgua in its flat cell array.
    qint16 fgi(int fila, int columna) const;

    // The commands, as their buttons run them.
    void NuevoPunto();
    void ModificaPunto();
    void EliminaPunto();
    void PulsaPunto(int fila);
    void Salir();

    // The point selected in the list (0 = none).
    int PuntoElegido() const { return punto_; }

protected:
    void Graba() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // The constructor's steps: the zone boxes bound to their columns, the other controls, their arrangement, and their signals and keys.
    void CreaZonas();
    void CreaControles();
    void ColocaControles();
    void Conecta();

    int NumPuntos();
    void DibujaPuntos();
    void ActivaBotones();
    // Empties the six boxes and unticks the two answers.
    void VaciaCajas();
    // The point as the boxes give it (an empty box counts 0).
    CaptacionParcela PuntoDeCajas() const;

    int punto_ = 0;
    int filaAnterior_ = 1;

    QLabel* label16_;
    QGroupBox* zonas_;
    QLineEdit* textNombre_;
    CajaDecimal* textDistancia_;
    CajaDecimal* textSuperficie_;
    CajaDecimal* textProfundidad_;
    CajaDecimal* textCoordX_;
    CajaDecimal* textCoordY_;
    QCheckBox* checkSi_;
    QCheckBox* checkNo_;
    Rejilla* gridAgua_;
    QPushButton* botonNuevo_;
    QPushButton* botonModificar_;
    QPushButton* eliminarAgua_;
    QPushButton* aceptar_;
};
