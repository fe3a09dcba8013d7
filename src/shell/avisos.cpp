#include "shell/avisos.h"

#include "core/modelo.h"
#include "platform/dialogos.h"

#include <QApplication>

void InstalaAvisoErrores(Modelo& m)
{
    m.AvisoErrorGrabacion = [](const QString& mensaje) {
        Dialogo::Mensaje(QApplication::activeWindow(), mensaje, Dialogo::kTituloAviso, Dialogo::Icono::Critico);
    };
}
