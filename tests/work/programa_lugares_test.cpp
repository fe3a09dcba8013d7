#include "core/ficheros/estructura.h"
#include "core/ficheros/parcelas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_finca.h"
#include "platform/dialogos.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "work/programa_semanal.h"
#include "work/work.h"

#include <gtest/gtest.h>

namespace prueba_programa_lugares_test {

// A holding with campaigns 2023 and 2024 (current), three sectors in 2024
// and two in 2023, and one farm; each sector's week 0 holds its number of
// hours, the farm's 9 in both campaigns.
struct ConProgramas : Entorno {
    ConProgramas()
    {
        PreparaExplotacion(*m, QStringLiteral("X"), {QStringLiteral("2023"), QStringLiteral("2024")}, 1);
        Guarda(2);   // 2023: two sectors
        m->CampañaActual = 2;
        PreparaRutaCampaña(*m);
        Guarda(3);
    }
    // The current campaign's sectors, farm and programme files.
    void Guarda(int sectores)
    {
        PreparaRutaCampaña(*m);
        m->Parcelas.Redimensiona(sectores);
        for (int k = 1; k <= sectores; ++k)
            m->Parcelas[k].NombreParcela = QStringLiteral("S%1").arg(k);
        m->Fincas.Redimensiona(1);
        m->Fincas[1].NombreFinca = QStringLiteral("F");
        ASSERT_TRUE(GrabaFicheroParcelas(*m));
        ASSERT_TRUE(GrabaFicheroFincas(*m));
        DimensionaProgramacion(*m);
        for (int k = 1; k <= sectores; ++k)
            m->ProgramasParcelas[k].ProgramaRiego[0].HorasParcelaProgramaRiego = qint16(k);
        m->ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego = 9;
        ASSERT_TRUE(GrabaFicheroProgramacion(*m));
        BorraProgramacion(*m);
    }
    QString Fichero(int campaña)
    {
        const int actual = m->CampañaActual;
        m->CampañaActual = campaña;
        CalculaSufijoCampaña(*m);
        const QString ruta = RutaFicheroCampaña(*m, QStringLiteral("Programacion "));
        m->CampañaActual = actual;
        CalculaSufijoCampaña(*m);
        return ruta;
    }
    // The programme of campaign `campaña` read for these numbers.
    DatosProgramacion Lee(int campaña, int sectores, int fincas)
    {
        DatosProgramacion d;
        EXPECT_EQ(LeeProgramacionExacta(*m, Fichero(campaña), sectores, fincas, d), LecturaProgramacion::Exacta)
            << campaña;
        return d;
    }
};

qint16 Horas(const DatosProgramacion& d, int sector)
{
    return d.ProgramasParcelas[sector].ProgramaRiego[0].HorasParcelaProgramaRiego;
}

TEST(ProgramaLugares, BorrarUnSectorLlevaLosSiguientesConSuPrograma)
{
    ConProgramas e;
    e.m->Parcelas.Borra(2);
    ProgramacionParcelaEliminada(*e.m, 2);
    const DatosProgramacion d = e.Lee(2, 2, 1);
    EXPECT_EQ(Horas(d, 1), 1);
    EXPECT_EQ(Horas(d, 2), 3);
    EXPECT_EQ(d.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 9);
    // The other campaign's sectors are its own.
    EXPECT_EQ(LeeBytes(e.Fichero(1)).size(), 5720 * 3);
}

TEST(ProgramaLugares, UnSectorNuevoEntraVacioAlFinal)
{
    ConProgramas e;
    e.m->Parcelas.Crece();
    ProgramacionParcelaAñadida(*e.m);
    const DatosProgramacion d = e.Lee(2, 4, 1);
    EXPECT_EQ(Horas(d, 3), 3);
    EXPECT_EQ(Horas(d, 4), 0);
}

TEST(ProgramaLugares, UnaFincaNuevaReescribeCadaCampaña)
{
    ConProgramas e;
    e.m->Fincas.Crece();
    ProgramacionFincaAñadida(*e.m);
    for (const auto& [campaña, sectores] : {std::pair{1, 2}, std::pair{2, 3}}) {
        const DatosProgramacion d = e.Lee(campaña, sectores, 2);
        EXPECT_EQ(Horas(d, 2), 2) << campaña;
        EXPECT_EQ(d.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 9) << campaña;
        EXPECT_EQ(d.ProgramasFincas[2].ProgramaRiego[0].HorasFincaProgramaRiego, 0) << campaña;
    }
    EXPECT_EQ(e.m->CampañaActual, 2);

    e.m->Fincas.Borra(1);
    ProgramacionFincaEliminada(*e.m, 1);
    const DatosProgramacion d = e.Lee(1, 2, 1);
    EXPECT_EQ(d.ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 0);
}

TEST(ProgramaLugares, UnFicheroQueYaNoCoincideNoSeToca)
{
    ConProgramas e;
    const QByteArray antes = LeeBytes(e.Fichero(2));
    e.m->Parcelas.Crece();
    e.m->Parcelas.Crece();   // two added, one told
    ProgramacionParcelaAñadida(*e.m);
    EXPECT_EQ(LeeBytes(e.Fichero(2)), antes);
}

TEST(ProgramaLugares, LaFincaAceptadaEnSuEditorEntraEnLosFicheros)
{
    ConProgramas e;
    e.m->Fincas.Crece();
    e.m->EdicionFinca.Nuevo = -1;
    {
        FormGesFinca f(*e.m);
        f.show();
        Teclea(f, "TextNombreFinca", QStringLiteral("Nueva"));
        Pulsa(f, "AceptarFinca");
    }
    ASSERT_EQ(e.m->Fincas.Num(), 2);
    e.Lee(1, 2, 2);
    e.Lee(2, 3, 2);
}

} // namespace prueba_programa_lugares_test

namespace prueba_programa_lugares_test {

TEST(ProgramaLugares, EliminarTodasLasFincasLasQuitaDeCadaCampaña)
{
    ConProgramas e;
    {
        auto f = EditorEnFila<FormGesFinca>(*e.m, e.m->EdicionFinca, 1);
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Confirmacion,
                     QStringLiteral("Confirmar la eliminación de todas las fincas o agrupación de sectores  ¿Esta seguro?"));
        Pulsa(*f, "EliminarTodo");
        Pulsa(*f, "AceptarFinca");
    }
    EXPECT_EQ(e.m->Fincas.Num(), 0);
    EXPECT_EQ(Horas(e.Lee(1, 2, 0), 2), 2);
    EXPECT_EQ(Horas(e.Lee(2, 3, 0), 3), 3);
}

} // namespace prueba_programa_lugares_test
