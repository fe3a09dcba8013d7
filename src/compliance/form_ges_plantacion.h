#pragma once
// "Plantación y siembra": one planting or sowing of the campaign at a farm
// or sector, with the nursery picked through its group, the seedlings or
// the seed, the planting frame, the rootstock and seed ticks, and the cost.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/condicionalidad.h"

#include <QCheckBox>

class FormGesPlantacion : public EditorCondicionalidad<Plantacion> {
    Q_OBJECT
public:
    explicit FormGesPlantacion(Modelo& m, QWidget* padre = nullptr);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    QLayout* CreaCifras();
    QLayout* CreaMarcas();
    void ConectaCifras();

    CajaCantidad* textPlantones_ = nullptr;
    CajaDecimal* textSemilla_ = nullptr;
};
