#pragma once
// The save dialog of a document whose type the user chooses in the list of
// file types: the name chosen gets the chosen type's extension when it has
// none, and is not written over unasked.

#include <QString>

class QWidget;

// The extension of a dialog's file type ("Archivos de texto (*.txt)" gives
// ".txt"): that of its first pattern, none for one without it ("*").
QString ExtensionDeTipo(const QString& tipo);

// The save dialog over the file types `filtro` ("a (*.x);;b (*.y)"). A name
// chosen without an extension takes that of the type chosen; when a file of
// the name so made exists already, the user is asked whether to replace it,
// and "No" shows the dialog again on that name (the dialog itself only
// asked about the name typed). `indiceFiltro`, when given, is the type the
// dialog opens with and then the one chosen, counted from 1. "" when
// cancelled.
QString GuardarFicheroConExtension(QWidget* padre, const QString& titulo, const QString& propuesto,
                                   const QString& filtro, int* indiceFiltro = nullptr);
