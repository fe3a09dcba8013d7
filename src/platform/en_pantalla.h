#pragma once
// Every window of the program on its screen: a window that opens, or grows,
// past the available area of its screen is narrowed to it as far as its
// minimum size allows and moved back onto it, so that its buttons and its
// close box stay in reach.

class QWidget;

// Moves `ventana` (and, when larger, narrows it) so that its frame lies
// within the available area of its screen.
void MantenEnPantalla(QWidget* ventana);

// From now on every window the application shows or resizes is kept on its
// screen; called once at start.
void MantieneVentanasEnPantalla();
