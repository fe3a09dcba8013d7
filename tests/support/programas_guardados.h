#pragma once
// The weekly programmes stored before a place's editor fails to write its
// file: the tests that show a place left unstored takes no room in them.

#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>

struct ProgramasGuardados {
    QString ruta;
    QByteArray bytes;

    // The programmes sized to the places stored, given what `programa` puts
    // in them, and written; then a folder where `fichero` should be, so that
    // the next write of that file fails.
    ProgramasGuardados(Modelo& m, const std::function<void(Modelo&)>& programa, const QString& fichero)
    {
        PreparaRutaCampaña(m);
        DimensionaProgramacion(m);
        programa(m);
        ruta = RutaFicheroCampaña(m, QStringLiteral("Programacion "));
        EXPECT_TRUE(GrabaFicheroProgramacion(m));
        bytes = LeeBytes(ruta);
        EXPECT_TRUE(QDir().mkpath(fichero));
    }

    // The file as it was written, laid out for `parcelas` sectors and
    // `fincas` farms.
    void CompruebaIntacto(Modelo& m, int parcelas, int fincas) const
    {
        EXPECT_EQ(LeeBytes(ruta), bytes);
        DatosProgramacion d;
        EXPECT_EQ(LeeProgramacionExacta(m, ruta, parcelas, fincas, d), LecturaProgramacion::Exacta);
    }
};
