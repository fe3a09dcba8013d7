#pragma once
// The lists of the integrated-production hub, in the order of their section
// buttons (Seccion 26 on): the phenological stages and the agents of the
// masters, the products recommended by crop and agent, the pest counts.

#include "ventanas/seccion_hub.h"

#include <QColor>

class QWidget;
struct Modelo;

// The lists' background and the colour a row left takes back: light cyan.
inline const QColor kCianPI{192, 255, 255};

constexpr int kPrimeraSeccionPI = 26;
// The list of the products, third of the hub.
constexpr int kSeccionProductosPI = 3;
// The Seccion number of the pest counts.
constexpr int kSeccionJustificacionesPI = 29;

SeccionHub* CreaSeccionFenologias(QWidget* hub, Modelo& m);
SeccionHub* CreaSeccionPlagas(QWidget* hub, Modelo& m);
// Narrowed by ComboCultivo and ComboPlagas until the next activation, which
// lists the whole tree again.
SeccionHub* CreaSeccionProductos(QWidget* hub, Modelo& m);
// The pest counts of the current campaign.
SeccionHub* CreaSeccionJustificaciones(QWidget* hub, Modelo& m);

// The light-cyan grid and section button of a list of the hub.
void PintaSeccionPI(SeccionHub& s);

// The word of an agent type (1 "Plaga" … 5 "Fauna auxiliar"), empty for any
// other value.
QString TipoPlagaTexto(int tipo);
