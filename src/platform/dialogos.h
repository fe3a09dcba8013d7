#pragma once
// Every message box, confirmation, input box and file dialog of the program
// goes through these functions, so that tests can answer them from a script.
// A message box shows its text as plain text: names and paths typed by the
// user are never read as markup.

#include <QColor>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace Dialogo {

enum class Tipo { Aviso, Mensaje, Confirmacion, Entrada, AbrirFichero, GuardarFichero, Color, Imprimir };
enum class Icono { Ninguno, Informacion, Advertencia, Critico, Pregunta };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

inline const QString kTituloAviso = QStringLiteral("¡Aviso de Labrantis!");
inline const QString kTituloPrograma = QStringLiteral("Labrantis");

// The text as a message box shows it: long paths and words get invisible
// break points (after each "/" and every 40 characters), so the box wraps
// them instead of growing off the screen or cutting them.
QString TextoPartible(const QString& texto);

// A plain notice, advice or refusal: OK only, no icon, the program's title.
void Aviso(QWidget* padre, const QString& texto);

// A message box with the given title, icon and buttons.
Respuesta Mensaje(QWidget* padre, const QString& texto, const QString& titulo,
                  Icono icono = Icono::Ninguno, Botones botones = Botones::Aceptar);

// A message that names a list of things, which may be longer than the
// screen (the files found damaged): `texto` above, the list in a box of its
// own, which scrolls where it would take more than half the screen's
// height, and `pie` below; OK only, which Return gives. Scripts see it as a
// message whose text is the three joined as they come.
void MensajeConLista(QWidget* padre, const QString& texto, const QString& lista, const QString& pie,
                     const QString& titulo, Icono icono = Icono::Ninguno);

// The action text followed by " ¿Esta seguro?", warning icon, OK and Cancel,
// title "¡Aviso de Labrantis!"; true only for OK.
bool Confirma(QWidget* padre, const QString& accion);

// Leaving a window after a write that failed (the writer has said why): what
// it could not store goes with it, so the user chooses to stay or go. `loQue`
// names it with its article, feminine singular ("la programación"). True
// for going.
bool SaleSinGuardar(QWidget* padre, const QString& loQue);

// Input box: prompt, title, proposed answer; Cancel gives "".
QString Entrada(QWidget* padre, const QString& pregunta, const QString& titulo,
                const QString& propuesta = QString());

// Open and save dialogs; "" when cancelled.
QString AbrirFichero(QWidget* padre, const QString& titulo, const QString& carpeta,
                     const QString& filtro);
QString GuardarFichero(QWidget* padre, const QString& titulo, const QString& propuesto,
                       const QString& filtro);
// The save dialog that also tells which entry of the filter list ("a (*.x);;
// b (*.y)") was chosen, counted from 1; `indiceFiltro` also gives the entry
// the dialog opens with (0: the first). Untouched when cancelled.
QString GuardarFichero(QWidget* padre, const QString& titulo, const QString& propuesto,
                       const QString& filtro, int* indiceFiltro);

// The colour dialog; an invalid colour when cancelled.
QColor EligeColor(QWidget* padre, const QString& titulo, const QColor& inicial = QColor());

// The system print dialog for `impresora`, without page range. When
// `haySeleccion` it offers printing the selection and opens with that option
// chosen. True when the user accepts; `soloSeleccion` then tells whether the
// selection was chosen. The dialog carries `titulo`.
inline const QString kTituloImprimir = QStringLiteral("Imprimir");
bool EligeImpresora(QWidget* padre, QPagedPaintDevice& impresora, bool haySeleccion, bool* soloSeleccion,
                    const QString& titulo = kTituloImprimir);

// What a prompt shows: its kind, its text (the message or the prompt) and title.
struct Peticion {
    Tipo tipo;
    QString texto;
    QString titulo;
    // The print dialog: whether it opened with its selection option chosen.
    bool seleccion = false;
};

// A scripted answer: the prompt expected and what to answer.
struct Paso {
    Tipo tipo;
    QString texto;          // the exact text expected
    Respuesta respuesta = Respuesta::Aceptar;
    QString textoRespuesta; // input boxes and file dialogs
    bool soloInicio = false; // the text only has to begin with `texto`
    int indiceFiltro = 0;    // save dialogs: the filter entry chosen (from 1)
    QColor color{};          // colour dialogs
    bool seleccion = false;  // print dialogs: the selection option chosen
};

// While an object of this class lives, every prompt is answered from its
// script instead of being shown. A prompt that differs from the next step, or
// comes after the script ran out, is reported through `alFallar` and answered
// with Cancel (or "").
class Guion {
public:
    explicit Guion(std::function<void(const QString&)> alFallar);
    ~Guion();
    Guion(const Guion&) = delete;
    Guion& operator=(const Guion&) = delete;

    Guion& Espera(Tipo tipo, const QString& texto, Respuesta respuesta = Respuesta::Aceptar,
                  const QString& textoRespuesta = QString());
    // For texts that end in what the system says (the reason a write failed).
    Guion& EsperaQueEmpiece(Tipo tipo, const QString& inicio, Respuesta respuesta = Respuesta::Aceptar);
    // A save dialog titled `titulo` answered with `ruta` and the filter entry
    // `indiceFiltro` (from 1).
    Guion& EsperaGuardar(const QString& titulo, const QString& ruta, int indiceFiltro);
    // A colour dialog titled `titulo`; an invalid colour answers Cancel.
    Guion& EsperaColor(const QString& titulo, const QColor& color);
    // The print dialog, accepted or cancelled. Accepted, the printer writes
    // the PDF file `ficheroPdf`; `seleccion` is the range chosen.
    Guion& EsperaImpresora(Respuesta respuesta, bool seleccion = false, const QString& ficheroPdf = QString(),
                           const QString& titulo = kTituloImprimir);
    bool Completo() const { return pasos_.empty(); }
    QStringList Pendientes() const;
    const QList<Peticion>& Vistas() const { return vistas_; }

    // Used by the dialog functions.
    Paso Responde(const Peticion& p);

private:
    std::deque<Paso> pasos_;
    QList<Peticion> vistas_;
    std::function<void(const QString&)> alFallar_;
    Guion* anterior_;
};

} // namespace Dialogo
