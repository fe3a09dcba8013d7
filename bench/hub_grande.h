#pragma once
// A hub on the benchmarks' large data set (`Datos` makes it), shown at a
// fixed size with its first section painted; made on first use (`Uno`) and
// let go (`uno.reset()`) before the application object goes.

#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

template <class Hub, std::unique_ptr<Modelo> (*Datos)() = ModeloCargado>
struct HubGrande {
    std::unique_ptr<Modelo> m = Datos();
    Hub hub{*m, nullptr};
    HubGrande()
    {
        hub.resize(1200, 800);
        hub.Carga();
        hub.show();
        Pinta();
    }
    void Pinta()
    {
        QApplication::processEvents();
        hub.repaint();
        // The window's repaint does not reach into the grid's viewport.
        if (auto* seccion = hub.Seccion(hub.SeccionMostrada()))
            seccion->Grid()->viewport()->repaint();
    }
    // The rows of a section's list, without its header.
    int Filas(int seccion) const { return hub.Seccion(seccion)->Grid()->Filas() - 1; }

    // Each iteration switches from list `desde` to list `seccion`, that
    // switch timed up to the grid painted; counter "filas".
    void MideCambio(benchmark::State& estado, int desde, int seccion)
    {
        for (auto _ : estado) {
            hub.CambiaSeccion(desde);
            Pinta();
            CronometraVuelta(estado, [&] {
                hub.CambiaSeccion(seccion);
                Pinta();
            });
        }
        estado.counters["filas"] = Filas(seccion);
    }

    // Activations of the hub on list `seccion`, shown and painted, with
    // nothing changed: what each one costs with its events handled, and
    // how often it rebuilt the list (counters "filas" and
    // "reconstrucciones").
    void MideActivacion(benchmark::State& estado, int seccion)
    {
        hub.CambiaSeccion(seccion);
        Pinta();
        MideActivacionMostrada(estado, seccion);
        estado.counters["filas"] = Filas(seccion);
    }
    // The same on the list as it is shown now.
    void MideActivacionMostrada(benchmark::State& estado, int seccion)
    {
        const int antes = hub.Seccion(seccion)->Reconstrucciones();
        for (auto _ : estado) {
            hub.Activa();
            QApplication::processEvents();
        }
        estado.counters["reconstrucciones"] = hub.Seccion(seccion)->Reconstrucciones() - antes;
    }

    static inline std::unique_ptr<HubGrande> uno;
    static HubGrande& Uno()
    {
        if (!uno)
            uno = std::make_unique<HubGrande>();
        return *uno;
    }
};
