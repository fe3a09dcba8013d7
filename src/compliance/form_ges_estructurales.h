#pragma once
// "Mantenimiento de elementos estructurales": one action on a structural
// landscape element at a farm or sector, with its kind, reason, method,
// cost and the authorisation attached.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesEstructurales : public EditorCondicionalidad<Estructural> {
    Q_OBJECT
public:
    explicit FormGesEstructurales(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    ComboElegir* comboActuacion_ = nullptr;
};
