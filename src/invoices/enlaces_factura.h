#pragma once
// What the harvest sales invoice window opens of its invoice beside itself:
// the lines window and the printed invoice.

class QWidget;
struct Modelo;

// The lines of invoice `fila`, edited in the lines window, modal.
void AbreDesgloseFactura(Modelo& m, int fila, QWidget* padre);

// Invoice `fila` printed after the print dialog.
void ImprimeFacturaCosecha(Modelo& m, int fila, QWidget* padre);

// Whether the program has them yet: the invoice window shows "Desglose" and
// "Imprimir" once it does.
inline constexpr bool kHayDesgloseFactura = false;
inline constexpr bool kHayImpresionFactura = false;
