#pragma once
// The icon theme's pictures, drawn as Qt's theme icons draw them (the same
// file for each size, the same pixels in every mode) at a fraction of the
// cost: the name is looked up once, each SVG file is read and parsed once,
// and each size is drawn once, its disabled and selected looks made from
// it by the style.

#include <QIcon>
#include <QList>
#include <QString>

// The theme's icon `nombre`, as QIcon::fromTheme gives it; a null icon when
// QIcon::hasThemeIcon would say the theme has none.
QIcon IconoDelTema(const QString& nombre);

// A theme icon a window is about to show, at the size it shows it.
struct IconoAnticipado {
    QString nombre;
    int lado = 0;
};

// Looks up and draws those icons on a thread of its own, while the main
// thread goes on building the window: IconoDelTema then takes what was
// found and drawn (waiting for a name still in hand) instead of doing it.
// The pictures are the same either way.
void AnticipaIconos(const QList<IconoAnticipado>& iconos);
