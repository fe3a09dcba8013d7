#include "ventanas/editor_registro.h"

#include "core/disco.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "ventanas/teclas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace {
// Set by an AperturaSoloVista for the next editor made, which takes it.
bool siguienteSoloVistaEditor = false;
} // namespace

EditorRegistro::AperturaSoloVista::AperturaSoloVista()
{
    siguienteSoloVistaEditor = true;
}

EditorRegistro::AperturaSoloVista::~AperturaSoloVista()
{
    siguienteSoloVistaEditor = false;
}

EditorRegistro::EditorRegistro(Modelo& m, EstadoEdicion& ed, QWidget* padre)
    : QDialog(padre), m_(m), ed_(ed), soloVista_(siguienteSoloVistaEditor)
{
    siguienteSoloVistaEditor = false;
    setModal(!soloVista_);
}

EditorRegistro::~EditorRegistro()
{
    SueltaFilaRetenida();
}

void EditorRegistro::RetieneFila()
{
    Ventanas::AbreFilaEnEdicion({TablaEditada(), fila_.get(), nueva_, nueva_ ? nullptr : FilaComoGuardada()});
}

void EditorRegistro::Inicia()
{
    nueva_ = ed_.Nuevo == -1 || ed_.Copiando == -1;
    copia_ = ed_.Copiando == -1;
    int fila = 0;
    if (nueva_)
        fila = NumFilas();
    else if (ed_.Editando == -1)
        fila = ed_.Seleccion;
    if (fila < 1 || fila > NumFilas())
        fila = 0;
    // A copy needs a source row that is not the new row itself.
    if (copia_ && (ed_.Seleccion < 1 || ed_.Seleccion >= fila))
        copia_ = false;
    *fila_ = fila;
    ed_.Fila = fila;
    ed_.Modificado = 0;
    if (!fila)
        sigue_ = false;
    if (sigue_)
        SigueFila(fila_);
    if (fila && nueva_)
        FilaNuevaAbierta();
    if (fila) {
        if (copia_)
            CopiaSeleccion();
        else if (!nueva_)
            GuardaFila();
        if (!soloVista_)
            RetieneFila();
    }
    SinMarcar([this] { AlAbrir(); });
    Muestra();
}

void EditorRegistro::SoloVista(const QList<QWidget*>& siguen)
{
    soloVista_ = true;
    setModal(false);
    Ventanas::Retira(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (siguen.contains(w))
            continue;
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            // The box of an editable combo goes with its combo. A box that
            // never takes the focus is never left, so a box that writes its
            // value as it is left has nothing to write.
            if (!qobject_cast<QComboBox*>(caja->parentWidget())) {
                caja->setReadOnly(true);
                caja->setFocusPolicy(Qt::NoFocus);
            }
        } else if (auto* texto = qobject_cast<QPlainTextEdit*>(w)) {
            texto->setReadOnly(true);
        } else if (auto* rico = qobject_cast<QTextEdit*>(w)) {
            rico->setReadOnly(true);
        } else if (auto* vista = qobject_cast<QAbstractItemView*>(w)) {
            vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
                   || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w)) {
            w->setEnabled(false);
        }
    }
}

void MuestraSoloVista(QDialog* editor)
{
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The frame's size is known once the window is shown.
    editor->show();
    if (const QScreen* pantalla = editor->screen()) {
        const QRect r = pantalla->availableGeometry();
        const QSize marco = editor->frameGeometry().size();
        editor->move(r.right() + 1 - marco.width(), r.bottom() + 1 - marco.height());
    }
}

void EditorRegistro::SinMarcar(const std::function<void()>& f)
{
    ++rellenando_;
    f();
    --rellenando_;
}

void EditorRegistro::Muestra()
{
    if (!Fila())
        return;
    SinMarcar([this] {
        for (const auto& f : mostrar_)
            f();
    });
}

void EditorRegistro::Modifica()
{
    if (!Rellenando() && Fila() && !Cerrado())
        ed_.Modificado = -1;
}

