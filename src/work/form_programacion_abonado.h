#pragma once
// "Programación de abonado": the fertilisers of a sector or a farm week by
// week with their units and cost, the year's cost, and the weeks done
// carried into the notebook's fertilisations.

#include "work/ventana_programa.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class SemanasPrograma;

class FormProgramacionAbonado : public VentanaPrograma {
    Q_OBJECT
public:
    FormProgramacionAbonado(Modelo& m, LugarPrograma lugar, QWidget* padre = nullptr);
    ~FormProgramacionAbonado() override;

    // The close box and Escape leave as "Salir" does.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void LugarCambiado() override;

private:
    void PideMoneda();
    void CreaTicks();
    QLayout* FilaInferior();
    // The grids, the ticks, the total and the mixes' colours.
    void Muestra();
    void PulsaTick(int tick, bool marcada);
    void AbreSemana(int grid, const QModelIndex& celda);
    void Pasa();
    void Sal();

    std::unique_ptr<SemanasPrograma> semanas_;
    std::array<QCheckBox*, 52> ticks_{};   // tick k: week k + 1
    QLabel* labelCosto_;
    QLabel* label1_;
    QPushButton* botonAñadir_;
    QPushButton* botonAyuda_;
    QPushButton* botonSalir_;
    bool cambiado_ = false;
};
