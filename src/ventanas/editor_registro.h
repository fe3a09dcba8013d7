#pragma once
// The one pattern of every record editor. The caller sets the table's
// EstadoEdicion (Nuevo after growing the table by one row, Copiando and Nuevo
// for a copy of the selected row, Editando for the selected row) and shows the
// editor modally. The controls write into the row as the user types; the row
// reaches its file only on accept. Cancel — and Escape and the close box, which
// are Cancel — puts back the row as it was when the editor opened, or drops the
// new row, and writes nothing; Escape and the close box first ask
// (kSalirSinGuardarCambios) when the user changed something in the editor
// since it opened, which a slip of a key would otherwise throw away. A new row
// accepted without changes is dropped. Until Accept stores it, the row is not
// what the table's lists show (FilasGuardadas).

#include <QDialog>

#include "core/estado.h"
#include "core/ficheros/operaciones_historial.h"
#include "core/tabla.h"
#include "platform/cajas.h"
#include "ventanas/filas_guardadas.h"
#include "ventanas/llamadores.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

struct Modelo;

// What Escape or the close box of an editor with typed changes asks before
// throwing them away (OK leaves without them, Cancel stays in the editor).
inline const QString kSalirSinGuardarCambios =
    QStringLiteral("Ha realizado cambios que no se han guardado y se perderán. ¿Salir sin guardar los cambios?");

// How a numeric box shows a stored value: plain digits, without the leading
// blank of listings, with a point as decimal separator (the separator the box
// keeps when it is left); a Single shows its 7 significant digits, written
// out however large or small (never "1.2e+07").
QString TextoCaja(float valor);
QString TextoCaja(double valor);
QString TextoCaja(qint16 valor);
QString TextoCaja(qint32 valor);

class EditorRegistro : public QDialog {
    Q_OBJECT
public:
    ~EditorRegistro() override;

    // The row the editor works on (0 when it was opened without one).
    int Fila() const { return *fila_; }
    bool EsNueva() const { return nueva_; }
    bool EsCopia() const { return copia_; }
    // The row is changed, to be written on Accept: by the editor's opening
    // (a copy, a new holding's defaults, a paid invoice) or since.
    bool Modificado() const { return ed_.Modificado == -1 || marcadoAlAbrir_; }
    // The user changed something in the editor since it was shown (typed,
    // picked, ticked, a "+" stored a record for it): what Escape and the
    // close box ask about. What the opening marked is not counted.
    bool CambiadoAlEditar() const { return ed_.Modificado == -1; }
    // Closed as its Cancel because the user left the window it depends on:
    // asked first as the close box is. False when it stays open (the user
    // kept the changes, or the editor does not close now).
    bool CierraPreguntando();

    // Marks the row as changed by the user; showing values does not count.
    void Modifica();

    // Accept: drops an unchanged new row; otherwise, when the row changed,
    // checks it (a refusal keeps the editor open), writes it and runs the
    // caller's refill; then clears the flags and closes.
    void Acepta();
    // Cancel: the row goes back to what it was, or the new row is dropped;
    // nothing is written.
    void Cancela();
    void reject() override { Cancela(); }

    // A view-only opening, once the row is shown: the editor becomes
    // modeless, every box read-only and every other control disabled but
    // those in `siguen` (the button that closes it); Accept closes as
    // Cancel does. Nothing writes into the row or marks it from here on,
    // and closing leaves the row, the table's flags and its file as they
    // are, whatever other windows stored meanwhile. It is nobody's caller:
    // an editor opened elsewhere refills the list of an editing window.
    void SoloVista(const QList<QWidget*>& siguen = {});
    // True from the editor's first step when it is made by AbreSoloVista,
    // so that no opening step (AlAbrir, showing the row) writes anything
    // outside the editor: a step that would store a setting, a rule or a
    // program-wide choice asks this first.
    bool EsSoloVista() const { return soloVista_; }

    // The editor was opened on a new row by the "+" of caller number
    // `origen` (AbreEditorNuevo says so): once that row is stored, the
    // caller's refill picks it where its table of callers says so.
    void AbiertoPorMas(int origen) { origenMas_ = origen; }

