#pragma once

#include <QElapsedTimer>
#include <algorithm>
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
