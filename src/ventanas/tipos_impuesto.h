#pragma once
// The tax rates of the book's entries and invoices, asked for the first time
// a window that uses them opens: a rate not set yet (0) takes its usual value
// (21 for purchases, 12 for sales), is asked for, and an answer given is
// kept in "General .Ges". An empty answer keeps the usual value unwritten.

class QWidget;
struct Modelo;

// The purchase rate only (the invoice header).
void PreguntaTipoCompras(Modelo& m, QWidget* padre);
// Both rates, purchases first (the entry editor, the invoice lines).
void PreguntaTiposImpuesto(Modelo& m, QWidget* padre);
