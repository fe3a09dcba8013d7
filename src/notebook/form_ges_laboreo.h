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
    // to the cent, shown in the cost box; 0 while no machine of the table is
    // the chosen one.
    void CalculaCoste();

protected:
    void AlAbrir() override;
    void MuestraEntrada() override;
    QString AvisoLugar() const override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();

    QLineEdit* textNombre_ = nullptr;
    ComboElegir* comboMaquinaria_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    CajaDecimal* textDuracion_ = nullptr;
};
