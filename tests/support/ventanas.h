#pragma once
// Driving the windows in tests as a person drives them: controls found by
// their object names, real clicks and key presses, picks in drop-down lists
// by mouse, the holding hub opened as the main window opens it. A control
// that is not there fails the running test with its name.

#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/principio_caja.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <initializer_list>
#include <memory>

class ComboElegir;
class FormGesExplotacion;
class FormGesGeneral;
class QAbstractButton;
class QComboBox;
class QDate;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;
class Rejilla;

// ------------------------------------------------------------------ controls

// An object name as the tests write it: a literal of the UTF-8 source, or a
// text built at run time.
class NombreObjeto {
public:
    NombreObjeto(const char* nombre) : texto_(QString::fromUtf8(nombre)) {}
    NombreObjeto(const QString& nombre) : texto_(nombre) {}
    const QString& Texto() const { return texto_; }

private:
    QString texto_;
};

// The child of `ventana` of type W with that object name.
template <class W = QWidget>
W* Hijo(const QObject* ventana, const NombreObjeto& nombre)
{
    W* w = ventana ? ventana->findChild<W*>(nombre.Texto()) : nullptr;
    EXPECT_TRUE(w) << nombre.Texto().toStdString();
    return w;
}

template <class W = QWidget>
W* Hijo(const QObject& ventana, const NombreObjeto& nombre)
{
    return Hijo<W>(&ventana, nombre);
}

QPushButton* Boton(const QObject* ventana, const NombreObjeto& nombre);
QPushButton* Boton(const QObject& ventana, const NombreObjeto& nombre);
QLineEdit* Caja(const QObject* ventana, const NombreObjeto& nombre);
QLineEdit* Caja(const QObject& ventana, const NombreObjeto& nombre);

// ------------------------------------------------------------------ buttons

// A mouse click on a button, which must be shown and enabled: nobody can
// click any other. A tick box or an option is clicked on its mark, not in the
// empty part its row may stretch it to.
void Pulsa(QAbstractButton* boton);
void Pulsa(const QObject& ventana, const NombreObjeto& nombre);
// A click on button `nombre` that the warning `aviso` answers, and no other
// message.
void PulsaConAviso(const QObject& ventana, const NombreObjeto& nombre, const QString& aviso);
// A click on button `nombre` whose question `pregunta` is answered with
// `respuesta`, and no other message.
void PulsaConfirmando(const QObject& ventana, const NombreObjeto& nombre, const QString& pregunta,
                      Dialogo::Respuesta respuesta = Dialogo::Respuesta::Aceptar);

// ------------------------------------------------------------------ typing

// Types at the end of a box as a person would. QTest::keyClick handles ASCII
// only: other letters go as key events carrying their text.
void Teclea(QWidget* caja, const QString& texto);
void Teclea(const QObject& ventana, const NombreObjeto& caja, const QString& texto);

// Empties a box from the keyboard (it gets the focus).
void Borra(QLineEdit* caja);
// The box loses the focus, as when the user moves on.
void Deja(QWidget* caja);
// Replaces the text of a box and leaves it: Borra, Teclea, Deja.
void Escribe(QLineEdit* caja, const QString& texto);
// Replaces the text of a box and leaves it, the keys sent to the box without
// giving it the focus, so that no later click takes the focus away from it a
// second time.
void EscribeSinFoco(QLineEdit* caja, const QString& texto);

// Selects the characters [desde, hasta) of a text box.
void Selecciona(QTextEdit& texto, int desde, int hasta);

// ------------------------------------------------------------------ lists

// A pick of entry `indice` in the drop-down list of a combo box, by mouse.
// It returns once the list is closed: a closing list keeps the focus until it
// is gone, and on a loaded machine the next keys would go to it.
void EligeEntrada(QComboBox* combo, int indice);
void Elige(QComboBox* combo, const QString& texto);
void Elige(const QObject& ventana, const NombreObjeto& combo, const QString& texto);
void Elige(const QObject& ventana, const NombreObjeto& combo, int indice);
// The same pick by keyboard: the list dropped, the entry made current and
// Enter pressed, as with the arrow keys.
void EligeConTeclado(QComboBox* combo, int indice);
void EligeConTeclado(const QObject& ventana, const NombreObjeto& combo, const QString& texto);

