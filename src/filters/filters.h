#pragma once
// What the other folders may call of the movement filters and the campaign
// summary: two read-only views over the current holding's book.

class QWidget;
struct Modelo;

// "Filtrado Gastos e ingresos", modal over `padre` (the register): returns
// once it is closed.
void AbreFiltro(Modelo& m, QWidget* padre);

// "Resumen de Gastos e ingresos" of the current campaign, modeless over
// `principal`; an open one comes forward and is brought up to date.
QWidget* AbreResumen(Modelo& m, QWidget* principal);
