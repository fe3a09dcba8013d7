#pragma once
// The pictures of the main window's toolbar keys and side buttons: names of
// the freedesktop icon theme, chosen by what each command does.

#include <QString>

// The icon name of a toolbar key ("Abrir", "Salir"), "" when it has none.
QString IconoClaveBarra(const QString& clave);
// The icon name of a side button by its object name ("BotonRiego"), "" when
// it has none.
QString IconoBotonLateral(const QString& boton);