    // While one lives, the next record editor made is view-only from its
    // first step (AbreSoloVista makes one around the editor it makes).
    class AperturaSoloVista {
    public:
        AperturaSoloVista();
        ~AperturaSoloVista();
        AperturaSoloVista(const AperturaSoloVista&) = delete;
        AperturaSoloVista& operator=(const AperturaSoloVista&) = delete;
    };

protected:
    EditorRegistro(Modelo& m, EstadoEdicion& ed, QWidget* padre);

    // Called by the derived editor at the end of its constructor, once its
    // controls exist and are bound: settles the row, takes the snapshot or
    // makes the copy, runs AlAbrir and shows the row.
    void Inicia();

    // Runs `f` with showing-values mode on: bound controls that change do
    // not write into the row nor mark it.
    void SinMarcar(const std::function<void()>& f);
    bool Rellenando() const { return rellenando_ > 0; }
    // Accept or Cancel has run: the row is settled (restored, dropped or
    // written), and a box that reports its value only as the closing window
    // takes its focus away must not write into it again. A view-only
    // opening is settled from the start: every guard of a write holds.
    bool Cerrado() const { return cerrado_ || soloVista_; }
    // A row is shown and still takes what the controls write.
    bool Abierto() const { return Fila() && !Cerrado(); }

    // The row is gone (a command of the editor emptied the whole table): from
    // here on the bound controls write nothing, nothing is marked, and Accept
    // and Cancel only close with the flags cleared.
    void SueltaFila()
    {
        SueltaFilaRetenida();
        *fila_ = 0;
        sigue_ = false;
        ed_.Fila = 0;
        ed_.Modificado = 0;
        marcadoAlAbrir_ = false;
    }

    // For an editor left open beside windows that remove rows of its table
    // (called before Inicia): its row follows its record as rows before it
    // go, so that Accept and Cancel act on the record it opened on. When
    // the record itself goes, Accept and Cancel show `aviso`, write
    // nothing and close.
    void SigueSuFila(const QString& aviso)
    {
        sigue_ = true;
        avisoPerdida_ = aviso;
    }
    // The record the editor opened on was removed under it.
    bool FilaPerdida() const { return sigue_ && !Fila(); }
    // The editor's record now stands at row `fila` (the editor moved it).
    void CambiaFila(int fila)
    {
        *fila_ = fila;
        ed_.Fila = fila;
    }

    // Shows every bound control from the row.
    void Muestra();
    // Adds what Muestra runs for one control.
    void AlMostrar(std::function<void()> f) { mostrar_.push_back(std::move(f)); }

    // The keyboard of the editor, handled by its event filter. Enter in
    // `desde` moves the focus to `hacia`, which gets `motivo` as the reason
    // (a line edit entered for a Tab reason comes with its text chosen). An
    // editable combo box walks from its line edit too, which may get the keys
    // itself. In a box of several lines Shift+Enter still breaks the line.
    void SiguienteConEnter(QWidget* desde, QWidget* hacia, Qt::FocusReason motivo = Qt::OtherFocusReason);
    // Enter in each control of `orden` moves to the next; the last one is
    // only reached.
    void CadenaConEnter(std::initializer_list<QWidget*> orden, Qt::FocusReason motivo = Qt::OtherFocusReason);
    // Enter on `control` (the accept button) runs `acepta` instead of moving.
    void AceptaConEnter(QWidget* control, std::function<void()> acepta);
    // A click or a typed key in the box marks the row changed as it happens,
    // before the box has handled it.
    void MarcaAlTocar(QWidget* caja);
    // Only a click marks: the box marks the keys it accepts by itself.
    void MarcaAlPulsar(QWidget* caja);
    // The box is entered with its whole text chosen, so that typing
    // replaces it.
    void SeleccionaAlEntrar(QLineEdit* caja);
    bool eventFilter(QObject* objeto, QEvent* e) override;

