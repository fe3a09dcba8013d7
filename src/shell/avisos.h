#pragma once

#include <QString>

class QWidget;
struct Modelo;

// Failed writes reach the user as a message box naming the file.
void InstalaAvisoErrores(Modelo& m);

// Damaged files reach the user as one message on `ventana` once the current
// command has finished, so that the files of a group loaded together are told
// together, over the window that command opened if it opened one, which then
// comes forward; files already waiting (read before this is installed: the
// start installs it once its whole load is done) are told as soon as the
// event loop runs.
void InstalaAvisoFicherosDañados(Modelo& m, QWidget* ventana);
// Tells the files waiting now, if any, and empties the list.
void AvisaFicherosDañados(Modelo& m, QWidget* padre);
// The message for the files waiting now: what goes above their list, the
// list, and what goes below it.
struct TextosFicherosDañados {
    QString texto, lista, pie;
};
TextosFicherosDañados TextoFicherosDañados(const Modelo& m);
