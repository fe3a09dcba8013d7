#pragma once
// Boxes that cannot be typed into look it and act it, in every window. A
// text box made read-only takes the colour the style gives what cannot be
// typed into (the window's own colour, where a box to type into is white)
// and takes no typing focus: the keyboard never goes to it. A click on it
// takes the focus from the box that had it, so that what is typed next
// lands nowhere rather than in that box, and leaves it showing the start of
// its text. Made editable again, it looks and takes the focus as before. The text boxes of lists and figure boxes go
// with their list or figure box.

class QAbstractButton;
class QLineEdit;

// From now on, for every text box of the application; called once at start.
void CajasSoloLectura();

// A click on the read-only box `caja` acts as one on `boton`: a date box
// opens its month view.
void PulsaConCaja(QLineEdit* caja, QAbstractButton* boton);
