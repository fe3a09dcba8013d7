#pragma once
// A long compact text printed as the rich text box prints a document: 2 cm
// margins, the page number at the foot, the same page breaks; laid out a
// part at a time, so that no page of it waits for the whole to be laid out.

#include <QTextOption>

class Progreso;
class QPagedPaintDevice;
class QTextDocument;
class TextoCompacto;

// Prints `texto` on `impresora`, its lines broken as `opcion` says (the
// box's). Each part laid out is a share of `progreso`; once it is
// cancelled, the print job is abandoned and a PDF file being written is
// removed (the old one, if any, kept), as is one that could not be
// written whole. False when cancelled, the printer could not be opened or
// the PDF file not written.
bool ImprimeTextoCompacto(const TextoCompacto& texto, const QTextOption& opcion, QPagedPaintDevice& impresora,
                          Progreso* progreso = nullptr);

// Prints `doc` as a document prints itself. A PDF file is written beside
// and takes its name once complete. False when the printer could not be
// opened or the PDF file not written whole (the old one, if any, kept).
bool ImprimeDocumentoTexto(const QTextDocument& doc, QPagedPaintDevice& impresora);
