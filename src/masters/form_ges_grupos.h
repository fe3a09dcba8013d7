#pragma once
// "Agregar grupo de destinatario": the recipient groups kept in "General
// .Ges", added, renamed and deleted in place. A group that a recipient
// belongs to is not deleted; a name already used is refused on add and on
// rename. The exit refills the group list of the window that OrigenGrupo
// names and writes the settings when the groups changed.

#include "ventanas/lista_grupos.h"

class FormGesGrupos : public ListaGrupos {
    Q_OBJECT
public:
    explicit FormGesGrupos(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    int NumFilas() const override;
    void Rellena() override;
    void RellenaLlamador() override;

private:
    void Pulsa(int fila);
    void Nuevo();
    void Modifica();
    void Elimina();
};