void EditorRegistro::Acepta()
{
    if (cerrado_)
        return;
    if (soloVista_) {
        Cancela();
        return;
    }
    if (FilaPerdida()) {
        CierraSinFila();
        return;
    }
    const int fila = Fila();
    if (fila && nueva_ && !Modificado()) {
        QuitaFilaNueva();
        Cierra(true);
        return;
    }
    if (fila && Modificado()) {
        if (!Comprueba())
            return;
        // A file that was not written keeps the editor open with what the
        // user typed (the writer has said why), and so does a write the
        // user stopped: Accept may be tried again, and Cancel settles the
        // row as always. What is written is stored: the lists that follow
        // the write show it.
        const int fallos = NumFallosGrabacion();
        detenida_ = false;
        SueltaFilaRetenida();
        Graba();
        if (NumFallosGrabacion() != fallos || detenida_) {
            RetieneFila();
            return;
        }
        ed_.Modificado = 0;
        marcadoAlAbrir_ = false;
        altaGuardada_ = nueva_;
        const Ventanas::AltaDeLlamador alta(altaGuardada_ ? origenMas_ : 0, fila);
        ConRegistroAbierto([this] { AlGrabar(); });
    }
    Cierra(true);
}

void EditorRegistro::Cancela()
{
    if (cerrado_)
        return;
    if (soloVista_) {
        // Nothing changed here, and the row may have been stored by another
        // window since: putting back the opening's copy would undo that. The
        // flags belong to whoever opens the table for editing.
        cerrado_ = true;
        QDialog::reject();
        return;
    }
    if (FilaPerdida()) {
        CierraSinFila();
        return;
    }
    ed_.Modificado = 0;
    marcadoAlAbrir_ = false;
    if (Fila()) {
        if (nueva_)
            QuitaFilaNueva();
        else
            RestauraFila();
    }
    Cierra(false);
}

bool EditorRegistro::PuedeDescartar()
{
    if (!CierreDescarta())
        return true;
    return Dialogo::Mensaje(this, kSalirSinGuardarCambios, Dialogo::kTituloAviso, Dialogo::Icono::Advertencia,
                            Dialogo::Botones::AceptarCancelar)
           == Dialogo::Respuesta::Aceptar;
}

bool EditorRegistro::CierraPreguntando()
{
    if (!PuedeDescartar())
        return false;
    close();
    return !isVisible();
}

void EditorRegistro::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cancel) && !PuedeDescartar()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void EditorRegistro::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (!visible || abiertoDelTodo_ || !isVisible())
        return;
    abiertoDelTodo_ = true;
    if (Abierto() && ed_.Modificado == -1) {
        marcadoAlAbrir_ = true;
        ed_.Modificado = 0;
    }
}

void EditorRegistro::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous() && isVisible() && !PuedeDescartar()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Nothing to store or to put back: the record is no longer in the table,
// and whatever now stands at its former row belongs to someone else.
void EditorRegistro::CierraSinFila()
{
    ed_.Modificado = 0;
    marcadoAlAbrir_ = false;
    Dialogo::Aviso(this, avisoPerdida_);
    Cierra(false);
}

void EditorRegistro::Cierra(bool aceptado)
{
    SueltaFilaRetenida();
    cerrado_ = true;
    ed_.Nuevo = 0;
    ed_.Editando = 0;
    ed_.Copiando = 0;
    {
        const Ventanas::AltaDeLlamador alta(aceptado && altaGuardada_ ? origenMas_ : 0, Fila());
        ConRegistroAbierto([this] { AlCerrar(); });
    }
    if (aceptado)
        QDialog::accept();
    else
        QDialog::reject();
}

void EditorRegistro::SiguienteConEnter(QWidget* desde, QWidget* hacia, Qt::FocusReason motivo)
{
    saltos_.insert(desde, Salto{hacia, motivo});
    desde->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(desde); combo && combo->lineEdit()) {
        saltos_.insert(combo->lineEdit(), Salto{hacia, motivo});
        combo->lineEdit()->installEventFilter(this);
    }
}

