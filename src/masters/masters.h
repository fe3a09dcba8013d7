#pragma once
// What the rest of the program uses of the master data: the window
// "Maestros" and the editors that the "+" and view buttons of other windows
// open, each with the caller number whose list its closing refills.

#include <QString>

class QWidget;
struct Modelo;

// The window "Maestros", made and loaded on the stored Seccion (7 to 11; a
// lower number shows the categories, a higher one no list). It deletes itself
// when it is closed.
QWidget* CreaMaestros(Modelo& m, QWidget* principal);

// What the filter lists of an open "Maestros" show (its ComboCategorias and
// ComboGrupos); empty when the window is not open.
QString TextoFiltroCategorias();
QString TextoFiltroGrupos();

// The "+" buttons: a new row in the editor of the table, with caller number
// `origen` (0 keeps the last caller's); the editor's closing refills that
// caller's list.
void NuevaCategoria(Modelo& m, int origen, QWidget* padre);
void NuevaSubcategoria(Modelo& m, int origen, QWidget* padre);
void NuevoDestinatario(Modelo& m, int origen, QWidget* padre);
// The product, fertiliser and agent editors: OrigenFitosanitario 1 … 13,
// OrigenFertilizante 1, 5 … 17, OrigenPlaga 1 … 10.
void NuevoFitosanitario(Modelo& m, int origen, QWidget* padre);
void NuevoFertilizante(Modelo& m, int origen, QWidget* padre);
void NuevaPlaga(Modelo& m, int origen, QWidget* padre);
// The agent editor on agent SeleccionPlaga when that row exists.
void EditaPlaga(Modelo& m, QWidget* padre);

// The advice of a full categories or subcategories table, in the words of
// the window "Maestros", for a window that files records there itself.
void AvisaCategoriasLlenas(QWidget* padre);
void AvisaSubcategoriasLlenas(QWidget* padre);

// A view button: the recipient editor on the first recipient named exactly
// `nombre`, with caller number `origen`. A name that is no recipient (a
// prompt, an empty list) opens nothing.
void VerDestinatario(Modelo& m, int origen, const QString& nombre, QWidget* padre);

// The group list editor with caller number `origen`; its exit refills that
// caller's list.
void AbreGrupos(Modelo& m, int origen, QWidget* padre);

// The accounts window with caller number `origen`; its exit refills that
// caller's account list.
void AbreCuentas(Modelo& m, int origen, QWidget* padre);

// The browser of the products authorised in integrated production (menu
// "Ayuda", "Formulados según plaga y cultivo"), modeless; an open one is
// brought forward.
void AbreFormulados(Modelo& m, QWidget* principal);

// The stage editor on a new last row, with caller number `origen` (1 the pest
// counts, 2 the treatment orders); 0 leaves the number of the last caller in
// force, as the integrated-production list's New does. EditaFenologia opens
// it on stage SeleccionFenologia when that row exists.
void NuevaFenologia(Modelo& m, int origen, QWidget* padre);
void EditaFenologia(Modelo& m, QWidget* padre);

// The crop-pest-product catalogue, modal.
void AbrePlagasCultivo(Modelo& m, QWidget* padre);
