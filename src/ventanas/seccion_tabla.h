#pragma once
// The hub section over one table: the list is a table of columns, each with
// its cell text, and New, Edit, Copy and Delete come from the table, its
// EstadoEdicion, its editor and its writer. A new section is its controls,
// its columns, its editor type and the few rules that differ, overridden
// where they differ (a precondition, a refusal to delete, a list with more
// columns than its table).

#include "core/tabla.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

#include <QString>

#include <initializer_list>
#include <vector>

// One column of a section's list over records T: its header, widths and
// alignment, and the text a record shows in it.
template <class T>
struct ColumnaTabla {
    ColumnaLista columna;
    QString (*texto)(const T&);
};

template <class T, class Editor>
class SeccionTabla : public SeccionHub {
public:
    // Writes the table's file after a deletion (file names included).
    using Escritor = void (*)(Modelo&);

    // `textoEliminar` is the question before a deletion, blanks kept.
    SeccionTabla(QWidget* ventana, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, const Controles& c,
                 std::initializer_list<ColumnaTabla<T>> columnas, Escritor graba, QString textoEliminar)
        : SeccionHub(ventana, m, ed, c), t_(tabla), graba_(graba), textoEliminar_(std::move(textoEliminar))
    {
        for (const ColumnaTabla<T>& col : columnas) {
            columnas_.push_back(col.columna);
            textos_.push_back(col.texto);
        }
    }

    int NumRegistros() const override { return t_.Num(); }
    void Alinea() override { AlineaColumnas(columnas_.data(), NumColumnas()); }
    void Cabecera() override { CabeceraColumnas(columnas_.data(), NumColumnas()); }

    // Every record, one text per column; free-text columns widen after.
    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = t_.Num();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i) {
            const T& r = t_[i];
            for (int c = 0; c < NumColumnas(); ++c)
                g->EstableceTexto(i, c, textos_[size_t(c)](r));
        }
        EnsanchaColumnas(columnas_.data(), NumColumnas());
        g->setUpdatesEnabled(true);
    }

protected:
    int NumColumnas() const { return int(columnas_.size()); }
    const ColumnaLista* Columnas() const { return columnas_.data(); }
    Tabla<T>& Filas() { return t_; }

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
    Tabla<T>& t_;
    Escritor graba_;
    QString textoEliminar_;
    std::vector<ColumnaLista> columnas_;
    std::vector<QString (*)(const T&)> textos_;
};
