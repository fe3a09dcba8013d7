#pragma once
// The recipient editor "Proveedores, almacenistas, etc.": the 15 fields of
// one recipient. Its group is picked from the group list (typed text is not
// taken) and reaches the row on Accept; the two prompts of that list stand
// for no group. Every closing refills the recipient list of the window that
// OrigenDestinatario names and sets that number back to 0.

#include "core/ficheros/destinatarios_productos.h"
#include "ventanas/editor_registro.h"

class ComboElegir;
class QLabel;

class FormGesDestinatarios1 : public EditorTabla<Destinatario> {
public:
    explicit FormGesDestinatarios1(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number. Caller 17 names the
    // analysis editor's laboratory list and the holding editor's
    // representative list; the two are never open together.
    static const TablaLlamadores& Llamadores();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    // The group the list shows, "" for its prompts.
    QString GrupoElegido() const;
    void MasGrupo();

    QLabel* label16_;
    ComboElegir* comboGrupos_;
};
