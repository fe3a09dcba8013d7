#pragma once
// A hub on the benchmarks' large data set (`Datos` makes it), shown at a
// fixed size with its first section painted; made on first use (`Uno`) and
// let go (`uno.reset()`) before the application object goes.

#include "bench/datos_bench.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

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

    static inline std::unique_ptr<HubGrande> uno;
    static HubGrande& Uno()
    {
        if (!uno)
            uno = std::make_unique<HubGrande>();
        return *uno;
    }
};
