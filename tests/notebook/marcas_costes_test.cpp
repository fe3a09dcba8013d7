// The crop cost sheet's marks of the notebook rows follow their rows when a
// notebook editor opens on a new row and drops it, and when the hub deletes
// a row before them.

#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/cuaderno.h"
#include "notebook/form_ges_laboreo.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

namespace prueba_marcas_costes_test {

// Two irrigations, the second struck out on the sheet (mark position 2).
struct ConRiegoExcluido : ConCampaña {
    ConRiegoExcluido()
    {
        for (int k = 0; k < 2; ++k) {
            m->Riegos.Crece();
            m->Riegos.Ultima().CultivoRiego = QStringLiteral("Olivo");
            m->Riegos.Ultima().CosteRiego = 10;
        }
        DimensionaMarcasOperacion(*m);
        m->ExcluidoGastoCultivoOperacion[2] = -1;
    }
    int PosicionMarcada() const
    {
        for (int k = 1; k <= m->ExcluidoGastoCultivoOperacion.Num(); ++k)
            if (m->ExcluidoGastoCultivoOperacion[k] == -1)
                return k;
        return 0;
    }
};

TEST(MarcasCostes, UnaLaborNuevaDejadaNoMueveLaMarca)
{
    ConRiegoExcluido e;
    {
        auto editor = EditorNuevo<FormGesLaboreo>(*e.m, e.m->Labores, e.m->EdicionLabor);
        EXPECT_EQ(e.PosicionMarcada(), 3);
        Pulsa(*editor, "Cancelar");
    }
    EXPECT_EQ(e.m->Labores.Num(), 0);
    EXPECT_EQ(e.PosicionMarcada(), 2);
}

TEST(MarcasCostes, BorrarUnaFilaAnteriorMueveLaMarcaYLaGraba)
{
    ConRiegoExcluido e;
    e.m->Labores.Crece();
    e.m->Labores.Ultima().FincaLabor = QStringLiteral("Finca Norte");
    e.m->ExcluidoGastoCultivoOperacion[2] = 0;
    DimensionaMarcasOperacion(*e.m);
    e.m->ExcluidoGastoCultivoOperacion[3] = -1;
    FormGesCampo* hub = e.AbreCuaderno(12);
    PulsaFila(Hijo<Rejilla>(hub, "GridLaboreo"), 1);
    PulsaConfirmando(*hub, "EliminarLaboreo",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre parcela o recinto  ¿Esta seguro?"));
    EXPECT_EQ(e.m->Labores.Num(), 0);
    EXPECT_EQ(e.PosicionMarcada(), 2);
    EXPECT_EQ(HexDe(LeeBytes(RutaFicheroCampaña(*e.m, QStringLiteral("Operaciones ")))),
              HexDe(Hex("00 00 00 00 02 00  00 00 FF FF")));
}

} // namespace prueba_marcas_costes_test
