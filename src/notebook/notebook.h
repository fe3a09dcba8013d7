#pragma once
// What the rest of the program uses of the field notebook.

#include "notebook/almacen_cuaderno.h"

class FormGesGeneral;
class QWidget;
struct Modelo;

// The notebook hub "FormGesCampo", made over the main window and loaded on
// the section of the stored Seccion; modeless, it deletes itself when closed.
QWidget* CreaFormGesCampo(Modelo& m, FormGesGeneral* principal);
