#pragma once
// "Creación de grupos de operaciones de trabajo en la explotación": the
// groups of operations kept in "General .Ges", added, renamed and deleted in
// place; a name already used is refused on add and on rename. Salir refills
// the list of the caller whose number it was given and writes the settings
// when the groups changed; the close box writes nothing.

#include "ventanas/lista_grupos.h"

class FormGruposOperaciones : public ListaGrupos {
    Q_OBJECT
public:
    explicit FormGruposOperaciones(Modelo& m, QWidget* padre = nullptr);

    // The lists its exit refills, by caller number.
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
