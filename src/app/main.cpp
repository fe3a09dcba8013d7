// Labrantis: farm holdings, field notebooks and accounts.
// Copyright the Labrantis developers. GNU GPL version 3 or later.

#include "core/arranque.h"
#include "core/modelo.h"
#include "platform/presentacion.h"
#include "shell/avisos.h"
#include "shell/form_ges_general.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Labrantis"));
    CargaTraduccionesQt();
    EstableceTemaIconos();

    auto modelo = std::make_unique<Modelo>();
    InstalaAvisoErrores(*modelo);
    Main(*modelo, QCoreApplication::applicationDirPath());

    FormGesGeneral ventana(*modelo);
    // Leaving the login ends the program without a trace in the access log.
    if (!ventana.Carga())
        return 0;
    ventana.show();
    return app.exec();
}
