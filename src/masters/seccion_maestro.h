#pragma once
// A list of the window "Maestros". Every layout of a list (flat, grouped
// under headings, filtered by a category or group) keeps a row map from grid
// row to table row, so that the selection, Edit, Delete, the double click and
// the text report always reach the record the highlighted row shows; a
// heading, a blank row or a row past the list is no record. The selection
// (Seleccion of the table) holds the grid row clicked.

#include "core/estado.h"
#include "ventanas/filas_lista.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/seccion_tabla.h"

#include <QString>

#include <vector>

class FormGesDestinatarios;
class QPushButton;

// The light colour of a row the selection has left in this window.
inline const QColor kAmarilloMaestros{255, 255, 192};

class SeccionMaestro : public SeccionHub {
public:
    SeccionMaestro(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c, FormGesDestinatarios& hub);

    // The table row that grid row `fila` shows; 0 for none.
    int Registro(int fila) const;
    int RegistroElegido() const { return Registro(ed_.Seleccion); }
    // The grid rows the list uses (a group without records still counts
    // its heading and blank row), and the last one that shows a record.
    int FilasListado() const { return filas_.Num(); }
    int UltimaFila() const;

    // The layout shown: 1 grouped, 2 flat, 3 filtered (lists of one layout: 2).
    int Modo() const { return modo_; }
    // The list drawn in layout `modo`, with its button states.
    void MuestraModo(int modo);

    void ActivaBotones() override;
    void Pulsa(int fila) override;
    void Edita() override;
    void Elimina() override;

    // The list's text report: the shown list's Seccion (and layout) stored
    // and the highlighted record as the report's selection while it is
    // written.
    void Texto();

protected:
    // After a delete the list is drawn again (the grouped lists go back to
    // their grouped layout).
    virtual void TrasEliminar() { Reconstruye(); }
    // New on a table at its last row says so, naming its records as every
    // "+" of the table does.
    void TablaLlena() override;

    FormGesDestinatarios& hub_;
    // A click below the last row selects the last row (categories).
    bool tope_ = false;
    // The list has the grouped and filtered layouts; one without them is
    // always flat.
    bool conModos_ = false;
    // The records named when no more fit (masters/maestros_llenos.h).
    QString queNoCabe_;

private:
    int modo_ = 2;
};

// A list of the window over one master table.
template <class T, class Editor>
class SeccionDeMaestros : public SeccionTabla<T, Editor, SeccionMaestro> {
public:
    using Base = SeccionTabla<T, Editor, SeccionMaestro>;

    SeccionDeMaestros(FormGesDestinatarios& hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla,
                      const SeccionHub::Controles& c, std::vector<ColumnaTabla<T>> columnas,
                      typename Base::Escritor graba, QString textoEliminar)
        : Base(&hub, m, ed, tabla, c, std::move(columnas), std::move(graba), std::move(textoEliminar), hub)
    {
    }
};

// The list shown as a new spreadsheet "<nombre> <date and time>.xlsx" in the
// folder "Exportaciones" of the program folder, then opened: every cell of
// the grid, the headings with their leading blanks and the empty rows
// included; columns A, B, … `anchos` characters wide; the headings of those
// columns centred, and from row 2 down the columns lettered in `centradas`
// centred and in `derecha` right.
void ExportaListaMaestros(SeccionHub& seccion, Modelo& m, const QString& nombre, const std::vector<double>& anchos,
                          const char* centradas, const char* derecha = "");

// The export button of a list, added to its row of commands (tooltip
// "Exportar a excel"), disabled until the list sets its buttons.
QPushButton* BotonExportar(SeccionHub& seccion, const char* nombre);

// The lists, each in its own file.
SeccionMaestro* CreaSeccionCategorias(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m);
SeccionMaestro* CreaSeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m);
