#pragma once
// "Estados fenológicos": the editor of one phenological stage, its name,
// the crop it belongs to (picked from the crop master, never typed) and its
// notes. Accept and Cancel alike refill the stage list of the window that
// OrigenFenologia names; the close box is Cancel.

#include "core/ficheros/catalogo_agronomico.h"
#include "ventanas/editor_registro.h"

class ComboElegir;
class QLabel;

class FormGesFenologia : public EditorTabla<Fenologia> {
public:
    explicit FormGesFenologia(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    void AlAbrir() override;
    void Graba() override;
    void AlCerrar() override;

private:
    void LlenaCultivos();

    QLabel* label5_;
    ComboElegir* cultivo_;
};
