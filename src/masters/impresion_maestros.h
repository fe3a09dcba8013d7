#pragma once
// The printouts of the window "Maestros". Each shows the print dialog first
// and prints nothing when it is cancelled.

#include <QStringList>

class Impresora;
class QWidget;
struct Modelo;

// "RELACIÓN DE CATEGORÍAS": the selected category, or every one.
void ImprimeRelacionCategorias(QWidget* padre, Modelo& m);

// The subcategories as the list shows them: `modo` 1 grouped under their
// categories, 2 flat (the selected one alone when the selection is a table
// row) with their notes, 3 those of `categoria` only.
void ImprimeSubcategorias(QWidget* padre, Modelo& m, int modo, const QString& categoria);

// "RELACIÓN DE FITOSANITARIOS": number, registration, names, dose, interval
// and residue limit; then application, hazard, container, state and price;
// then holder and notes; each block over the selected product or every one.
void ImprimeRelacionFitosanitarios(QWidget* padre, Modelo& m);
// "RELACIÓN DE FERTILIZANTES": the nutrient block, the kinds block and, for
// every fertiliser printed without a selection, its notes.
void ImprimeRelacionFertilizantes(QWidget* padre, Modelo& m);

// The lines the notes wrapper prints a long text in: 102 characters a line
// (70 for a text whose second letter is a capital), broken after a blank;
// a word longer than a line is cut at the line's width.
QStringList CortaObservaciones(const QString& texto);
// Those lines, each at column 15.
void ImprimeObservacionesSubcategoria(Modelo& m, Impresora& p);

// The recipients as the list shows them: `modo` 1 the relation grouped under
// the groups, 3 the relation of group `grupo`, 2 the recipient sheets (the
// dialog offers the recipients to pick). The sheets take the selected
// recipient (a table row), else those of the group at `posicionGrupo` of the
// filter list when that is above 0, else every recipient.
void ImprimeDestinatarios(QWidget* padre, Modelo& m, int modo, const QString& grupo, int posicionGrupo);
