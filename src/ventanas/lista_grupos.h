#pragma once
// The list editors of groups' names kept in "General .Ges" (recipient groups,
// groups of operations): the name box with its hint above the grid and Salir
// below it. The box's keys are the list's (see FiltraCajaNombre), Enter in
// it leads to Salir, and the exit writes the settings.

#include "ventanas/lista_editable.h"

class QHBoxLayout;

class ListaGrupos : public ListaEditable {
    Q_OBJECT
protected:
    using ListaEditable::ListaEditable;

    // The name box, with the control's object name.
    void CreaCajaNombre(const char* nombre);
    // The window's column: `titulo`, "Introducir primero el nombre asignado
    // al grupo:", the box, the hint, the grid and `botones`; the window
    // opens with the focus on the box.
    void DisponeGrupos(QLabel* titulo, QHBoxLayout* botones);

    // The number and "Nombre grupo".
    void Cabecera() override;
    bool Graba() override;
    void VaciaCajas() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

    // The width in twips of the names' column.
    static constexpr int kAnchoNombre = 4260;

    QLineEdit* nombre_ = nullptr;
    QLabel* pista_ = nullptr;
    QPushButton* salir_ = nullptr;
};