    // Escape and the user's close box: when they would throw typed changes
    // away (CierreDescarta) the user is asked first, and the editor stays
    // open with them unless the answer is to leave. Then they close as the
    // editor's reject does. A close the program makes is not asked about.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Whether closing by Escape or the close box would throw typed changes
    // away: the row is open and the user changed it since the editor was
    // shown. An editor whose close stores the entry instead (something of it
    // is stored already), or that does not close then, says no.
    virtual bool CierreDescarta() const { return Abierto() && CambiadoAlEditar(); }
    // The first showing ends the opening: what the editor, its opening
    // steps and its caller marked until then is the opening's, still
    // written on Accept; the table's flag is cleared, so that whatever
    // marks it from then on (the editor's controls, a window it opens) is
    // the user's change.
    void setVisible(bool visible) override;

    // The table's side of the pattern, given by EditorTabla.
    virtual int NumFilas() const = 0;
    // The table, and the edited row as stored (its snapshot), for the lists
    // that show the table as stored while the editor is open.
    virtual const void* TablaEditada() const = 0;
    virtual const void* FilaComoGuardada() const = 0;
    virtual void GuardaFila() = 0;
    virtual void RestauraFila() = 0;
    virtual void QuitaFilaNueva() = 0;
    virtual void CopiaSeleccion() = 0;
    // The table follows the editor's row from now on.
    virtual void SigueFila(const std::shared_ptr<int>& fila) = 0;
    // Runs the closing steps `pasos`, where the callers' lists are refilled,
    // with the record as it was at the opening known to the refill, so that
    // a list showing its old name shows its new one.
    virtual void ConRegistroAbierto(const std::function<void()>& pasos) { pasos(); }
    // The editor opened on a new row the table took for it.
    virtual void FilaNuevaAbierta() {}

    // The editor's own steps.
    // After the row is settled and before it is shown (combos filled, boxes
    // checked by default in a new row and the like).
    virtual void AlAbrir() {}
    // Before writing a changed row; false keeps the editor open (the
    // editor has said why).
    virtual bool Comprueba() { return true; }
    // Writes the row's file(s).
    virtual void Graba() = 0;
    // Said by Graba when the user stopped a long write before anything was
    // stored: the editor stays open with what was typed, as after a failed
    // write, and nothing more is said.
    void GrabacionDetenida() { detenida_ = true; }
    // After a changed row was written: refill the caller's list.
    virtual void AlGrabar() {}
    // When the editor closes either way, after the flags were cleared.
    virtual void AlCerrar() {}

    Modelo& m_;
    EstadoEdicion& ed_;

private:
    void Cierra(bool aceptado);
    // The row is held by the editor, not stored, from the opening until it
    // is stored or the editor closes: the table's lists leave it out, or
    // show its snapshot (FilasGuardadas).
    void RetieneFila();
    void SueltaFilaRetenida() { Ventanas::CierraFilaEnEdicion(fila_.get()); }
    // True when nothing typed would go, or the user agrees to lose it.
    bool PuedeDescartar();
    // Accept or Cancel of an editor whose record is gone.
    void CierraSinFila();

    // Shared with the table while it follows the row (SigueSuFila).
    std::shared_ptr<int> fila_ = std::make_shared<int>(0);
    bool sigue_ = false;
    QString avisoPerdida_;
    bool nueva_ = false;
    bool copia_ = false;
    // The caller whose "+" opened the editor (0: none), and whether the new
    // row has been stored.
    int origenMas_ = 0;
    bool altaGuardada_ = false;
    bool cerrado_ = false;
    bool detenida_ = false;
    bool soloVista_ = false;
    // The opening has ended (the editor was shown), and whether it had
    // marked the row changed.
    bool abiertoDelTodo_ = false;
    bool marcadoAlAbrir_ = false;
    int rellenando_ = 0;
    std::vector<std::function<void()>> mostrar_;

    struct Salto {
        QWidget* hacia;
        Qt::FocusReason motivo;
    };
    QHash<QObject*, Salto> saltos_;
    QHash<QObject*, std::function<void()>> aceptaConEnter_;
    // The boxes a touch marks: true when a typed key counts too.
    QHash<QObject*, bool> marcables_;
    QSet<QObject*> seleccionables_;
};

