#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <limits>

// The shortest of `veces` runs of `paso`, in milliseconds. A time limit in a
// test checks the code, not the machine: one run slowed by another process
// on a busy machine must not fail it, while a slow step fails every run.
template <typename Paso>
qint64 MejorTiempo(int veces, Paso&& paso)
{
    qint64 mejor = std::numeric_limits<qint64>::max();
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        paso();
        mejor = std::min(mejor, reloj.elapsed());
    }
    return mejor;
}

// The processor time this process has used, in milliseconds.
inline qint64 TiempoDeProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + qint64(t.tv_nsec / 1000000);
}

// The same for a step that works on the window thread without waiting for
// anything: each run counts the lesser of the time that passed and the
// processor time the process used meanwhile. On a machine whose cores all
// have more work than they can do, every run of the step waits for a core
// for as long as it works, and the best of several runs may still be twice
// its time; the processor time leaves the waits out and keeps the work,
// which a slow step has to do in every run whatever the machine.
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
    return mejor;
}
