#pragma once
// One list of a hub: its grid, its picture, its section button and its
// command buttons (New, Edit, Copy, Delete, Print, Text), with the behaviour
// every list shares: header and fill, selection colours, enabled buttons and
// the New / Edit / Copy / Delete commands around the table's editor. A hub
// shows one section at a time and rebuilds it when it is activated.

#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;
struct EstadoEdicion;
struct Modelo;

// The light colour of a row that was selected and has been left.
inline const QColor kVerdeClaro{192, 255, 192};
// The cell found by a filter.
inline const QColor kAmarilloClaro{255, 255, 192};

// One column of a section's list: header text (blanks kept), width, the
// width above which its longest text widens it (0 = never) and alignment
// (none: the column keeps the grid's own).
struct ColumnaLista {
    const char* cabecera;
    int ancho;    // twips
    int umbral;   // twips
    Qt::Alignment alineacion;
};

class SeccionHub : public QObject {
    Q_OBJECT
public:
    // Names and texts of a section's controls; a null name means the section
    // has no such button.
    struct Controles {
        int seccion = 0;               // the Seccion number the section stands for
        const char* boton = nullptr;   // the section button and its caption
        QString textoBoton;
        const char* grid = nullptr;
        const char* imagen = nullptr;
        QString titulo;                // Label1 while the section shows
        QString informacion;           // LabelInformacion
        const char* nuevo = nullptr;
        const char* edita = nullptr;
        const char* copia = nullptr;
        const char* elimina = nullptr;
        const char* imprime = nullptr;
        const char* texto = nullptr;
        QString ayudaNuevo, ayudaEdita, ayudaCopia, ayudaElimina, ayudaImprime;
    };

    SeccionHub(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c);

    const Controles& Datos() const { return c_; }
    // The edit state of the section's table (selection, print mark).
    EstadoEdicion& Edicion() const { return ed_; }
    Rejilla* Grid() const { return grid_; }
    QLabel* Imagen() const { return imagen_; }
    QPushButton* BotonSeccion() const { return botonSeccion_; }
    // The row of command buttons under the grid.
    QWidget* Barra() const { return barra_; }
    QPushButton* BotonNuevo() const { return nuevo_; }
    QPushButton* BotonEdita() const { return edita_; }
    QPushButton* BotonCopia() const { return copia_; }
    QPushButton* BotonElimina() const { return elimina_; }
    QPushButton* BotonImprime() const { return imprime_; }
    QPushButton* BotonTexto() const { return texto_; }

    // Shows or hides the section's grid, picture and buttons; a section with
    // tools of its own shows and hides them too.
    virtual void Muestra(bool visible);

    // Header, fill and button states, in that order.
    virtual void Reconstruye();
    // How many times the list was rebuilt (header and fill).
    int Reconstrucciones() const { return reconstrucciones_; }
    // The activation of the hub that shows this list: the list is rebuilt in
    // the layout it shows and the row selected before is painted again. The
    // stored Seccion is neither read nor changed, so that another window
    // that set it meanwhile never changes what this list shows. Every hub
    // refreshes its shown list through here. A list whose data stamp
    // (EstadoDatos) has not moved since its fill is not rebuilt: the colours
    // painted on it since are taken back and the selection painted again,
    // which is what a rebuild would show.
    virtual void Refresca();
    // A stamp of the data the list shows (a table's Cambios()); 0, the
    // default, means unknown, and every refresh rebuilds.
    virtual quint64 EstadoDatos() const { return 0; }
    // A stamp of the tables the list shows, which every stored change of
    // them moves: by default the data stamp. A list rebuilt at every
    // activation (a data stamp of 0) names its tables here; with 0 it
    // follows no stored change but at its activation.
    virtual quint64 EstadoTablas() const { return EstadoDatos(); }
    // Whether the list's tables moved since it was filled.
    bool TablasCambiadas() const
    {
        const quint64 estado = EstadoTablas();
        return estado != 0 && estado != estadoTablas_;
    }
    virtual int NumRegistros() const = 0;
    // Column alignments, set when the section is switched to.
    virtual void Alinea() {}
    virtual void Cabecera() = 0;
    virtual void Rellena() = 0;
    virtual void ActivaBotones();
    // What the section needs before it can show (a holding, a campaign);
    // false after saying what is missing.
    virtual bool Precondicion() { return true; }

    // The grid's click: selects the record of that row and paints it.
    virtual void Pulsa(int fila);
    // The grid's double click: Edit.
    virtual void DobleClic(int) { Edita(); }
    virtual void Nuevo();
    virtual void Edita();
    virtual void Copia();
    virtual void Elimina();

