#pragma once
// "Revisiones de maquinaria": the editor of one inspection or service of a
// machine of the holding, opened by the notebook's inspections section for a
// new entry, a copy of the selected one or the selected one itself. The
// inspecting person or company is picked by recipient group.

#include "core/ficheros/entradas_cuaderno.h"
#include "notebook/editor_gemelo.h"

class FormGesRevision : public EditorGemelo<Revision> {
    Q_OBJECT
public:
    explicit FormGesRevision(Modelo& m, QWidget* padre = nullptr);

protected:
    bool event(QEvent* e) override;
    void CopiaSeleccion() override;
    void AlAbrir() override;
    // Inspections have no place: the advice is on the machine.
    bool LugarConocido() override { return true; }
    QString AvisoLugar() const override { return {}; }
    void OtrosAvisos() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();
    void MuestraRevision();
    QString MaquinaCaja() const;

    QLabel* label7_ = nullptr;
    ComboElegir* comboMaquinaria_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    QLineEdit* textAlbaran_ = nullptr;
    QLineEdit* textObservaciones_ = nullptr;
    CajaDecimal* textCoste_ = nullptr;
};
