#pragma once
// "Agregar operaciones de trabajo": the work operations kept in "General
// .Ges", each with the name of its group, added, renamed and deleted in
// place. Aceptar refills the work-report window's operation list when that
// window called and writes the settings when the list changed; Cancelar and
// the close box keep the changes in memory, unwritten, for the next write.

#include "ventanas/lista_editable.h"

class ComboElegir;

class FormGesOperaciones : public ListaEditable {
    Q_OBJECT
public:
    explicit FormGesOperaciones(Modelo& m, QWidget* padre = nullptr);

    // The lists its exit refills, by caller number.
    static const TablaLlamadores& Llamadores();

protected:
    int NumFilas() const override;
    void Cabecera() override;
    void Rellena() override;
    void RellenaLlamador() override;
    bool Graba() override;
    void VaciaCajas() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void RellenaGrupos();
    // The group the box shows; a prompt is no group.
    QString GrupoElegido() const;
    void Pulsa(int fila);
    void Nuevo();
    void Modifica();
    void Elimina();

    QLineEdit* nombre_;
    ComboElegir* grupo_;
    QLabel* pista_;
    QPushButton* aceptar_;
};
