#pragma once
// The treatment orders of the campaign, section 30 of the integrated-
// production hub: New, Edit, Copy and Delete through the order editor.

#include "ventanas/seccion_hub.h"

class QWidget;
struct Modelo;

constexpr int kSeccionOrdenes = 30;

SeccionHub* CreaSeccionOrdenes(QWidget* hub, Modelo& m);
