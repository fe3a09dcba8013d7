#pragma once
// What an inspector reads wrong on a printed page, looked for in a caught
// document measured with the installed fonts: a text on a rule, a value cut
// with no legend line, an identifier cut at all, a legend line repeated, a
// text squeezed past legibility.

#include "platform/impresora.h"

#include <QStringList>

// How far the ink of a text keeps from the ink of a rule, in millimetres:
// two dots at 220 dpi.
inline constexpr double kMargenRayaPrueba = 0.25;

// The texts whose ink (descenders and accents included) comes nearer than
// `margen` to a rule or a box's side beside, above or below it, or crosses
// it: a text not clear of the rules of its cell.
QStringList TextosSobreRayas(const DocumentoImpreso& doc, double margen = kMargenRayaPrueba);

// The texts that show an identifier of `identificadores` cut short: a text
// ending in its first characters (four or more) that the next lines, at the
// same place, do not complete.
QStringList IdentificadoresCortados(const DocumentoImpreso& doc, const QStringList& identificadores);

// The texts that show the first characters (three or more) of a value of
// `valores` and no more, with no legend line that spells them out and then
// the whole value ("Nota: cut...  = whole" or "cut = whole"). A value
// wrapped on the next lines at the same place is not cut.
QStringList CortesSinLeyenda(const DocumentoImpreso& doc, const QStringList& valores);

// The legend lines of a cut value ("... = whole") printed more than once in
// one run of legend lines (under one table).
QStringList LeyendasRepetidas(const DocumentoImpreso& doc);

// The texts squeezed narrower than `minimo` percent of their face's width
// (the narrow face of a family counts as a face; a hundredth of a percent
// is rounding); given `solo`, only the
// texts that hold one of its values.
QStringList TextosApretados(const DocumentoImpreso& doc, double minimo, const QStringList& solo = {});