void EditorRegistro::CadenaConEnter(std::initializer_list<QWidget*> orden, Qt::FocusReason motivo)
{
    QWidget* anterior = nullptr;
    for (QWidget* w : orden) {
        if (anterior)
            SiguienteConEnter(anterior, w, motivo);
        anterior = w;
    }
}

void EditorRegistro::AceptaConEnter(QWidget* control, std::function<void()> acepta)
{
    aceptaConEnter_.insert(control, std::move(acepta));
    control->installEventFilter(this);
}

void EditorRegistro::MarcaAlTocar(QWidget* caja)
{
    marcables_.insert(caja, true);
    caja->installEventFilter(this);
    // A click in a box of several lines lands on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(caja)) {
        marcables_.insert(area->viewport(), true);
        area->viewport()->installEventFilter(this);
    }
}

void EditorRegistro::MarcaAlPulsar(QWidget* caja)
{
    marcables_.insert(caja, false);
    caja->installEventFilter(this);
}

void EditorRegistro::SeleccionaAlEntrar(QLineEdit* caja)
{
    seleccionables_.insert(caja);
    caja->installEventFilter(this);
}

bool EditorRegistro::eventFilter(QObject* objeto, QEvent* e)
{
    if (const auto marca = marcables_.constFind(objeto); marca != marcables_.cend())
        if (e->type() == QEvent::MouseButtonPress || (*marca && EsTeclaDeEscritura(e)))
            Modifica();

    // Chosen once the box has settled its own focus handling.
    if (e->type() == QEvent::FocusIn && seleccionables_.contains(objeto)) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }

    if (EsIntro(e)) {
        if (const auto acepta = aceptaConEnter_.constFind(objeto); acepta != aceptaConEnter_.cend()) {
            (*acepta)();
            return true;
        }
        if (const auto salto = saltos_.constFind(objeto); salto != saltos_.cend()) {
            const bool variasLineas = qobject_cast<QPlainTextEdit*>(objeto) || qobject_cast<QTextEdit*>(objeto);
            const bool conMayusculas = static_cast<QKeyEvent*>(e)->modifiers() & Qt::ShiftModifier;
            if (!(variasLineas && conMayusculas)) {
                salto->hacia->setFocus(salto->motivo);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, e);
}

namespace {

// The figures of `valor` to `digitos` significant digits, written out: a box
// reads back only digits and points, so "1.2e+07" would become 1.207.
QString CifrasSinExponente(double valor, int digitos)
{
    // A stored NaN or infinity (a damaged or foreign file) shows as 0, as
    // every number the program shows does.
    if (!std::isfinite(valor))
        return QStringLiteral("0");
    const QString corto = QString::number(valor, 'g', digitos);
    if (!corto.contains(QLatin1Char('e')))
        return corto;
    const int exponente = int(std::floor(std::log10(std::fabs(valor))));
    QString largo = QString::number(valor, 'f', qMax(0, digitos - 1 - exponente));
    if (largo.contains(QLatin1Char('.'))) {
        while (largo.endsWith(QLatin1Char('0')))
            largo.chop(1);
        if (largo.endsWith(QLatin1Char('.')))
            largo.chop(1);
    }
    return largo;
}

} // namespace

QString TextoCaja(float valor)
{
    return CifrasSinExponente(double(valor), 7);
}

QString TextoCaja(double valor)
{
    return CifrasSinExponente(valor, 15);
}

QString TextoCaja(qint16 valor)
{
    return QString::number(valor);
}

QString TextoCaja(qint32 valor)
{
    return QString::number(valor);
}

void AvisaTablaLlena(QWidget* ventana, const QString& queNoCabe)
{
    Dialogo::Aviso(ventana, QStringLiteral("No caben más %1: se ha llegado al máximo de %2.")
                                .arg(queNoCabe)
                                .arg(Tabla<int>::MaxFilas));
}
