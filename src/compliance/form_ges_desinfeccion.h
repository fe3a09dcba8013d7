#pragma once
// "Limpieza, desinfección, desinsectación, desratización": one cleaning,
// disinfection, insect or rodent control of premises or equipment, with the
// person or company responsible picked through its group; the group list
// follows the person shown.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesDesinfeccion : public EditorCondicionalidad<Desinfeccion> {
    Q_OBJECT
public:
    explicit FormGesDesinfeccion(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
};
