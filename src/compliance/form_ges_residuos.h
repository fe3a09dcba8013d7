#pragma once
// "Gestión de residuos": one lot of waste handed to a managing company,
// picked through its group, with the invoice or delivery note attached. The
// group list follows the company each time the window comes forward.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesResiduos : public EditorCondicionalidad<Residuo> {
    Q_OBJECT
public:
    explicit FormGesResiduos(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void AlActivar() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
};
