#pragma once

#include <QString>

class QWidget;
struct Modelo;

// Failed writes reach the user as a message box naming the file.
void InstalaAvisoErrores(Modelo& m);

// Damaged files reach the user as one message on `ventana` once the current
// command has finished, so that the files of a group loaded together are told
// together; files already waiting (read before the window existed) are told
// as soon as the event loop runs.
void InstalaAvisoFicherosDañados(Modelo& m, QWidget* ventana);
// Tells the files waiting now, if any, and empties the list.
void AvisaFicherosDañados(Modelo& m, QWidget* padre);
// The message for the files waiting now.
QString TextoFicherosDañados(const Modelo& m);
