#pragma once
// The first paint of a window: the start loads what the first screen does
// not need once the window is on the screen, and a benchmark times the start
// to that moment.

#include <functional>

class QObject;
class QWidget;

// Runs `accion` once, queued right after the first paint of `ventana` is
// done, or after `esperaMs` if by then the window has not been painted (a
// window the desktop does not draw yet, such as one started minimised).
void TrasPrimerPintado(QWidget& ventana, std::function<void()> accion, int esperaMs = 1000);

// Runs `accion` once, right before the first key, click, wheel turn or
// context menu of the user reaches any window of the program, so that what
// the user does meanwhile finds the start's loading done. The wait is the
// returned object, a child of `dueño`: deleting it first drops the action.
QObject* AntesDeLaPrimeraEntrada(QObject& dueño, std::function<void()> accion);

// The switch of a measured start: the program tells its first paint on the
// standard output and ends once its start is done, having stored what every
// start stores.
inline constexpr const char* kSalirTrasPintar = "--salir-tras-pintar";

// True when the arguments carry kSalirTrasPintar.
bool PideSalirTrasPintar(int argc, char** argv);

// Writes the line "pintado" to the standard output at once, unbuffered.
void AnunciaPintado();

// Writes "pico KB": the process's own peak resident size so far (VmHWM),
// which a parent's accounting of the child would mix with its own.
void AnunciaPicoMemoria();

// For a window with nothing more to load: tells its first paint and ends the
// event loop.
void SaleTrasPrimerPintado(QWidget& ventana);
