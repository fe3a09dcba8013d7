#pragma once
// What the rest of the program uses of the field notebook.

#include "notebook/almacen_cuaderno.h"

#include <functional>
#include <memory>

class EscritorTexto;
class Progreso;
class QDialog;
class QTextCharFormat;
class QWidget;
class TextoCompacto;
class TextoRico;
struct Modelo;

// The notebook hub "FormGesCampo", made over the main window and loaded on
// the section of the stored Seccion; modeless, it deletes itself when closed.
QWidget* CreaFormGesCampo(Modelo& m, QWidget* principal);

// "Cuaderno en word": shows "Listado cuaderno de campo" modally; in
// m.ModoEditorTexto 5 it opens on the whole field notebook of the current
// holding and campaign. Returns when the window closes.
void AbreListadoCampo(Modelo& m, QWidget* padre);

// Writes the whole field notebook of the current holding and campaign
// through `texto`, each record a step of `progreso` when given; false when
// it was cancelled, the rest then unwritten. Reads the tables and changes
// none of them.
bool EscribeCuaderno(Modelo& m, EscritorTexto& texto, Progreso* progreso = nullptr);
// The same into a compact text, its long sections written by parts at once.
bool EscribeCuaderno(Modelo& m, TextoCompacto& texto, Progreso* progreso = nullptr);

// Appends the whole field notebook of the current holding and campaign to
// `texto`, laid out once. Reads the tables and changes none of them.
void ListadoCuadernoBasico(Modelo& m, TextoRico& texto);

// The same notebook as a compact text of its own, nothing laid out,
// started from the base format `base` of the box that will show it, written
// on the calling thread (any thread) with each record a step of `progreso`.
// Null when `progreso` was cancelled.
std::unique_ptr<TextoCompacto> DocumentoCuaderno(Modelo& m, const QTextCharFormat& base, Progreso& progreso);

// The tillage entry of row `fila` of the campaign shown in its editor
// "Laboreo" view-only (modeless, on top, Accept disabled, nothing reaching
// the row); nullptr when the campaign has no such row.
QDialog* AbreLaboreoSoloVista(Modelo& m, int fila, QWidget* padre);

// Windows of folders still to come that the notebook's editors open. Each is
// set by its folder when that folder comes; while one is unset, the button
// that opens it waits.
struct VentanasPendientesCampo {
    // The irrigation cost calculator "FormGesCostoRiego", shown modally on
    // the irrigation being edited (EdicionRiego.Fila), whose dose and cost it
    // writes.
    std::function<void(Modelo&, QWidget*)> costoRiego;
};
VentanasPendientesCampo& VentanasPendientes();
