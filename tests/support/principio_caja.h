#pragma once
// Where a one-line box's text begins as drawn. Qt only: the probe that looks
// at the program's own boxes as it starts (tests/arranque) uses it too.

class QLineEdit;

// Whether a one-line box, drawn now, shows its text from its first letter:
// where the text begins against where it begins in an empty box of the same
// kind and size, whatever the cursor's place. A box scrolled to show the
// end of a long text begins further left.
bool MuestraSuPrincipio(QLineEdit* caja);
