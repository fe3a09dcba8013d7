#pragma once
// What the other folders may call of the shell: the main window's refresh
// and its "Nueva campaña". Everything else in src/shell is the shell's own.

// ------------------------------------------------------------ main window

// The main window shows the current holding and the campaign list again,
// after a window changed the current holding or its campaigns. Nothing
// happens while the main window is not open.
void RefrescaPrincipal();

// The main window's "Nueva campaña", for a window that needs a campaign
// first. False, and nothing done, while the main window is not open.
bool NuevaCampañaPrincipal();
