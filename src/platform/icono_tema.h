#pragma once
// The icon theme's pictures, drawn as Qt's theme icons draw them (the same
// file for each size, the same pixels in every mode) at a fraction of the
// cost: the name is looked up once, each SVG file is read and parsed once,
// and each size is drawn once, its disabled and selected looks made from
// it by the style.

#include <QIcon>
#include <QString>

// The theme's icon `nombre`, as QIcon::fromTheme gives it; a null icon when
// QIcon::hasThemeIcon would say the theme has none.
QIcon IconoDelTema(const QString& nombre);
