#pragma once
// What the rest of the program uses of the cross-compliance records.

class QWidget;
struct Modelo;

// The cross-compliance hub "FormGesCondicionalidad", made over the main
// window and loaded on the planting list; modeless, it deletes itself when
// closed.
QWidget* CreaFormGesCondicionalidad(Modelo& m, QWidget* principal);

// The integrated-production hub "FormGesPI", made over the main window and
// loaded on the phenological stages; modeless, it deletes itself when closed.
QWidget* CreaFormGesPI(Modelo& m, QWidget* principal);
