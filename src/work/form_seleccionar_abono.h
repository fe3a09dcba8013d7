#pragma once
// "Elección del abonado": the fertilisers of one week of a fertiliser
// programme with their kilograms; the week's units and cost follow every
// change, which goes straight into the programme (there is no cancel).

#include "work/programa_semanal.h"

#include <QDialog>

class CajaDecimal;
class QLabel;
class QListWidget;
class QPushButton;

class FormSeleccionarAbono : public QDialog {
    Q_OBJECT
public:
    // Week `semana` (1..52) of the place's fertiliser programme.
    FormSeleccionarAbono(Modelo& m, LugarPrograma lugar, int semana, QWidget* padre = nullptr);

    // The close box and Escape accept, as there is nothing to cancel.
    void reject() override;

private:
    void CreaControles();
    void Dispone();
    void Conecta();
    void RellenaAbonos();
    void AnchoListas(const QStringList& nombres);
    void MuestraSemana();
    void MuestraCalendario();
    void EligeAbono(int fila);
    void CambiaKilos();
    void Selecciona();
    void Deselecciona();
    void Elimina();
    void Acepta();
    AbonadoSemana Semana();

    Modelo& m_;
    LugarPrograma lugar_;
    int semana_;
    int elegido_ = 0;   // the register's fertiliser chosen, 0 = none
    int linea_ = 0;     // the week's slot chosen, 0 = none
    float kilos_ = 0;

    QLabel* labelTitulo_;
    QListWidget* listaAbonos_;
    QListWidget* seleccionados_;
    CajaDecimal* textKilos_;
    QPushButton* seleccionar_;
    QPushButton* deseleccionar_;
    QPushButton* agregarAbono_;
    QPushButton* numeros1_;
    QPushButton* eliminar_;
    QPushButton* aceptar_;
    QLabel* labelMes_;
    QLabel* labelSemana_;
    QLabel* labelRiegos_;
    QLabel* unidades_[6];
    QLabel* labelCosto_;
};
