#pragma once
// What the advice names when New finds a table of the holding at its last
// row (AvisaTablaLlena): the same words from the holding hub as from every
// "+" of another window.

#include <QString>

inline const QString kFincasNoCaben = QStringLiteral("fincas en esta explotación");
inline const QString kAsesoresNoCaben = QStringLiteral("asesores y aplicadores en esta explotación");
inline const QString kMaquinasNoCaben = QStringLiteral("máquinas en esta explotación");
inline const QString kPersonasNoCaben = QStringLiteral("trabajadores en esta explotación");
