#pragma once
// The reader's window size for one scope: the size before is put back when
// the scope ends, however it ends (a failed assertion returns early), so a
// whole test binary run with a window of its own keeps it for later tests.

#include "core/items.h"

class VentanaLectorDePrueba {
public:
    explicit VentanaLectorDePrueba(qsizetype bytes) : antes_(LectorBinario::TamañoVentanaDePrueba())
    {
        LectorBinario::VentanaDePrueba(bytes);
    }
    ~VentanaLectorDePrueba() { LectorBinario::VentanaDePrueba(antes_); }
    VentanaLectorDePrueba(const VentanaLectorDePrueba&) = delete;
    VentanaLectorDePrueba& operator=(const VentanaLectorDePrueba&) = delete;

private:
    qsizetype antes_;
};
