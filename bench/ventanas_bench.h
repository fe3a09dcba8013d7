#pragma once
// The main of the benchmarks of windows, and the seconds of a timed step.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

// Draws off screen unless a platform is named, keeps the application object
// alive while the benchmarks named in the arguments run (the data folder
// taken out first), and calls `alCerrar` before that object goes, to free the
// windows the benchmarks kept. Returns the exit status.
int CorreBenchmarksDeVentanas(int argc, char** argv, void (*alCerrar)());

// The control of type T named `nombre` inside `dentro`, found as the tests
// find it. A control renamed or moved by a change of its window stops the
// run with a message that names it and where it was looked for, instead of
// a crash on a null pointer in the middle of the benchmarks.
template <class T>
T& Control(const QObject& dentro, const QString& nombre)
{
    if (T* control = dentro.findChild<T*>(nombre))
        return *control;
    std::fprintf(stderr, "El control %s no está en %s (%s): el benchmark no puede seguir.\n",
                 qUtf8Printable(nombre), qUtf8Printable(dentro.objectName()), dentro.metaObject()->className());
    std::fflush(stderr);
    std::_Exit(3);
}

// A timer's time in seconds, for a benchmark that times its own step.
inline double SegundosReloj(const QElapsedTimer& reloj)
{
    return double(reloj.nsecsElapsed()) / 1e9;
}

// Runs `paso` once and gives its time as the iteration's, for a benchmark
// with manual time: what the iteration does before it is not timed. Its
// seconds.
template <class Paso>
double CronometraVuelta(benchmark::State& estado, Paso&& paso)
{
    QElapsedTimer reloj;
    reloj.start();
    paso();
    const double s = SegundosReloj(reloj);
    estado.SetIterationTime(s);
    return s;
}

// The yardstick of a rich-text document: a document of the same text
// without formats, made at once from the plain text. Its seconds.
inline double DocumentoPlano(const QString& texto)
{
    QElapsedTimer reloj;
    reloj.start();
    QTextDocument plano;
    plano.setUndoRedoEnabled(false);
    plano.setPlainText(texto);
    return SegundosReloj(reloj);
}
