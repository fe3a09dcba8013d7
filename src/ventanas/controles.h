#pragma once
// The small pieces every window builds the same way: the bold heading of an
// editor, a named text box, a named button that Enter does not press (a
// list's narrow buttons among them), the column of a register editor, and
// the window centred on its screen.

#include <QString>
#include <QStringList>

#include <QHash>

#include <initializer_list>
#include <span>
#include <utility>

class QComboBox;
class QFontMetrics;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Headings and labels show their text as plain text, now and after any
// setText: a holding or campaign name typed like markup ("<b>", "<img ...>")
// is shown as typed, never read as formatting or a picture to fetch.

// The heading of an editor: bold, its font grown by `escala`.
QLabel* Titulo(QWidget* padre, const QString& texto, double escala = 1.2);

// A text box with the control's object name.
QLineEdit* Caja(QWidget* padre, const char* nombre);

// A label with the control's object name (none when `nombre` is null).
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto = QString());

// A box of notes of several lines, with the control's object name, that Tab
// leaves rather than writes into. It holds at most kMaxCaracteresNotas
// characters, the most a text of a data file holds: what is typed or pasted
// beyond them is left out.
inline constexpr int kMaxCaracteresNotas = 32767;
QPlainTextEdit* CajaNotas(QWidget* padre, const char* nombre);

// A row in two parts: `izquierda` on the left, room, `derecha` on the right
// (a heading and the record's number; the help button, Accept and Cancel).
QHBoxLayout* FilaPartida(std::initializer_list<QWidget*> izquierda, std::initializer_list<QWidget*> derecha);

// The column of a register editor: its parts from the top (layouts or
// widgets), then the "Observaciones" heading, the notes box taking the
// spare height, and the command row.
QVBoxLayout* ColumnaEditor(QWidget* ventana, std::initializer_list<QObject*> partes, QWidget* notas,
                           QLayout* ordenes);

// A button with the control's object name and caption, and its tooltip when
// `ayuda` is given; Enter in the dialog does not press it (the editors walk
// between boxes with Enter).
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda = QString());

// The narrow buttons beside a list: its list button ("▼", the whole list
// dropped open) and its "+" (a new record of the list's master).
QPushButton* BotonDespliegue(QWidget* padre, const char* nombre);
QPushButton* BotonAlta(QWidget* padre, const char* nombre, const QString& ayuda);

// Enter in each first control of `orden` (and in the text box of a list)
// leads to the second: the pairs go into `tabla`, which the editor's event
// filter `filtro` reads, and `filtro` watches each first control.
void OrdenConEnter(QObject* filtro, QHash<QObject*, QWidget*>& tabla,
                   std::span<const std::pair<QWidget*, QWidget*>> orden);

// The width a drop-down list needs to show `texto` whole (its prompt, its
// longest entry).
int AnchoComboPara(const QComboBox& combo, const QString& texto);

// About the width in `medidas`' font of the widest of `textos`, a list's
// entries: each is summed from its characters' advances, and only the widest
// by that sum is measured whole, so a register at its limit of rows opens
// without a pause. Kerning moves a sum by a pixel or so, which the margin
// around a list's text takes.
int AnchoMayorTexto(const QFontMetrics& medidas, const QStringList& textos);

// The window opens centred over the window it opens from (alone, over its
// screen) and within the screen's available area, as every window the
// program does not place itself (platform/en_pantalla.h). Called on a
// window not shown yet, it undoes any earlier placing; on a shown one, it
// centres it now.
void CentraEnPantalla(QWidget* ventana);
