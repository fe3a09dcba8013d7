#pragma once
// The seven lists of the cross-compliance hub, one per table, in the order
// of their section buttons (Seccion 19 to 25): planting, maintenance,
// cleaning and disinfection, structural elements, stubble and remains,
// waste, other environmental actions.

#include "ventanas/seccion_hub.h"

#include <QColor>

class QWidget;
struct Modelo;

// The lists' background and the colour a row left takes back: light blue.
inline const QColor kAzulCondicionalidad{192, 192, 255};

constexpr int kPrimeraSeccionCondicionalidad = 19;
constexpr int kNumSeccionesCondicionalidad = 7;

// The list of section `indice` (1 … 7) over hub `hub`.
SeccionHub* CreaSeccionCondicionalidad(QWidget* hub, Modelo& m, int indice);

// The advice when New finds a table of the campaign at its last row:
// `entradas` names its records ("órdenes de tratamiento").
void AvisaTablaLlenaCondicionalidad(QWidget* ventana, const QString& entradas);

// Print and Text of a list of the cross-compliance and integrated-production
// hubs follow what it shows: enabled exactly while it has rows, so disabled
// again once its last row is deleted or a campaign switch empties it.
void InformesSegunFilas(SeccionHub& s, bool hayFilas);

// The modified flag of each table (1 … 7), which Salir clears.
qint16& ModificadoCondicionalidad(Modelo& m, int indice);
