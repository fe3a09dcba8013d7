// bench_arranque [--datos CARPETA] [--veces N]: the program's start on the
// large data set (the large holding and its at-limit campaign current),
// timed to the first paint of its main window against an empty Qt main
// window, in pairs of runs of the same session so that the machine's noise
// weighs on both. Both are separate processes started with
// --salir-tras-pintar: each tells its first paint on its standard output,
// the moment timed here, and ends when its start is done (the program once
// the rest of its data is loaded), telling its own peak resident memory.
// Reports the wall times, their ratio, the peaks (the program's over the
// whole start, against the bytes its start read), the font look-ups of each
// and the load average.
//
// The program takes its data from its own folder and writes its users file
// and access log there, so it runs as a copy inside a copy of the data set.

#include "bench/datos_bench.h"
#include "platform/primer_pintado.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Ejecucion {
    double pintado = 0;   // seconds to the first paint
    double total = 0;     // seconds to the end, the start's loading done
    long picoKb = 0;      // peak resident set, as the child tells it (its VmHWM)
    QByteArray salida;    // what it wrote on its standard output
    bool bien = false;
};

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

// "pico KB", written by the child at its end; 0 when missing.
long PicoDicho(const QByteArray& salida)
{
    const qsizetype i = salida.indexOf("pico ");
    long long kb = 0;
    if (i < 0 || std::sscanf(salida.constData() + i, "pico %lld", &kb) != 1)
        return 0;
    return long(kb);
}

// Runs `programa` with the measuring switch; the first paint is the moment
// its line "pintado" comes through the pipe.
Ejecucion Ejecuta(const QString& programa, const QString& errores)
{
    Ejecucion e;
    int tubo[2];
    if (pipe(tubo) != 0)
        return e;
    const QByteArray ruta = QFile::encodeName(programa);
    const QByteArray rutaErrores = QFile::encodeName(errores);
    char* args[] = {const_cast<char*>(ruta.constData()), const_cast<char*>(kSalirTrasPintar), nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addclose(&acciones, tubo[1]);
    // Qt's warnings of a display-less run would bury the figures.
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, rutaErrores.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const auto inicio = Reloj::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, ruta.constData(), &acciones, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (error != 0) {
        close(tubo[0]);
        return e;
    }
    char trozo[4096];
    ssize_t n;
    while ((n = read(tubo[0], trozo, sizeof trozo)) > 0) {
        if (e.pintado == 0 && (e.salida + QByteArray(trozo, n)).contains("pintado\n"))
            e.pintado = Segundos(inicio);
        e.salida.append(trozo, n);
    }
    close(tubo[0]);
    int estado = 0;
    if (waitpid(pid, &estado, 0) != pid)
        return e;
    e.total = Segundos(inicio);
    // Not the rusage of wait4: a child started by posix_spawn carries into
    // it the parent's peak from before its exec.
    e.picoKb = PicoDicho(e.salida);
    e.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && e.pintado > 0;
    return e;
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
qint64 BytesLeidos(const QByteArray& salida, qint64* ficheros)
{
    const qsizetype i = salida.indexOf("leidos ");
    long long bytes = 0, n = 0;
    if (i < 0 || std::sscanf(salida.constData() + i, "leidos %lld %lld", &bytes, &n) != 2)
        return 0;
    *ficheros = n;
    return bytes;
}

// How many times a run looks a font up among the system's fonts, one
// untimed run with Qt's log of them on: each new size of a font costs one,
// and the start's cover measures its texts at the sizes it shows them.
int BusquedasFuentes(const QString& programa, const QString& errores)
{
    setenv("QT_LOGGING_RULES", "qt.text.font.match=true", 1);
    const Ejecucion e = Ejecuta(programa, errores);
    unsetenv("QT_LOGGING_RULES");
    QFile log(errores);
    if (!e.bien || !log.open(QIODevice::ReadOnly))
        return -1;
    return int(log.readAll().count("QFontDatabasePrivate::match"));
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
    const QString errores = copia.path() + QStringLiteral("/errores.txt");

    InformaCargaMedia("al empezar");
    // One pair first, untimed: the files come into the page cache and the
    // program writes its users file once.
    Ejecuta(vacia, errores);
    Ejecuta(programa, errores);

    std::vector<double> tVacia, tPrograma, tTotal, ratios, picoVacia, picoPrograma;
    QByteArray salida;
    for (int i = 0; i < veces; ++i) {
        // The order alternates so that neither always runs second.
        Ejecucion v, p;
        if (i % 2 == 0) {
            v = Ejecuta(vacia, errores);
            p = Ejecuta(programa, errores);
        } else {
            p = Ejecuta(programa, errores);
            v = Ejecuta(vacia, errores);
        }
        if (!v.bien || !p.bien) {
            std::fprintf(stderr, "La ejecución %d no terminó bien (errores en %s)\n", i + 1, qPrintable(errores));
            copia.setAutoRemove(false);
            return 1;
        }
        std::printf("par %d: ventana vacía %.1f ms, programa %.1f ms (carga completa %.1f ms), ratio %.2f, "
                    "pico %.1f / %.1f MiB\n",
                    i + 1, v.pintado * 1000, p.pintado * 1000, p.total * 1000, p.pintado / v.pintado,
                    v.picoKb / 1024.0, p.picoKb / 1024.0);
        tVacia.push_back(v.pintado);
        tPrograma.push_back(p.pintado);
        tTotal.push_back(p.total);
        ratios.push_back(p.pintado / v.pintado);
        picoVacia.push_back(double(v.picoKb) * 1024);
        picoPrograma.push_back(double(p.picoKb) * 1024);
        salida = p.salida;
    }

    qint64 ficheros = 0;
    const qint64 bytes = BytesLeidos(salida, &ficheros);
    const double pico = Mediana(picoPrograma), base = Mediana(picoVacia);
    const double mib = 1024.0 * 1024.0;
    std::printf("\nprimer pintado, medianas: ventana vacía %.1f ms, programa %.1f ms (carga completa %.1f ms)\n",
                Mediana(tVacia) * 1000, Mediana(tPrograma) * 1000, Mediana(tTotal) * 1000);
    std::printf("ratio_tiempo (mediana de los pares): %.2f\n", Mediana(ratios));
    std::printf("leídos al arrancar: %.1f MiB en %lld ficheros\n", bytes / mib, static_cast<long long>(ficheros));
    std::printf("pico de memoria: programa %.1f MiB, ventana vacía %.1f MiB\n", pico / mib, base / mib);
    if (bytes > 0)
        std::printf("ratio_memoria (pico / leídos): %.2f; sin la ventana vacía: %.2f\n", pico / double(bytes),
                    (pico - base) / double(bytes));
    std::printf("búsquedas de fuentes hasta el final del arranque: programa %d, ventana vacía %d\n",
                BusquedasFuentes(programa, errores), BusquedasFuentes(vacia, errores));
    InformaCargaMedia("al terminar");
    return 0;
}
