#pragma once
// The text report of a section in the benchmarks: written into a fresh
// text, timed as the iteration.

#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"

#include <benchmark/benchmark.h>

#include <memory>

// Writes the report of m.Seccion once, timed (the text made, not let go);
// `direcciones` as the report window passes it. Its paragraphs.
inline int CronometraInforme(benchmark::State& estado, Modelo& m, qint16 direcciones)
{
    std::unique_ptr<TextoRico> texto;
    CronometraVuelta(estado, [&] {
        texto = std::make_unique<TextoRico>();
        ContextoInforme c{m, *texto, direcciones, 0, {}};
        EscribeInformeSeccion(c);
    });
    return texto->document()->blockCount();
}
