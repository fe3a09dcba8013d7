#pragma once
// Measuring the start: a window that ends the program once it has been
// painted, so that a benchmark can time a start to its first screen.

class QWidget;

// The switch that asks for it on the command line.
inline constexpr const char* kSalirTrasPintar = "--salir-tras-pintar";

// True when the arguments carry kSalirTrasPintar.
bool PideSalirTrasPintar(int argc, char** argv);

// Ends the event loop as soon as `ventana` has finished its first paint.
void SaleTrasPrimerPintado(QWidget& ventana);
