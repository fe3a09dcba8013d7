#pragma once
// The main of the benchmarks of windows, and the seconds of a timed step.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QString>
#include <QTextDocument>

// Draws off screen unless a platform is named, keeps the application object
// alive while the benchmarks named in the arguments run (the data folder
// taken out first), and calls `alCerrar` before that object goes, to free the
// windows the benchmarks kept. Returns the exit status.
int CorreBenchmarksDeVentanas(int argc, char** argv, void (*alCerrar)());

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
