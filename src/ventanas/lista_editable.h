#pragma once
// The frame of the small list editors (recipient groups, accounts, groups of
// operations, work operations): a modal window that shows the whole table in
// a grid and changes it in place. Its exit (Salir or Aceptar) refills the
// caller's list and writes the table when it changed. The close box exits
// the same way, or, in an editor that asks for it, cancels: the changes stay
// in memory, unwritten and still marked, and no caller is refilled.

#include <QColor>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;
struct EstadoEdicion;
struct Modelo;

class ListaEditable : public QDialog {
    Q_OBJECT
public:
    // Salir or Aceptar.
    void Sal();
    // Cancel: nothing written, no caller refilled.
    void Cancela();
    void reject() override;

protected:
    // `claro`: the colour of a row no longer picked.
    ListaEditable(Modelo& m, EstadoEdicion& ed, const QColor& claro, QWidget* padre);

    // The close box cancels instead of exiting.
    void CierreCancela() { cierreCancela_ = true; }

    // The name box's keys: entering it offers Nuevo, Enter moves on to
    // `siguiente`, typing shows the hint; typing or a click marks the list
    // changed. True when the key was taken.
    bool FiltraCajaNombre(QLabel* pista, QWidget* siguiente, QEvent* e);

    // Deletes the picked row after the user's OK (`borra` takes it out); the
    // list is then marked changed and refilled. Either way nothing stays
    // picked and the name box is emptied; after a No it takes the focus.
    void BorraElegida(const QString& pregunta, QLineEdit* nombre, const std::function<void()>& borra);

    // The grid's rows: the selection painted, the previous row light again.
    void Resalta(int fila);
    // Paints the grid's current row light (after each command).
    void AclaraActual();

    virtual int NumFilas() const = 0;
    virtual void Cabecera() = 0;
    virtual void Rellena() = 0;
    // Modificar and Eliminar with a row picked, Nuevo without.
    virtual void ActivaBotones();
    // The caller's list, by the caller number.
    virtual void RellenaLlamador() = 0;
    // Writes the table; false when the write failed (the window stays open).
    virtual bool Graba() = 0;
    virtual void VaciaCajas() = 0;

    Modelo& m_;
    EstadoEdicion& ed_;
    Rejilla* grid_ = nullptr;
    QPushButton* nuevo_ = nullptr;
    QPushButton* modificar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    int filaAnterior_ = 1;

private:
    const QColor claro_;
    bool cierreCancela_ = false;
    bool saliendo_ = false;
};
