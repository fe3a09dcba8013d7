#pragma once
// The frame of the small list editors (recipient groups, accounts, groups of
// operations, work operations): a modal window that shows the whole table in
// a grid and changes it in place. Its exit (Salir or Aceptar) refills the
// caller's list and writes the table when it changed. The close box exits
// the same way, or, in an editor that asks for it, cancels: the changes stay
// in memory, unwritten and still marked, and no caller is refilled.

#include "core/estado.h"
#include "core/tabla.h"
#include "ventanas/llamadores.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <utility>

class QPushButton;
class Rejilla;
struct Modelo;

class ListaEditable : public QDialog {
    Q_OBJECT
public:
    // Salir or Aceptar.
    void Sal();
    // Cancel: nothing written, no caller refilled.
    void Cancela();
    void reject() override;

    // The editor was opened by the "+" of caller number `origen`: the
    // caller's list picks the last record added here.
    void AbiertaPorMas(int origen) { origenMas_ = origen; }

protected:
    // `claro`: the colour of a row no longer picked.
    ListaEditable(Modelo& m, EstadoEdicion& ed, const QColor& claro, QWidget* padre);

    // The close box cancels instead of exiting.
    void CierreCancela() { cierreCancela_ = true; }

    // The heading (`Label1`, bold), the hint (`Label3`, wrapped, hidden
    // until the user types) and the exit button (`BotonAgregar`, never the
    // default button).
    QLabel* CreaTitulo(const QString& texto);
    QLabel* CreaPista(const QString& texto);
    QPushButton* CreaSalida(const QString& texto);

    // The end of an editor's opening: the columns aligned, one alignment
    // a column, then the header, the rows and the buttons.
    void AbreLista(std::initializer_list<Qt::Alignment> alineaciones);

    // The header row: the grid's texts forgotten, then each column's title
    // and width in twips.
    struct ColumnaEditable {
        const char* titulo;
        int ancho;
    };
    void CabeceraColumnas(std::initializer_list<ColumnaEditable> columnas);

    // Rows 1 to `filas`, column 0 their number and the other cells from
    // `texto`, made when shown; each free-text column of `anchas` (column,
    // width in twips) widened to its longest text. True when the grid grew.
    bool RellenaNumeradas(int filas, std::function<QString(int fila, int columna)> texto,
                          std::initializer_list<std::pair<int, int>> anchas);

    // A click on grid row `fila`: the selection (lowered to the count, 0
    // without rows), the row highlighted and the buttons set. True when a
    // row is picked.
    bool EligeFila(int fila);

    // "Nombre ya existente", and the focus back in `caja`, when a row other
    // than `propia` (0: none, so a row's own name counts too) is called
    // `nombre`.
    bool NombreUsado(const QString& nombre, int propia, const std::function<QString(int)>& nombreDe, QLineEdit* caja);

    // New on a list of names: the name in `caja`, when not empty nor used,
    // becomes a new row, selected; the grid refilled, the box emptied and
    // the hint hidden. False when the name was refused as used. A full list
    // says so, naming its records `queNoCabe`, and keeps the name typed.
    template <class T>
    bool AgregaNombre(Tabla<T>& tabla, QString T::*nombre, QLineEdit* caja, QLabel* pista,
                      const QString& queNoCabe);
    // The advice of a list at its last row (AvisaTablaLlena).
    void AvisaListaLlena(const QString& queNoCabe);
    // Modify on a list of names: a name already used (the selected row's own
    // included) is refused; else the selected row takes it, the grid is
    // refilled, the box emptied and nothing stays selected. True when the
    // row was renamed.
    template <class T>
    bool RenombraElegida(Tabla<T>& tabla, QString T::*nombre, QLineEdit* caja, QLabel* pista);

    // The name box's keys: entering it offers Nuevo, Enter moves on to
    // `siguiente`, typing shows the hint; typing or a click marks the list
    // changed. True when the key was taken.
    bool FiltraCajaNombre(QLabel* pista, QWidget* siguiente, QEvent* e);

    // Deletes the picked row, called `registro`, after the user's OK (`borra`
    // takes it out); the list is then marked changed and refilled. Either
    // way nothing stays picked and the name box is emptied; after a No it
    // takes the focus.
    void BorraElegida(const QString& pregunta, QLineEdit* nombre, QString registro,
                      const std::function<void()>& borra);

    // The grid's rows: the selection painted, the previous row light again.
    void Resalta(int fila);
    // Paints the grid's current row light (after each command).
    void AclaraActual();

    virtual int NumFilas() const = 0;
    virtual void Cabecera() = 0;
    virtual void Rellena() = 0;
    // Modificar and Eliminar with a row picked, Nuevo without.
    virtual void ActivaBotones();
    // The caller's list, by the caller number; the exit runs it with what
    // was added, renamed and deleted here in force (cambios_).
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
    // What the caller's list must follow: the editor's own commands note it.
    Ventanas::CambiosDeLista cambios_;

private:
    const QColor claro_;
    int origenMas_ = 0;
    bool cierreCancela_ = false;
    bool saliendo_ = false;
};

template <class T>
bool ListaEditable::AgregaNombre(Tabla<T>& tabla, QString T::*nombre, QLineEdit* caja, QLabel* pista,
                                 const QString& queNoCabe)
{
    const QString texto = caja->text();
    if (texto.isEmpty())
        return true;
    if (NombreUsado(texto, 0, [&tabla, nombre](int k) { return tabla[k].*nombre; }, caja))
        return false;
    if (tabla.Crece()) {
        ed_.Nuevo = -1;
        ed_.Seleccion = NumFilas();
        tabla.Ultima().*nombre = texto;
        cambios_.Alta(tabla);
        Rellena();
        ed_.Modificado = -1;
        caja->clear();
        pista->hide();
    } else {
        AvisaListaLlena(queNoCabe);
    }
    return true;
}

template <class T>
bool ListaEditable::RenombraElegida(Tabla<T>& tabla, QString T::*nombre, QLineEdit* caja, QLabel* pista)
{
    pista->hide();
    bool renombrada = false;
    if (NumFilas() > 0) {
        if (NombreUsado(caja->text(), 0, [&tabla, nombre](int k) { return tabla[k].*nombre; }, caja))
            return false;
        if (ed_.Seleccion > 0 && ed_.Seleccion <= NumFilas()) {
            cambios_.Renombra(tabla[ed_.Seleccion].*nombre, caja->text());
            tabla[ed_.Seleccion].*nombre = caja->text();
            Rellena();
            ed_.Modificado = -1;
            caja->clear();
            ed_.Seleccion = 0;
            renombrada = true;
        }
    }
    AclaraActual();
    return renombrada;
}
