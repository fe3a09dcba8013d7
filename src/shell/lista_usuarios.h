#pragma once
// The printed users list. It shows the print dialog first and prints nothing
// when it is cancelled.

class QWidget;
struct Modelo;

// The users: number, name and key, never the password.
void ImprimeListaUsuarios(QWidget* padre, Modelo& m);
