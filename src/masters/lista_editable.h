#pragma once
// The frame of the two list editors of the master data (recipient groups and
// accounts): a modal window that shows the whole table in a grid and changes
// it in place, with no Cancel; its exit (the Salir button or the close box)
// refills the caller's list and writes the table when it changed.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;
struct EstadoEdicion;
struct Modelo;

class ListaEditable : public QDialog {
    Q_OBJECT
public:
    // Salir and the close box.
    void Sal();
    void reject() override { Sal(); }

protected:
    ListaEditable(Modelo& m, EstadoEdicion& ed, QWidget* padre);

    // The grid's rows: the selection painted, the previous row light again.
    void Resalta(int fila);
    // Paints the grid's current row light (after each command).
    void AclaraActual();

    virtual int NumFilas() const = 0;
    virtual void Cabecera() = 0;
    virtual void Rellena() = 0;
    virtual void ActivaBotones() = 0;
    // The caller's list, by the caller number.
    virtual void RellenaLlamador() = 0;
    // Writes the table; false when the write failed (the window stays open).
    virtual bool Graba() = 0;
    virtual void VaciaCajas() = 0;

    Modelo& m_;
    EstadoEdicion& ed_;
    Rejilla* grid_ = nullptr;
    int filaAnterior_ = 1;

private:
    bool saliendo_ = false;
};
