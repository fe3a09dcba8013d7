#pragma once
// The notebook's per-record reports in tests: the print dialog answered by a
// script (entries of its record list picked by position, or none), the
// documents caught with fixed metrics: at 12 pt a column is 2.4 mm and a line
// 4.8 mm, at 10 pt 2 mm and 4 mm, at 8 pt 1.6 mm and 3.2 mm.

#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/informe_elegido.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace prueba_informes_prueba {

inline constexpr double kCol8 = 1.6;
inline constexpr double kCol10 = 2.0;
inline constexpr double kCol12 = 2.4;

using Informe = InformeElegido::Informe;

class InformeCuaderno : public InformeElegido {};

// The texts from `primera` up to (not including) `hasta`, or to the end.
QStringList Entre(const QStringList& textos, const QString& primera, const QString& hasta = QString());

} // namespace prueba_informes_prueba
