#pragma once
// "Revisión y mantenimiento de maquinarias y equipos": one maintenance,
// inspection or work on a machine, equipment or installation of the
// campaign, with the person responsible picked through its group.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

class FormGesMantenimiento : public EditorCondicionalidad<Mantenimiento> {
    Q_OBJECT
public:
    explicit FormGesMantenimiento(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    QLineEdit* textInstalacion_ = nullptr;
    QLineEdit* textTipo_ = nullptr;
    QLineEdit* textProductos_ = nullptr;
    QLineEdit* textObservaciones_ = nullptr;
};