// The entries of a list, in order (none when the list is missing).
QStringList Entradas(const QComboBox* combo);
QStringList Entradas(const QListWidget* lista);
// A click on entry `fila` (from 0) of a list.
void PulsaEntrada(QListWidget* lista, int fila);
void PulsaEntrada(const QObject& ventana, const NombreObjeto& lista, int fila);

// ------------------------------------------------------------------ dates

// Leafs the month view "calendario" of `ventana`, open, to `fecha` and clicks
// that day.
void PulsaFecha(const QObject& ventana, const QDate& fecha);
// Opens the month view with button `boton` and clicks `fecha` in it.
void EligeFecha(const QObject& ventana, const NombreObjeto& boton, const QDate& fecha);

// ------------------------------------------------------------------ grids

// The texts of grid row `fila` (0 is the header row), every column.
QStringList Fila(const Rejilla* rejilla, int fila);
// The texts of column `columna` in data rows 1 … `filas`.
QStringList Columna(const Rejilla* rejilla, int columna, int filas);
// Whether every text of columns `columnas` in data rows 1 … `filas` shows
// whole, within the margins of its cell: an amount is never cut with "…".
// A failure names the first text that does not fit, with its row and column.
::testing::AssertionResult SeVenEnteras(const Rejilla* rejilla, std::initializer_list<int> columnas, int filas);
// A real click on the first shown cell of data row `fila`; with `doble`, the second
// press follows as a double click.
void PulsaFila(Rejilla* rejilla, int fila, bool doble = false);
// The tooltip the pointer resting on the cell of data row `fila`, column
// `columna` shows (the cell shown first), as the view is asked for it; empty
// when none shows. A tooltip left by an earlier cell is gone first.
QString AyudaDeCelda(Rejilla* rejilla, int fila, int columna);
// The colour of the selected row, and the data rows painted with it.
QColor Resaltado();
QList<int> FilasResaltadas(const Rejilla* rejilla);

// ------------------------------------------------------------------ windows

// Shows a window and makes it the active one.
void Activa(QWidget& ventana);

// The window manager's close box: the close event as the window system
// delivers it, which the window may refuse (close() is a close the program
// makes). True when the window closed.
bool CierraConLaCaja(QWidget& ventana);
// A record editor with typed changes left by Escape (pressed in the box
// with the cursor), or by its close box (`conCaja`): the question before
// they go (kSalirSinGuardarCambios) answered with `respuesta`, and no other
// message.
void SaleSinGuardar(QWidget& editor, bool conCaja = false,
                    Dialogo::Respuesta respuesta = Dialogo::Respuesta::Aceptar);

// Runs `accion` on the window of type W that the next command opens modally,
// and makes sure it is closed afterwards.
template <class W>
void EnModal(std::function<void(W&)> accion)
{
    AlAbrirseModal([accion](QDialog* d) {
        if (!d) {
            ADD_FAILURE() << "no se abrió ninguna ventana";
            return;
        }
        auto* w = dynamic_cast<W*>(d);
        if (!w) {
            ADD_FAILURE() << "se abrió " << d->objectName().toStdString();
            d->reject();
            return;
        }
        accion(*w);
        if (w->isVisible()) {
            ADD_FAILURE() << w->objectName().toStdString() << " sigue abierta";
            w->reject();
        }
    });
}

// Fails, instead of hanging, when a command opens any modal window, and
// closes it. It looks once, `espera` ms after it is made; the default, at
// once, catches a window the command opens while it runs.
class SinDialogo {
public:
    explicit SinDialogo(int espera = 0);
    // Whether one opened; any window still to come would have opened by now.
    bool Abierto();

private:
    QTimer reloj_;
    bool abierto_ = false;
};

