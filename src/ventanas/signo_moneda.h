#pragma once
// The currency sign of "General .Ges", asked for when a window that shows
// amounts opens and none is set: "€" is offered, and an answer given is kept
// in the file.

#include <QString>

class QWidget;
struct Modelo;

// The question most windows ask, and its title.
extern const QString kPreguntaSignoMoneda;
extern const QString kTituloSignoMoneda;

// What stands while the question is open and after an empty answer: "€"
// (shown, not written, and not asked again in this run) or no sign at all
// (asked again the next time).
enum class MonedaSinRespuesta { Euro, SinSigno };

void PreguntaSignoMoneda(Modelo& m, QWidget* padre, MonedaSinRespuesta sinRespuesta,
                         const QString& pregunta = kPreguntaSignoMoneda, const QString& titulo = kTituloSignoMoneda);
