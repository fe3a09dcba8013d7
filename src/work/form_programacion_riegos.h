#pragma once
// "Programación de riegos": the irrigation of a sector or a farm week by
// week, its volume over the year, and the weeks done carried into the
// notebook's irrigations.

#include "work/ventana_programa.h"

#include <array>
#include <memory>

class CajaDecimal;
class CajaEntera;
class QCheckBox;
class QLabel;
class QPushButton;
class SemanasPrograma;

class FormProgramacionRiegos : public VentanaPrograma {
    Q_OBJECT
public:
    FormProgramacionRiegos(Modelo& m, LugarPrograma lugar, QWidget* padre = nullptr);
    ~FormProgramacionRiegos() override;

    // The close box and Escape leave as "Salir" does.
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void LugarCambiado() override;

private:
    struct Semana {
        CajaEntera* hora;
        CajaEntera* minuto;
        CajaEntera* riegos;
        CajaDecimal* litros;
        QCheckBox* check;
    };

    void CreaSemanas();
    QLayout* FilaInferior();
    void Muestra();
    void MuestraVolumen();
    void Deja(int semana, CampoRiego campo, double valor);
    void Pasa();
    void Sal();

    std::unique_ptr<SemanasPrograma> semanas_;
    std::array<Semana, 52> cajas_{};
    QLabel* labelVolumen_;
    QPushButton* botonAñadir_;
    QPushButton* botonSalir_;
    bool cambiado_ = false;
};