// The advice a table at its row limit gives when one more of `registros`
// is asked for.
QString AvisoTablaLlena(const char* registros);
// Runs `accion`, which must be answered by the advice `aviso` alone: no
// editor opens over `encima` (the window the command is given in, when it
// is modal itself).
void SoloAviso(const QString& aviso, const std::function<void()>& accion, QWidget* encima = nullptr);

// An editor window of the model `m`, shown.
template <class W>
std::unique_ptr<W> Muestra(Modelo& m)
{
    auto w = std::make_unique<W>(m);
    w->show();
    return w;
}
// The editor as a hub opens it on a new last row of `tabla`…
template <class W, class T>
std::unique_ptr<W> EditorNuevo(Modelo& m, Tabla<T>& tabla, EstadoEdicion& edicion)
{
    tabla.Crece();
    edicion.Nuevo = -1;
    return Muestra<W>(m);
}
// … or on row `fila`.
template <class W>
std::unique_ptr<W> EditorEnFila(Modelo& m, EstadoEdicion& edicion, int fila)
{
    edicion.Seleccion = fila;
    edicion.Editando = -1;
    return Muestra<W>(m);
}

// ------------------------------------------------------------------ the hub

// The holding hub on the stored Seccion, as the main window opens it: loaded,
// shown (at `tamaño` when given) and its first activation over, so that the
// activation's refresh never comes in the middle of a test.
QPointer<FormGesExplotacion> AbreHub(Modelo& m, FormGesGeneral* principal = nullptr, QSize tamaño = {});
// Deletes a hub the test left open, after what was waiting to be deleted.
template <class H>
void CierraHub(QPointer<H>& hub)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QObject* ventana = hub.data();
    delete ventana;
}
void CierraHub(QPointer<FormGesExplotacion>& hub);
// The same when the scope ends, whatever `hub` holds by then.
struct Cierra {
    QPointer<FormGesExplotacion>& hub;
    ~Cierra() { CierraHub(hub); }
};

// A fresh model with one holding, current and with its folder made (see
// PreparaExplotacion), and its hub.
struct ConExplotacion : Entorno {
    explicit ConExplotacion(const QString& nombre = QStringLiteral("X"), const QStringList& campañas = {},
                            int actual = 0);
    // The hub opened on section `seccion`.
    QPointer<FormGesExplotacion> AbreHub(int seccion);
};

// ------------------------------------------------------------------ desktop

// Catches what the program hands to the desktop instead of opening it: a
// document as its path, anything else (a page, a mail) as its address.
// `esquemas` are the URL schemes caught.
class Escritorio : public QObject {
    Q_OBJECT
public:
    explicit Escritorio(const QStringList& esquemas = {QStringLiteral("file")});
    ~Escritorio() override;
    QStringList abiertos;
public slots:
    void Abre(const QUrl& url);

private:
    QStringList esquemas_;
};

// The documents (a workbook, a PDF) that the program asks the desktop to
// open while `accion` runs; `abre` is the desktop's answer, whether a program
// opened them.
QStringList DocumentosAbiertos(const std::function<void()>& accion, bool abre = true);

// Stands in for the desktop's viewer while it lives: the documents the
// program asks it to open are noted in `abiertos` (by path), and `abre` is
// its answer, whether a program opened them. The desktop is given back
// however the test ends, an ASSERT's early return too, so the tests after it
// never call a stand-in that writes into a finished test's variables.
struct VisorFalso {
    explicit VisorFalso(bool abre = true);
    ~VisorFalso();
    VisorFalso(const VisorFalso&) = delete;
    VisorFalso& operator=(const VisorFalso&) = delete;
    QStringList abiertos;
};

// Decides what the network check answers while it lives.
struct Red {
    explicit Red(bool hay);
    ~Red();
};

// The mouse comes over a label, or leaves it; the colour of its text.
void Entra(QWidget* w);
void Sale(QWidget* w);
QColor ColorDe(QWidget* w);

// A window standing in for a caller of a list editor: registered under the
// name `ventana`, with a pick list named `lista` that shows "antes" until
// the editor refills it.
struct LlamadorSuplente {
    LlamadorSuplente(const char* ventana, const char* lista);
    QDialog dialogo;
    ComboElegir* combo;
};
