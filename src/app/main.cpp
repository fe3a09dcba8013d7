// Labrantis: farm holdings, field notebooks and accounts.
// Copyright the Labrantis developers. GNU GPL version 3 or later.

#include "base/fichero.h"
#include "core/arranque.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "costs/costs.h"
#include "platform/precarga.h"
#include "platform/en_pantalla.h"
#include "platform/monton_arranque.h"
#include "platform/presentacion.h"
#include "platform/primer_pintado.h"
#include "platform/principio_cajas.h"
#include "platform/solo_lectura.h"
#include "shell/avisos.h"
#include "shell/form_ges_general.h"

#include <QApplication>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
#include <memory>

namespace {

// The start benchmark weighs the peak memory against the bytes the start
// read: told on the standard output as "leidos BYTES FICHEROS".
void InformaLecturas(const QStringList& rutas)
{
    qint64 bytes = 0;
    const QSet<QString> distintas(rutas.begin(), rutas.end());
    for (const QString& ruta : distintas)
        bytes += QFileInfo(ruta).size();
    std::printf("leidos %lld %lld\n", static_cast<long long>(bytes), static_cast<long long>(distintas.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    MontonArranqueEnPaginasGrandes();
    // With --salir-tras-pintar the program tells its first paint and ends
    // once its start is done, so that a start can be timed. It stores what
    // every start stores in its folder: the users file, a row for the run in
    // the access log and, where they are missing, the settings with their
    // defaults.
    EspañolComoLocaleDelSistema();
    const bool medida = PideSalirTrasPintar(argc, argv);
    QStringList leidos;
    if (medida)
        AnotaLecturas(&leidos);

    // What Qt would load on the main thread for the first paint is loaded
    // beside it meanwhile.
    PrecargaBibliotecas bibliotecas;
    QApplication app(argc, argv);
    PrecargaFuentes fuentes;
    QApplication::setApplicationName(QStringLiteral("Labrantis"));
    EstableceEspañol();
    EstableceTemaIconos();
    FormGesGeneral::AnticipaIconos();
    MantieneVentanasEnPantalla();
    CajasSoloLectura();
    CajasMuestranPrincipio();

    auto modelo = std::make_unique<Modelo>();
    InstalaAvisoErrores(*modelo);
    InstalaCalculadoraRiego();
    Main(*modelo, QCoreApplication::applicationDirPath());
    // Without a login to wait for, the holdings list is decoded on a thread
    // of its own while the window is made.
    std::unique_ptr<LecturaAparte> primeros;
    if (!FormGesGeneral::PideEntrada(*modelo))
        primeros = EmpiezaFicherosProgramaPrimeros(*modelo);

    FormGesGeneral ventana(*modelo);
    // Leaving the login ends the program without a trace in the access log.
    if (!ventana.CargaPrimeraPantalla(std::move(primeros)))
        return 0;
    ventana.show();
    // The window is up at once; the rest of the data loads right after its
    // first paint, and what the user does meanwhile waits until it is done.
    TrasPrimerPintado(ventana, [&] {
        if (medida)
            AnunciaPintado();
        ventana.CargaResto();
        if (medida)
            QCoreApplication::quit();
    });
    const int resultado = app.exec();
    if (medida) {
        AnotaLecturas(nullptr);
        InformaLecturas(leidos);
        AnunciaPicoMemoria();
    }
    return resultado;
}
