#pragma once
// A generated data set in a test's program folder, loaded as the program
// loads it (for the test binaries that link the generator).

#include "core/cargas.h"
#include "support/ayuda.h"
#include "tools/generador.h"

#include <gtest/gtest.h>

// Generates into the test's program folder; failed writes go to e.errores.
inline void GeneraEnEntorno(Entorno& e, OpcionesGenerador o = OpcionesGenerador::Pequeñas())
{
    o.AvisoError = [&e](const QString& texto) { e.errores << texto; };
    GeneraDatos(e.carpeta.path(), o);
}

// The program and holding groups read and the campaign's suffix set, as the
// main window does before it reads the campaign.
inline void CargaHastaCampaña(Modelo& m)
{
    CargaFicherosPrograma(m);
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    CalculaSufijoCampaña(m);
}

// The three groups, loaded as the main window loads them when it starts.
inline void CargaComoAlEmpezar(Modelo& m)
{
    CargaHastaCampaña(m);
    CargaFicherosCampaña(m);
}

// A small generated set with `tratamientos` treatments, loaded up to the
// campaign; a failed write fails the test (the caller checks
// HasFatalFailure).
inline void GeneraPequeñoHastaCampaña(Entorno& e, int tratamientos)
{
    OpcionesGenerador o = OpcionesGenerador::Pequeñas();
    o.Tratamientos = tratamientos;
    GeneraEnEntorno(e, o);
    ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
    CargaHastaCampaña(*e.m);
}

// A small generated set loaded as the main window loads it when it starts;
// a failed write fails the test (the caller checks HasFatalFailure, or
// wraps the call in ASSERT_NO_FATAL_FAILURE).
inline void GeneraYCargaComoAlEmpezar(Entorno& e)
{
    GeneraEnEntorno(e);
    ASSERT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
    CargaComoAlEmpezar(*e.m);
}