    // Zeroes the selection (section switching does it for every section).
    virtual void QuitaSeleccion();
    int FilaAnterior() const { return filaAnterior_; }
    void EstableceFilaAnterior(int fila) { filaAnterior_ = fila; }
    // The colour a row takes back when it is left (light green unless the
    // hub's lists have a background of their own).
    void EstableceColorAnterior(const QColor& color) { colorAnterior_ = color; }

    // The hub's refresh after a modal editor closed (its activation).
    std::function<void()> AlCerrarEditor;
    // Print and Text act only once they are given; until then their buttons
    // stay disabled.
    std::function<void()> AlImprimir, AlTexto;
    // The text report of a section that opens even with no records.
    bool TextoSinRegistros = false;

protected:
    // The list's columns from a table: alignments, header with widths, and
    // the widening of free-text columns after a fill. A list with columns
    // past its table (one per member) gives the grid's whole count as
    // `columnasGrid` and heads those columns itself.
    void AlineaColumnas(const ColumnaLista* columnas, int n);
    void CabeceraColumnas(const ColumnaLista* columnas, int n, int columnasGrid = 0);
    void EnsanchaColumnas(const ColumnaLista* columnas, int n);

    // Grows the grid to the records + 1 rows when it has fewer, moving to
    // the last row as the list grows; then the fill writes rows 1 … n.
    void PreparaRelleno(int registros);
    // The fill of every list: `filas` data rows (grown as PreparaRelleno
    // does) whose cells `texto` makes only when the grid paints or measures
    // them, so that a list of 32 767 rows costs the rows on screen; the
    // free-text columns then widen to their longest texts, read once. The
    // texts must be a function of the data alone (a record gone since the
    // fill shows nothing), as they are asked for whenever a row is shown.
    void RellenaTextos(int filas, Rejilla::TextoCelda texto, const ColumnaLista* columnas, int n);
    // Paints the previous row in the light colour, the selected one
    // highlighted.
    void Resalta(int fila);
    void PintaAnterior();
    // The selected grid row painted again after a rebuild cleared the
    // colours (nothing when no row is highlighted).
    virtual void RepintaSeleccion();

    // The table's side: grow by one row (false after a refusal message),
    // open the editor modally on a new row (AbreEditorNuevo, a copy of the
    // selected one with `copia`; false when the table took none, as for a
    // list that is no table section) or on the selected row, and the
    // delete's text, checks and removal (which writes the table's file).
    virtual bool CreceTabla() = 0;
    virtual bool AbreNuevo(bool /*copia*/) { return false; }
    virtual void AbreEditor() = 0;
    virtual QString TextoEliminar() const = 0;
    virtual bool PuedeEliminar(int) { return true; }
    // The questions after the confirmation, about what else the deletion
    // takes with it; false (a Cancel) leaves everything as it was, the
    // selection included.
    virtual bool ConfirmaDependientes(int) { return true; }
    virtual void EliminaRegistro(int fila) = 0;
    // What a kind of list adds to those steps: the word when the table is
    // full and takes no new row (nothing by default), and what a deletion
    // leaves before the table's file is written.
    virtual void TablaLlena() {}
    virtual void TrasBorrar() {}
    // What a stored deletion changes elsewhere (other files that name the
    // record): when a write among `pasos` fails (the writer has said which),
    // the user is told `aviso` too, that the record is gone but what depended
    // on it may still name it.
    void GrabaDependientes(const QString& aviso, const std::function<void()>& pasos);

    // The row the last fill put in grid row `filaGrid` (none past the list,
    // on a heading or on a blank row), for a list that keeps a row map.
    const FilaTabla* FilaDe(int filaGrid) const { return filas_.De(filaGrid); }

    QWidget* ventana_;
    Modelo& m_;
    EstadoEdicion& ed_;
    // Which record each grid row shows, as the last fill laid them out.
    MapaFilas filas_;

private:
    QPushButton* BotonComando(const char* nombre, const QString& ayuda, PapelBoton papel);
    // New and Copy: the editor on a new row, then the hub's refresh.
    void AbreNueva(bool copia);

    Controles c_;
    Rejilla* grid_ = nullptr;
    QLabel* imagen_ = nullptr;
    QPushButton* botonSeccion_ = nullptr;
    QWidget* barra_ = nullptr;
    QPushButton* nuevo_ = nullptr;
    QPushButton* edita_ = nullptr;
    QPushButton* copia_ = nullptr;
    QPushButton* elimina_ = nullptr;
    QPushButton* imprime_ = nullptr;
    QPushButton* texto_ = nullptr;
    int filaAnterior_ = 1;
    QColor colorAnterior_ = kVerdeClaro;
    int reconstrucciones_ = 0;
    quint64 estadoRelleno_ = 0;
    quint64 estadoTablas_ = 0;
};
