#pragma once
// What other windows use of the text reports: the rich-text window, and the
// editor toolbar and file dialogs it shares with the notebook document window.

#include <QString>

#include <array>
#include <functional>

class FormRich;
class QBoxLayout;
class QPushButton;
class QWidget;
class SeccionHub;
class VentanaHub;
class TextoRico;
struct Modelo;

// Opens the rich-text window in the mode m.ModoEditorTexto (0: the report of
// m.Seccion, or an empty notes pad; 1: the manual; 2 to 5: an empty editor).
// Modal: returns when it closes, with nullptr. Modeless: shows a window that
// deletes itself when closed and returns it.
FormRich* AbreFormRich(Modelo& m, QWidget* padre, bool modal);

// The print and "Texto" buttons of a hub's list. "Texto" opens the text
// window modally on this list's report, whatever another window left in
// Seccion, after `antes` (when given) has readied what the report shows; the
// print runs `imprime` (none: the list prints nothing). Both refresh the hub
// afterwards: a printout clears the list's selection.
void ConectaImpresionTexto(VentanaHub& hub, Modelo& m, SeccionHub& s, std::function<void()> imprime,
                           std::function<void()> antes = {});

// The filter list of the save and open dialogs, in the dialogs' form; the
// second entry is rich text.
QString FiltroArchivosTexto();

enum class ResultadoGuardar { Guardado, Cancelado, Fallido };

// "Guardar Archivo": rich text with the second filter, plain text (UTF-8)
// with any other, to the name as typed. A failed write is reported to the
// user naming the file.
ResultadoGuardar GuardaTexto(QWidget* ventana, TextoRico& texto);

// " Guardar el archivo ?" when there is text (Yes saves it; a save cancelled
// or failed ends here, the text kept), then "Abrir Archivo". A rich-text file replaces the text; a file that is not rich text
// is loaded as plain text; a file that cannot be read changes nothing. False
// when nothing was loaded.
bool AbreTexto(QWidget* ventana, TextoRico& texto);

// The editor toolbar: buttons cmdOpcion_0 to cmdOpcion_10 ("Nuevo", "Abrir",
// "Guardar", "Cortar", "Copiar", "Pegar", "Negrita", "Italica", "Subrayado",
// "Imprimir", "Color") children of `ventana`, added to `fila`, each running
// OrdenBarraTexto with its index. "Imprimir" shows the printer dialog titled
// `tituloImpresora` (empty: the dialog's own title, "Imprimir").
std::array<QPushButton*, 11> CreaBarraTexto(QWidget* ventana, TextoRico& texto, QBoxLayout* fila,
                                            const QString& tituloImpresora = QString());
void OrdenBarraTexto(QWidget* ventana, TextoRico& texto, int indice, const QString& tituloImpresora = QString());

// "Listado del historial": shows the campaign history window, modeless; one
// already open is brought forward.
void AbreHistorial(Modelo& m, QWidget* padre);
