#pragma once
// The model the reader targets read into: one holding with one campaign, so
// that the campaign list is read too, its files under `ruta`.

#include "core/modelo.h"

#include <new>

// It lives as long as the fuzzer and is built again in place for each read:
// a fresh 400 KB model from the allocator for each input cost more than the
// reading itself, in new pages, and copying a clean one over it cost as much
// again.
inline Modelo& ModeloDePrueba(const QString& ruta)
{
    static auto* memoria = static_cast<Modelo*>(::operator new(sizeof(Modelo)));
    static bool construido = false;
    if (construido)
        memoria->~Modelo();
    Modelo* m = new (memoria) Modelo();
    construido = true;
    m->RutaPrograma = ruta;
    m->RutaExplotacion = m->RutaPrograma;
    m->SufijoExplotacion = QStringLiteral("F.Exp");
    m->SufijoCampaña = QStringLiteral("F Ejercicio 1.Cam");
    m->AvisoErrorGrabacion = [](const QString&) {};
    m->Explotaciones.Crece();
    m->Explotaciones[1].NombreExplotacion = QStringLiteral("F");
    m->ExplotacionActual = 1;
    m->CampañaActual = 1;
    return *m;
}
