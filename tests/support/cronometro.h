#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <ctime>
#include <limits>

// How many times slower a step runs in this build than in the debug build
// the tests' time limits are written for: under the address sanitizer every
// memory access is checked, and each step takes a few times as long.
constexpr qint64 kLentitudDeLaCompilacion =
#if defined(__SANITIZE_ADDRESS__)
    6;
#else
    1;
#endif

// The processor time this process has used, in microseconds.
inline qint64 MicrosDeProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + qint64(t.tv_nsec / 1000);
}

// The processor time this process has used, in milliseconds.
inline qint64 TiempoDeProceso()
{
    return MicrosDeProceso() / 1000;
}

// A time limit in a test tells a fault that multiplies a step's work (a
// pass over a whole list for each of its rows, a list made again at every
// activation) from the sound step, on any machine however busy; the speed of
// the sound step is measured in bench/, never asserted. Each limit says which
// fault it is for and how long the step takes with it, found by planting the
// fault, and lies far from both ends: several times the sound step's time as
// measured with the machine loaded (three times as many threads running as
// it has cores, where even the best of several runs' processor time comes
// out two or three times what it is on an idle machine: the other work
// shares the cores' caches, memory and clock), and below the step's time
// with the fault. A limit relative to another step of the same test keeps
// the same distances. Where an optimised build runs the step with its
// fault within a few times the sound step's time in a debug build on a
// loaded machine (a fault's loop the compiler unrolls, work done mostly in
// Qt's own optimised code), no limit in milliseconds keeps far from both on
// every build: the step is then timed in turns with a reference step of the
// same size in the same run (MejoresTiemposAlternos), the sound form of the
// work the fault multiplies, and the limit is a ratio, which a build's
// speed and a load that weighs on both alike leave as it is.

// The shortest of `veces` runs of `paso`, in milliseconds, for a step that
// works on the window thread without waiting for anything. A time limit in a
// test checks the code, not the machine: each run counts the lesser of the
// time that passed and the processor time the process used meanwhile. On a
// machine whose cores all have more work than they can do, every run of the
// step waits for a core for as long as it works, and the best of several
// runs by the clock alone may still be twice its time; the processor time
// leaves the waits out and keeps the work, which a slow step has to do in
// every run whatever the machine. The time is given in a debug build's
// terms (kLentitudDeLaCompilacion), so that one limit serves every build:
// it still tells a step that goes through a whole list again and again.
template <typename Paso>
qint64 MejorTiempoDeTrabajo(int veces, Paso&& paso)
{
    qint64 mejor = std::numeric_limits<qint64>::max();
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        const qint64 proceso = TiempoDeProceso();
        reloj.start();
        paso();
        mejor = std::min({mejor, reloj.elapsed(), TiempoDeProceso() - proceso});
    }
    return mejor / kLentitudDeLaCompilacion;
}

// A find box's text typed letter by letter into an empty box by `escribe`
// (which puts a text in the box): the whole typing timed as above, the best
// of `veces`.
template <typename Escribe>
qint64 TiempoDeTecleo(const QString& texto, int veces, Escribe&& escribe)
{
    qint64 mejor = std::numeric_limits<qint64>::max();
    for (int i = 0; i < veces; ++i) {
        escribe(QString());
        mejor = std::min(mejor, MejorTiempoDeTrabajo(1, [&] {
                             for (int letras = 1; letras <= texto.size(); ++letras)
                                 escribe(texto.left(letras));
                         }));
    }
    return mejor;
}

// One run of `paso`, timed as above (the lesser of the time passed and the
// processor time used), in microseconds and in this build's own terms.
template <typename Paso>
qint64 MicrosDeTrabajo(Paso&& paso)
{
    QElapsedTimer reloj;
    const qint64 proceso = MicrosDeProceso();
    reloj.start();
    paso();
    return std::min(reloj.nsecsElapsed() / 1000, MicrosDeProceso() - proceso);
}

// The best times of a step and of a reference step of the same test, in
// microseconds, run in turns `veces` times each, so that a load that comes
// and goes weighs on both alike: what a limit relative to the reference
// needs, on any build.
struct TiemposAlternos {
    qint64 paso = std::numeric_limits<qint64>::max();
    qint64 referencia = std::numeric_limits<qint64>::max();
};
template <typename Paso, typename Referencia>
TiemposAlternos MejoresTiemposAlternos(int veces, Paso&& paso, Referencia&& referencia)
{
    TiemposAlternos t;
    for (int i = 0; i < veces; ++i) {
        t.referencia = std::min(t.referencia, MicrosDeTrabajo(referencia));
        t.paso = std::min(t.paso, MicrosDeTrabajo(paso));
    }
    return t;
}
