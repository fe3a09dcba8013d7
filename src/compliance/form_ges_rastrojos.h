#pragma once
// "Gestión de rastrojos y restos de poda": one handling of stubble, weeds,
// pruning or harvest remains at a farm or sector, with its cost and the
// permit attached.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesRastrojos : public EditorCondicionalidad<Rastrojo> {
    Q_OBJECT
public:
    explicit FormGesRastrojos(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    ComboElegir* comboElemento_ = nullptr;
};
