#pragma once
// The machinery editor "Maquinaria en la explotación": one machine of the
// current holding, with its ownership, purchase and inspection dates, ROMA
// number, work, cost per hour and notes. The holding hub grows the table and
// sets NuevoMaquina, or sets SeleccionMaquina and EditandoMaquina, and shows
// it modally; the "+" buttons of the entry editors also set OrigenMaquina,
// whose machine list every closing refills.

#include "core/ficheros/estructura.h"
#include "ventanas/editor_registro.h"
#include "ventanas/par_opciones.h"

#include <QDate>

class CajaDecimal;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QRadioButton;

class FormGesMaquinaria : public EditorTabla<Maquina> {
public:
    explicit FormGesMaquinaria(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // The two date buttons: the month view then sets that date.
    void EligeFechaAdquisicion();
    void EligeFechaInspeccion();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    // The constructor's steps: the controls, their arrangement, their
    // signals and keys, and their columns.
    void CreaControles();
    void ColocaControles();
    void Conecta();
    void Liga();

    void MuestraCalendario(QLineEdit* bajo, bool adquisicion);
    void FechaPulsada(const QDate& fecha);
    void EligePropiedad(qint16 propiedad);
    // The cost still being typed when Aceptar is pressed counts as left.
    void TomaCoste();

    QLabel* cabecera_;
    QLabel* label16_;
    QLineEdit* textNombre_;
    ParOpciones propiedad_; // Propia, Alquilada
    QPushButton* botonAdquisicion_;
    QPushButton* botonInspeccion_;
    QLineEdit* textFechaCompra_;
    QLineEdit* textFechaInspeccion_;
    QCalendarWidget* calendario_;
    QLineEdit* textReferencia_;
    QLineEdit* textUtilidad_;
    CajaDecimal* textPrecio_;
    QLineEdit* textObservaciones_;
    QPushButton* amortizacion_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    // Which date the month view sets; the inspection date until a button
    // says otherwise.
    bool fechaAdquisicion_ = false;
    // Typed into the cost box since it was last left.
    bool costePendiente_ = false;
};
