#pragma once
// The hub section over one table: the list is a table of columns, each with
// its cell text, and New, Edit, Copy and Delete come from the table, its
// EstadoEdicion, its editor and its writer. A new section is its controls,
// its columns, its editor type and the few rules that differ, overridden
// where they differ (a precondition, a refusal to delete, rows in another
// order than the table's, grouped under headings or one row per part of a
// record, a list with more columns than its table).
//
// `Base` is the kind of list of the hub the section stands in (a list of
// the master data, of the notebook): what every list of that hub shares,
// with its own constructor arguments after the section's.
//
// A list shows its table as stored (Guardadas): while an editor is open on
// the table, without the new row it holds and with the row it edits as it
// was when it opened, whenever the hub is refreshed or painted meanwhile.

#include "core/disco.h"
#include "core/tabla.h"
#include "platform/ancho_cifras.h"
#include "platform/rejilla.h"
#include "ventanas/editor_registro.h"
#include "ventanas/filas_guardadas.h"
#include "ventanas/filas_lista.h"
#include "ventanas/seccion_hub.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// One column of a section's list over records T: its header, widths and
// alignment, and its cell text, given by one of two functions: `texto`, the
// record's own (shown on the record's first row only when it spans several),
// or `textoFila`, which reads the row too (the record's number, a part).
// A column of amounts in the "###,###.00" form (TextoImporte) gives its
// figure as `cifra` too: an amount is never cut, so after each fill the
// column takes the width its widest figure needs, found from the records'
// figures without writing every row's text.
template <class T>
struct ColumnaTabla {
    ColumnaLista columna;
    QString (*texto)(const T&) = nullptr;
    QString (*textoFila)(const T&, const FilaTabla&) = nullptr;
    double (*cifra)(const T&) = nullptr;
};

// The cell text of a column that shows one text field of the record as it
// is: `TextoCampo<&Maquina::NombreMaquina>`.
template <auto Campo, class T>
QString TextoCampo(const T& r)
{
    return r.*Campo;
}

template <class T, class Editor, class Base = SeccionHub>
class SeccionTabla : public Base {
public:
    // Writes the table's file after a deletion (file names included).
    using Escritor = std::function<void(Modelo&)>;

    // `textoEliminar` is the question before a deletion, blanks kept.
    template <class... DeBase>
    SeccionTabla(QWidget* ventana, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, const SeccionHub::Controles& c,
                 std::vector<ColumnaTabla<T>> columnas, Escritor graba, QString textoEliminar, DeBase&&... deBase)
        : Base(ventana, m, ed, c, std::forward<DeBase>(deBase)...), t_(tabla), graba_(std::move(graba)),
          textoEliminar_(std::move(textoEliminar))
    {
        CambiaColumnas(std::move(columnas));
    }

    int NumRegistros() const override { return Guardadas().Num(); }
    // The list shows its table: while the table's stamp stays, an
    // activation repaints it without a rebuild. A list that shows other
    // tables too (its headings, the areas of the plots) stamps with them.
    quint64 EstadoDatos() const override { return t_.Cambios(); }
    void Alinea() override { this->AlineaColumnas(columnas_.data(), NumColumnas()); }
    void Cabecera() override { this->CabeceraColumnas(columnas_.data(), NumColumnas()); }

    // Every row of the list, one text per column, each made only when the
    // grid shows or measures it (a list of 40 000 rows costs the rows on
    // screen); the headings are written first, and the free-text columns
    // widen after.
    void Rellena() override
    {
        this->filas_ = MapaFilas(FilasLista());
        this->PreparaRelleno(this->filas_.Num());
        EscribeEncabezados();
        this->RellenaTextos(this->filas_.Num(),
                            [this](int fila, int columna) { return TextoMostrado(fila, columna); },
                            columnas_.data(), NumColumnas());
        EnsanchaCifras();
    }

    // The text of a cell: a function of the row's record and part alone, so
    // that it may be asked for whenever the row is shown.
    virtual QString TextoCelda(const FilaTabla& fila, int columna) const
    {
        if (fila.registro < 1)
            return {};
        const ColumnaTabla<T>& col = celdas_[size_t(columna)];
        const T& r = Guardadas()[fila.registro];
        if (col.textoFila)
            return col.textoFila(r, fila);
        return col.texto && fila.parte <= 1 ? col.texto(r) : QString();
    }

protected:
    // The table as the list shows it: as stored, whatever an editor open on
    // it holds. Everything the list shows reads the records through here.
    FilasGuardadas<T> Guardadas() const { return FilasGuardadas<T>(t_); }

