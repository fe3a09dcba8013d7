// bench_arranque [--datos CARPETA] [--veces N]: the program's start on the
// large data set (the large holding and its at-limit campaign current),
// timed to the first paint of its main window against an empty Qt main
// window, in pairs of runs of the same session so that the machine's noise
// weighs on both. Both are separate processes ended by their first paint
// (--salir-tras-pintar). Reports the wall times, their ratio, and the
// program's peak resident memory against the bytes its start read.
//
// The program takes its data from its own folder and writes its users file
// and access log there, so it runs as a copy inside a copy of the data set.

#include "bench/datos_bench.h"
#include "platform/salida_medida.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Ejecucion {
    double segundos = 0;
    long picoKb = 0;   // peak resident set (the child's VmHWM)
    bool bien = false;
};

// Runs `programa` with the measuring switch, its standard output to `salida`.
Ejecucion Ejecuta(const QString& programa, const QString& salida)
{
    const QByteArray ruta = QFile::encodeName(programa);
    const QByteArray rutaSalida = QFile::encodeName(salida);
    char* args[] = {const_cast<char*>(ruta.constData()), const_cast<char*>(kSalirTrasPintar), nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, rutaSalida.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Qt's warnings of a display-less run would bury the figures.
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, (rutaSalida + ".err").constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Ejecucion e;
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, ruta.constData(), &acciones, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (error != 0)
        return e;
    int estado = 0;
    rusage uso{};
    if (wait4(pid, &estado, 0, &uso) != pid)
        return e;
    e.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    e.picoKb = uso.ru_maxrss;
    e.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return e;
}

bool CopiaCarpeta(const QString& origen, const QString& destino)
{
    QDirIterator it(origen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString copia = destino + QLatin1Char('/') + QDir(origen).relativeFilePath(ruta);
        if (!QDir().mkpath(QFileInfo(copia).path()) || !QFile::copy(ruta, copia))
            return false;
    }
    return true;
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "leidos BYTES FICHEROS", written by the program at its end.
qint64 BytesLeidos(const QString& salida, qint64* ficheros)
{
    QFile f(salida);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    long long bytes = 0, n = 0;
    if (std::sscanf(f.readAll().constData(), "leidos %lld %lld", &bytes, &n) != 2)
        return 0;
    *ficheros = n;
    return bytes;
}

int TomaVeces(int& argc, char** argv)
{
    int veces = 7, j = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--veces") == 0 && i + 1 < argc)
            veces = std::max(1, std::atoi(argv[++i]));
        else
            argv[j++] = argv[i];
    }
    argc = j;
    return veces;
}

} // namespace

int main(int argc, char** argv)
{
    TomaCarpetaDatos(argc, argv);
    const int veces = TomaVeces(argc, argv);
    // Without a desktop both processes draw off screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QTemporaryDir copia;
    const QString programa = copia.path() + QStringLiteral("/labrantis");
    if (!copia.isValid() || !CopiaCarpeta(Carpeta(), copia.path())
        || !QFile::copy(QStringLiteral(LABRANTIS_PROGRAMA), programa)) {
        std::fprintf(stderr, "No se pudo copiar los datos y el programa a %s\n", qPrintable(copia.path()));
        return 1;
    }
    const QString vacia = QStringLiteral(LABRANTIS_VENTANA_VACIA);
    const QString salida = copia.path() + QStringLiteral("/salida.txt");

    // One pair first, untimed: the files come into the page cache and the
    // program writes its users file once.
    Ejecuta(vacia, salida);
    Ejecuta(programa, salida);

    std::vector<double> tVacia, tPrograma, ratios, picoVacia, picoPrograma;
    for (int i = 0; i < veces; ++i) {
        // The order alternates so that neither always runs second.
        Ejecucion v, p;
        if (i % 2 == 0) {
            v = Ejecuta(vacia, salida);
            p = Ejecuta(programa, salida);
        } else {
            p = Ejecuta(programa, salida);
            v = Ejecuta(vacia, salida);
        }
        if (!v.bien || !p.bien) {
            std::fprintf(stderr, "La ejecución %d no terminó bien\n", i + 1);
            return 1;
        }
        std::printf("par %d: ventana vacía %.1f ms, programa %.1f ms, ratio %.2f, pico %.1f / %.1f MiB\n", i + 1,
                    v.segundos * 1000, p.segundos * 1000, p.segundos / v.segundos, v.picoKb / 1024.0,
                    p.picoKb / 1024.0);
        tVacia.push_back(v.segundos);
        tPrograma.push_back(p.segundos);
        ratios.push_back(p.segundos / v.segundos);
        picoVacia.push_back(double(v.picoKb) * 1024);
        picoPrograma.push_back(double(p.picoKb) * 1024);
    }

    qint64 ficheros = 0;
    const qint64 bytes = BytesLeidos(salida, &ficheros);
    const double pico = Mediana(picoPrograma), base = Mediana(picoVacia);
    const double mib = 1024.0 * 1024.0;
    std::printf("\nventana vacía: mediana %.1f ms\n", Mediana(tVacia) * 1000);
    std::printf("programa:      mediana %.1f ms\n", Mediana(tPrograma) * 1000);
    std::printf("ratio_tiempo (mediana de los pares): %.2f\n", Mediana(ratios));
    std::printf("leídos al arrancar: %.1f MiB en %lld ficheros\n", bytes / mib, static_cast<long long>(ficheros));
    std::printf("pico de memoria: programa %.1f MiB, ventana vacía %.1f MiB\n", pico / mib, base / mib);
    if (bytes > 0)
        std::printf("ratio_memoria (pico / leídos): %.2f; sin la ventana vacía: %.2f\n", pico / double(bytes),
                    (pico - base) / double(bytes));
    return 0;
}
