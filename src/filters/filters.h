#pragma once
// What the other folders may call of the movement filters and the campaign
// summary: two read-only views over the current holding's book.

class QWidget;
struct Modelo;

// "Filtrado Gastos e ingresos", modal over `padre` (the register): returns
// once it is closed.
void AbreFiltro(Modelo& m, QWidget* padre);

