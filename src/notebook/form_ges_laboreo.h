#pragma once
// "Laboreo": the editor of one piece of tillage or field work of the
// campaign, opened by the notebook's tillage section for a new entry, a copy
// of the selected one or the selected one itself. The work is priced by its
// hours and the hourly cost of the machine used.

#include "core/ficheros/entradas_cuaderno.h"
#include "notebook/editor_campo.h"

class ComboElegir;
class CajaDecimal;
class QLineEdit;
class QPushButton;

class FormGesLaboreo : public EditorCampo<Labor> {
    Q_OBJECT
public:
    explicit FormGesLaboreo(Modelo& m, QWidget* padre = nullptr);

    // CosteLabor = DuracionLabor × the hourly cost of machine MaquinaElegida,
    // to the cent, shown in the cost box; a machine without an hourly cost
    // (or none chosen) leaves the cost as it is.
    void CalculaCoste();
    // Another machine is the chosen one (picked, or made with "+"): the
    // cost follows it as it follows the hours. A cost its former machine
    // priced is priced again, or, when the new machine has no hourly cost,
    // goes to 0; a cost typed by hand stays unless the new machine prices
    // the hours.
    void CambiaMaquina();

protected:
    void AlAbrir() override;
    void MuestraEntrada() override;
    QString AvisoLugar() const override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();
    // The hourly cost of machine MaquinaElegida; 0 for none.
    double PrecioHora() const;
    static float CosteDeHoras(float horas, double porHora);
    // The cost into the row and its box, without marking the entry.
    void PonCoste(float coste);

    QLineEdit* textNombre_ = nullptr;
    ComboElegir* comboMaquinaria_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    CajaDecimal* textDuracion_ = nullptr;
    // Whether the row's cost is its hours at the chosen machine's price, as
    // opposed to one typed by hand.
    bool costeDeMaquina_ = false;
};
