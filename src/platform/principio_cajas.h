#pragma once
// A one-line text box that is not being typed into shows the beginning of
// its text, in every window. Setting a text (the same one again included)
// leaves the cursor after its last letter, and a box narrower than its text
// scrolls to show that end ("…Número 0041" instead of "Expl. Selecc.: …"),
// also after its window is resized. So whenever such a box is drawn while it
// is not its window's box for typing, a text longer than the box is shown
// from its first letter. The box being typed into, one with a selection, and
// a text that fits are left as they are. The text boxes of lists and figure
// boxes go with their list or figure box.

// From now on, for every text box of the application; called once at start.
void CajasMuestranPrincipio();
