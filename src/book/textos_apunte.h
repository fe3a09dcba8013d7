#pragma once
// The texts of the entry editor: those it shares with the invoice windows,
// and its own. A prompt is never stored: Accept blanks every one of them.

#include "ventanas/textos_libro.h"

#include <QString>

class QComboBox;

namespace TextosApunte {

using namespace TextosLibro;

inline const QString kTransferencia = QStringLiteral("Transferencia");

// The text a list shows, blank when it is one of the prompts.
QString SinAviso(const QComboBox* lista);
bool EsAviso(const QString& texto);

} // namespace TextosApunte
