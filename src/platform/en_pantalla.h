#pragma once
// Every window of the program on its screen. A window or dialog the program
// has not placed itself opens centred over the window it opens from (its
// parent's window, else the active one; alone, over its screen), at the size
// it takes as it is shown and wide enough for its whole title, and every
// window that opens, or grows, past the available area of its screen is
// narrowed to it as far as its minimum size allows and moved back onto it,
// so that its buttons and its close box stay in reach. Both measure the
// window manager's frame: the window's own once the manager has framed it,
// before that the frame of the window it opens over (one manager frames
// them alike).

#include <QMargins>
#include <QRect>

class QWidget;

// The frame the window manager puts (or will put) around `ventana`.
QMargins MargenesMarco(const QWidget* ventana);

// The width `ventana` needs for the window manager to write its whole title
// in the bar of its frame, beside the manager's icon and buttons: a window
// shown narrower is widened to it as far as its screen lets it. 0 where the
// window gets no frame, and so no title bar.
int AnchoParaTitulo(const QWidget* ventana);

// The window's outer rectangle on the screen, frame included, as placed.
QRect MarcoVentana(const QWidget* ventana);
// The window itself, inside its frame, where it stands on the screen.
QRect RectanguloVentana(const QWidget* ventana);

// The window `ventana` opens over: its parent's window when that one is
// shown, else the active window; null when it opens alone.
QWidget* VentanaDebajo(const QWidget* ventana);

// Puts the window so that its frame's top left corner stands at `esquina`
// (its frame as the manager draws it, or, not drawn yet, as it draws the
// others').
void ColocaMarco(QWidget* ventana, QPoint esquina);

// Centres `ventana` over VentanaDebajo (or its screen's available area),
// then as far within that area as it fits.
void CentraSobreVentana(QWidget* ventana);

// Moves `ventana` (and, when larger, narrows it) so that its frame lies
// within the available area of its screen.
void MantenEnPantalla(QWidget* ventana);

// From now on every window the application shows is placed and every window
// shown or resized is kept on its screen; called once at start.
void MantieneVentanasEnPantalla();