// The pattern over one table: the snapshot is the whole record, sub-rows
// included, so Cancel restores enclosures, members and lines as well.
template <class T>
class EditorTabla : public EditorRegistro {
protected:
    EditorTabla(Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, QWidget* padre)
        : EditorRegistro(m, ed, padre), t_(tabla)
    {
    }
    // Whatever the editor did to its row, the lists of the table refresh;
    // a view-only opening did nothing to it.
    ~EditorTabla() override
    {
        if (!EsSoloVista())
            t_.AnotaCambio();
    }

    // The edited record; looked up each time, as the table may grow.
    T& Registro() { return t_[Fila()]; }
    const T& Guardado() const { return guardado_; }

    int NumFilas() const override { return t_.Num(); }
    const void* TablaEditada() const override { return &t_; }
    const void* FilaComoGuardada() const override { return &guardado_; }
    void GuardaFila() override { guardado_ = t_[Fila()]; }
    void RestauraFila() override { t_[Fila()] = guardado_; }
    // What points at rows by position (the cost sheet's marks of the
    // notebook rows) makes room for the new row and closes it again.
    void FilaNuevaAbierta() override { MarcasTrasCambioCuaderno(m_, &t_, t_.Num(), 1); }
    void QuitaFilaNueva() override
    {
        const int fila = t_.Num();
        t_.Borra(fila);
        MarcasTrasCambioCuaderno(m_, &t_, fila, -1);
    }
    void CopiaSeleccion() override { t_[Fila()] = t_[ed_.Seleccion]; }
    void SigueFila(const std::shared_ptr<int>& fila) override { t_.Sigue(fila); }
    // An existing record's snapshot is what it was when the editor opened.
    void ConRegistroAbierto(const std::function<void()>& pasos) override
    {
        if (!Fila() || EsNueva() || Fila() > t_.Num()) {
            pasos();
            return;
        }
        const Ventanas::RegistroAbierto<T> abierto(t_, Fila(), guardado_);
        pasos();
    }

    // A text box writes its column at every change and marks the row.
    template <TextoDeColumna S>
    void LigaTexto(QLineEdit* caja, S T::*campo)
    {
        connect(caja, &QLineEdit::textChanged, this, [this, campo](const QString& texto) {
            if (Rellenando() || !Abierto())
                return;
            Registro().*campo = texto;
            Modifica();
        });
        AlMostrar([this, caja, campo] { caja->setText(Registro().*campo); });
    }
    template <TextoDeColumna S>
    void LigaTexto(QPlainTextEdit* caja, S T::*campo)
    {
        connect(caja, &QPlainTextEdit::textChanged, this, [this, caja, campo] {
            if (Rellenando() || !Abierto())
                return;
            Registro().*campo = caja->toPlainText();
            Modifica();
        });
        AlMostrar([this, caja, campo] { caja->setPlainText(Registro().*campo); });
    }
    // A numeric box marks the row as it is typed in and writes its column
    // when it is left.
    template <class N>
    void LigaNumero(CajaDecimal* caja, N T::*campo)
    {
        connect(caja, &CajaDecimal::Modificada, this, [this] {
            if (!Rellenando())
                Modifica();
        });
        connect(caja, &CajaDecimal::Dejada, this, [this, campo](double valor) {
            if (Rellenando() || !Abierto())
                return;
            Registro().*campo = N(valor);
        });
        AlMostrar([this, caja, campo] { caja->EstableceTexto(TextoCaja(Registro().*campo)); });
    }
    // A value a control chose: written into the open row, which is marked
    // changed.
    template <class V, class X>
    void Apunta(V T::*campo, const X& valor)
    {
        if (!Abierto())
            return;
        Registro().*campo = valor;
        Modifica();
    }
    // A pick in the list writes the picked text into its column and marks
    // the row. `senal` is the pick: QComboBox::activated for a box that
    // takes typed text too, ComboElegir::Elegido for a pick-only one.
    template <class Lista, class Senal, TextoDeColumna S>
    void LigaEleccion(Lista* lista, Senal senal, S T::*campo)
    {
        connect(lista, senal, this, [this, lista, campo](int i) { Apunta(campo, lista->itemText(i)); });
    }
    // A click on the option writes its value into the column and marks the
    // row.
    template <class V>
    void LigaOpcion(QAbstractButton* opcion, V T::*campo, V valor)
    {
        connect(opcion, &QAbstractButton::clicked, this, [this, campo, valor] { Apunta(campo, valor); });
    }
    // A check box stores -1 when checked and 0 when not, and marks the row.
    void LigaMarca(QCheckBox* caja, qint16 T::*campo)
    {
        connect(caja, &QCheckBox::toggled, this, [this, campo](bool marcada) {
            if (Rellenando() || !Abierto())
                return;
            Registro().*campo = marcada ? -1 : 0;
            Modifica();
        });
        AlMostrar([this, caja, campo] { caja->setChecked(Registro().*campo != 0); });
    }

private:
    Tabla<T>& t_;
    T guardado_{};
};