    int NumColumnas() const { return int(columnas_.size()); }
    const std::vector<ColumnaLista>& Columnas() const { return columnas_; }

    // A list of several layouts shows another column table from its next
    // header on.
    void CambiaColumnas(std::vector<ColumnaTabla<T>> columnas)
    {
        celdas_ = std::move(columnas);
        columnas_.clear();
        for (const ColumnaTabla<T>& col : celdas_)
            columnas_.push_back(col.columna);
    }

    // The list's rows in grid order, read at each fill: one per record in
    // the table's order unless the section orders, groups or splits them.
    // A row without a record whose `numero` is set is the heading of group
    // `numero`; rows past the last record, and blank rows, show nothing.
    virtual std::vector<FilaTabla> FilasLista() const
    {
        const int n = Guardadas().Num();
        std::vector<FilaTabla> filas(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i)
            filas[size_t(i - 1)].registro = i;
        return filas;
    }

    // The heading of group `grupo` written into grid row `filaGrid`: few
    // rows, so written once a fill rather than on demand.
    virtual void EscribeEncabezado(int /*filaGrid*/, int /*grupo*/) {}

    bool CreceTabla() override
    {
        if (t_.Crece())
            return true;
        this->TablaLlena();
        return false;
    }

    bool AbreNuevo(bool copia) override
    {
        return AbreEditorNuevo<Editor>(
            this->m_, this->ed_, [this] { return CreceTabla(); }, 0, this->ventana_, copia);
    }

    void AbreEditor() override
    {
        Editor editor(this->m_, this->ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return textoEliminar_; }

    // A file that could not be written (the writer has said why) gets the
    // record back at its row, so that the list, memory and the file still
    // agree and the next write of the table never stores a deletion the
    // user was told had failed. The marks that point at rows by position
    // move only once the deletion is stored.
    void EliminaRegistro(int fila) override { EliminaYGraba(fila); }

    // The kit's deletion for a section that does more around it: true once
    // the deletion is stored, false when the record was put back. What else
    // a deletion changes (other files, the places that follow rows) comes
    // only after a true, so that a failed write leaves everything as it was.
    bool EliminaYGraba(int fila)
    {
        T borrado = t_[fila];
        const int fallos = NumFallosGrabacion();
        t_.Borra(fila);
        this->TrasBorrar();
        graba_(this->m_);
        if (NumFallosGrabacion() != fallos) {
            t_.Inserta(fila, std::move(borrado));
            return false;
        }
        MarcasTrasCambioCuaderno(this->m_, &t_, fila, -1);
        return true;
    }

private:
    // A record the table lost since the fill shows nothing until the list
    // is rebuilt.
    QString TextoMostrado(int filaGrid, int columna) const
    {
        const FilaTabla* f = this->FilaDe(filaGrid);
        if (!f || f->registro > Guardadas().Num() || columna >= NumColumnas())
            return {};
        return TextoCelda(*f, columna);
    }

    // Each amount column as wide as its widest figure among the records
    // listed needs, never narrower than its own width.
    void EnsanchaCifras()
    {
        Rejilla& grid = *this->Grid();
        const FilasGuardadas<T> guardadas = Guardadas();
        for (int c = 0; c < NumColumnas(); ++c) {
            const ColumnaTabla<T>& col = celdas_[size_t(c)];
            if (!col.cifra)
                continue;
            ExtremosImporte extremos;
            for (int i = 1; i <= this->filas_.Num(); ++i) {
                const FilaTabla& f = this->filas_.Fila(i);
                if (f.registro >= 1 && f.registro <= guardadas.Num() && f.parte <= 1)
                    extremos.Anota(col.cifra(guardadas[f.registro]));
            }
            grid.AnchoColumna(c, AnchoTextosVisible(grid, col.columna.ancho, extremos.Textos()));
        }
    }

    void EscribeEncabezados()
    {
        for (int i = 1; i <= this->filas_.Num(); ++i) {
            const FilaTabla& f = this->filas_.Fila(i);
            if (f.registro < 1 && f.numero > 0)
                EscribeEncabezado(i, f.numero);
        }
    }

    Tabla<T>& t_;
    Escritor graba_;
    QString textoEliminar_;
    std::vector<ColumnaTabla<T>> celdas_;
    std::vector<ColumnaLista> columnas_;
};
