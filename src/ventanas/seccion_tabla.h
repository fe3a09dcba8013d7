#pragma once
// The hub section over one table: the list is a table of columns, each with
// its cell text, and New, Edit, Copy and Delete come from the table, its
// EstadoEdicion, its editor and its writer. A new section is its controls,
// its columns, its editor type and the few rules that differ, overridden
// where they differ (a precondition, a refusal to delete, rows in another
// order than the table's or one row per part of a record, a list with more
// columns than its table).

#include "core/tabla.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"
#include "ventanas/seccion_hub.h"

#include <QString>

#include <vector>

// One column of a section's list over records T: its header, widths and
// alignment, and its cell text, given by one of two functions: `texto`, the
// record's own (shown on the record's first row only when it spans several),
// or `textoFila`, which reads the row too (the record's number, a part).
template <class T>
struct ColumnaTabla {
    ColumnaLista columna;
    QString (*texto)(const T&) = nullptr;
    QString (*textoFila)(const T&, const FilaTabla&) = nullptr;
};

template <class T, class Editor>
class SeccionTabla : public SeccionHub {
public:
    // Writes the table's file after a deletion (file names included).
    using Escritor = void (*)(Modelo&);

    // `textoEliminar` is the question before a deletion, blanks kept.
    SeccionTabla(QWidget* ventana, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, const Controles& c,
                 std::vector<ColumnaTabla<T>> columnas, Escritor graba, QString textoEliminar)
        : SeccionHub(ventana, m, ed, c), t_(tabla), graba_(graba), textoEliminar_(std::move(textoEliminar)),
          celdas_(std::move(columnas))
    {
        for (const ColumnaTabla<T>& col : celdas_)
            columnas_.push_back(col.columna);
    }

    int NumRegistros() const override { return t_.Num(); }
    void Alinea() override { AlineaColumnas(columnas_.data(), NumColumnas()); }
    void Cabecera() override { CabeceraColumnas(columnas_.data(), NumColumnas()); }

    // Every row of the list, one text per column, each made only when the
    // grid shows or measures it (a list of 40 000 rows costs the rows on
    // screen); free-text columns widen after.
    void Rellena() override
    {
        filas_ = MapaFilas(FilasLista());
        RellenaTextos(filas_.Num(), [this](int fila, int columna) { return TextoMostrado(fila, columna); },
                      columnas_.data(), NumColumnas());
    }

    // The text of a cell: a function of the row's record and part alone, so
    // that it may be asked for whenever the row is shown.
    virtual QString TextoCelda(const FilaTabla& fila, int columna) const
    {
        if (fila.registro < 1)
            return {};
        const ColumnaTabla<T>& col = celdas_[size_t(columna)];
        const T& r = t_[fila.registro];
        if (col.textoFila)
            return col.textoFila(r, fila);
        return col.texto && fila.parte <= 1 ? col.texto(r) : QString();
    }

protected:
    int NumColumnas() const { return int(columnas_.size()); }

    // The list's rows in grid order, read at each fill: one per record in
    // the table's order unless the section orders or splits them.
    virtual std::vector<FilaTabla> FilasLista() const
    {
        std::vector<FilaTabla> filas(size_t(t_.Num()));
        for (int i = 1; i <= t_.Num(); ++i)
            filas[size_t(i - 1)].registro = i;
        return filas;
    }

    // The row the last fill put in grid row `filaGrid` (none past the list
    // or on an empty row).
    const FilaTabla* FilaDe(int filaGrid) const { return filas_.De(filaGrid); }

    bool CreceTabla() override { return t_.Crece(); }

    void AbreEditor() override
    {
        Editor editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return textoEliminar_; }

    void EliminaRegistro(int fila) override
    {
        t_.Borra(fila);
        graba_(m_);
    }

private:
    // A record the table lost since the fill shows nothing until the list
    // is rebuilt.
    QString TextoMostrado(int filaGrid, int columna) const
    {
        const FilaTabla* f = FilaDe(filaGrid);
        if (!f || f->registro > t_.Num() || columna >= NumColumnas())
            return {};
        return TextoCelda(*f, columna);
    }

    Tabla<T>& t_;
    Escritor graba_;
    QString textoEliminar_;
    std::vector<ColumnaTabla<T>> celdas_;
    std::vector<ColumnaLista> columnas_;
    MapaFilas filas_;
};
