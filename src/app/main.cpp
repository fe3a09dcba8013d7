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
#include <cstring>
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

// --help and -h, as Qt programs take them: the options, and nothing else.
bool PideOpciones(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

void MuestraOpciones()
{
    std::printf(
        "Uso: labrantis [opciones]\n"
        "Labrantis: registros y cuentas de explotaciones agrarias. Lee y guarda sus datos\n"
        "en la carpeta del programa (la del ejecutable).\n"
        "\n"
        "Opciones:\n"
        "  -h, --help            Muestra estas opciones y termina.\n"
        "  %s   Mide el arranque: escribe \"pintado\" en la salida estándar al\n"
        "                        pintarse la ventana principal y termina en cuanto acaba\n"
        "                        de cargar los datos, tras escribir los bytes y ficheros\n"
        "                        leídos (\"leidos BYTES FICHEROS\") y la memoria máxima\n"
        "                        usada (\"pico KB\"). Guarda en la carpeta del programa lo\n"
        "                        que guarda todo arranque: el fichero de usuarios\n"
        "                        (Version.ver), una fila en el registro de accesos\n"
        "                        (Accesos.Acc) y, si faltan, los ajustes con sus valores\n"
        "                        por omisión (General .Ges).\n"
        "\n"
        "También acepta las opciones de Qt, como -platform o -style.\n",
        kSalirTrasPintar);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything of the start: asking for the options starts nothing.
    if (PideOpciones(argc, argv)) {
        MuestraOpciones();
        return 0;
    }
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
