#pragma once
// "Riego o labores": the editor of one irrigation of the campaign, opened by
// the notebook's irrigation section for a new irrigation, a copy of the
// selected one or the selected one itself. Its dose and cost may come from
// the irrigation cost calculator.

#include "core/ficheros/entradas_cuaderno.h"
#include "notebook/editor_campo.h"

class CajaDecimal;
class QLineEdit;
class QPushButton;

class FormGesRiego : public EditorCampo<Riego> {
    Q_OBJECT
public:
    explicit FormGesRiego(Modelo& m, QWidget* padre = nullptr);

    // BotonCosto: the calculator on this irrigation. A dose or cost it
    // changed counts as a change of the user's, and the boxes show them.
    void CalculaCosto();

protected:
    void AlAbrir() override;
    void MuestraEntrada() override;
    void CopiaSeleccion() override;
    QString AvisoLugar() const override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();
    void MuestraDosisYCoste();

    QLineEdit* textModalidad_ = nullptr;
    CajaDecimal* textDosis_ = nullptr;
    QPushButton* botonCosto_ = nullptr;
};
