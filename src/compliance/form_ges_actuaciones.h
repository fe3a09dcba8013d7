#pragma once
// "Otras actuaciones medioambientales": one other environmental action at a
// farm or sector, told in free words.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesActuaciones : public EditorCondicionalidad<Actuacion> {
    Q_OBJECT
public:
    explicit FormGesActuaciones(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
};
