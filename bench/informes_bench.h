#pragma once
// The text report of a section in the benchmarks, timed as the user waits
// for it in the report window: written apart, then shown in a text box on
// screen up to its paint. "ratio" is that time over the yardstick's, a
// document of the same text without formats made at once (DocumentoPlano).

#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

// Writes and shows the report of m.Seccion once, timed; `direcciones` as
// the report window passes it. Its paragraphs.
inline int CronometraInforme(benchmark::State& estado, Modelo& m, qint16 direcciones)
{
    TextoRico texto;
    texto.resize(900, 650);
    texto.show();
    QApplication::processEvents();
    QElapsedTimer reloj;
    reloj.start();
    texto.TomaTexto(InformeSeccion(nullptr, m, direcciones, texto.FormatoInicial()));
    texto.repaint();
    const double t = SegundosReloj(reloj);
    estado.SetIterationTime(t);
    estado.PauseTiming();
    const double plano = DocumentoPlano(texto.TextoPlano());
    estado.ResumeTiming();
    estado.counters["ratio"] = plano > 0 ? t / plano : 0;
    return int(texto.NumParrafos());
}