// The advice when New finds a table at its last row: `queNoCabe` names its
// records and, for a campaign's, where ("plantaciones en esta campaña").
void AvisaTablaLlena(QWidget* ventana, const QString& queNoCabe);

// Shows a view-only editor modeless and on top at the lower right corner of
// its screen; it is deleted when closed.
// The one opening of a record editor on a new row: a hub's New and Copy and
// every "+" of another window. The table's state says new (a copy of the
// selected row with `copia`), not editing; `crece` grows the table by the
// row (giving it its first values, if any) or refuses, having said why where
// the program does, and the state is then left clear. The caller number
// `origen` names the list the editor refills when it closes; 0 (a hub's own
// commands) keeps the number of the last caller. Editor E is made as
// E(m, padre) and shown modally. False when the table took no row.
template <class E, class Crece>
bool AbreEditorNuevo(Modelo& m, EstadoEdicion& ed, Crece&& crece, int origen, QWidget* padre, bool copia = false)
{
    ed.Nuevo = -1;
    ed.Copiando = copia ? -1 : 0;
    ed.Editando = 0;
    if (!crece()) {
        ed.Nuevo = 0;
        ed.Copiando = 0;
        return false;
    }
    if (origen != 0)
        ed.Origen = origen;
    E editor(m, padre);
    if constexpr (std::is_base_of_v<EditorRegistro, E>)
        editor.AbiertoPorMas(origen);
    editor.exec();
    return true;
}

void MuestraSoloVista(QDialog* editor);

// Opens editor E (made as E(m, padre)) view-only on row `fila` of a table of
// `filas` rows whose editor state is `ed`: shown modeless, on top, at the
// lower right corner of the screen, deleted when closed. The editor knows it
// is view-only from its first step, so its opening writes nothing. The state
// is set as an opening for editing wants it and put back as it was once the
// editor has shown the row, so that the table's own windows find it
// unchanged. `siguen` names the buttons that stay usable (the one that closes
// it). A row the table does not have opens nothing.
template <class E>
E* AbreSoloVista(Modelo& m, EstadoEdicion& ed, int fila, int filas, QWidget* padre,
                 std::initializer_list<const char*> siguen = {})
{
    if (fila < 1 || fila > filas)
        return nullptr;
    const EstadoEdicion antes = ed;
    ed.Nuevo = 0;
    ed.Copiando = 0;
    ed.Editando = -1;
    ed.Seleccion = fila;
    E* e = nullptr;
    {
        EditorRegistro::AperturaSoloVista soloVista;
        e = new E(m, padre);
    }
    ed = antes;
    QList<QWidget*> quedan;
    for (const char* nombre : siguen)
        if (auto* w = e->template findChild<QWidget*>(QString::fromUtf8(nombre)))
            quedan << w;
    e->SoloVista(quedan);
    MuestraSoloVista(e);
    return e;
}
