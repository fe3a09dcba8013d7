// New on a table of the holding at its last row, from the holding hub and
// from a "+" of another window: no editor opens, the advice names the
// records and the limit, and nothing is written.

#include "core/modelo.h"
#include "holding/form_cultivos_campana.h"
#include "holding/holding.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>

namespace prueba_tablas_llenas_test {

namespace {

using Dialogo::Tipo;

struct Caso {
    int seccion;
    const char* nuevo;
    const char* registros;
    void (*llena)(Modelo&);
    int (*num)(const Modelo&);
    bool (*mas)(Modelo&, int, QWidget*);
};

template <auto Tabla_>
void Llena(Modelo& m)
{
    (m.*Tabla_).Redimensiona(Tabla<int>::MaxFilas);
}

template <auto Tabla_>
int Num(const Modelo& m)
{
    return (m.*Tabla_).Num();
}

QStringList Ficheros(const Modelo& m)
{
    return QDir(m.RutaExplotacion).entryList(QDir::Files);
}

} // namespace

TEST(TablasLlenasExplotacion, NuevoYMasLoDicenSinAbrirNiGrabarNada)
{
    const Caso casos[] = {
        {3, "NewFinca", "fincas en esta explotación", Llena<&Modelo::Fincas>, Num<&Modelo::Fincas>, AbreFincaNueva},
        {4, "NewDecreto", "asesores y aplicadores en esta explotación", Llena<&Modelo::Asesores>,
         Num<&Modelo::Asesores>, AbreAsesorNuevo},
        {5, "NewMaquinaria", "máquinas en esta explotación", Llena<&Modelo::Maquinas>, Num<&Modelo::Maquinas>,
         AbreMaquinaNueva},
        {32, "NewPersonal", "trabajadores en esta explotación", Llena<&Modelo::Personas>, Num<&Modelo::Personas>,
         AbrePersonaNueva},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo);
        ConExplotacion e;
        c.llena(*e.m);
        const QStringList antes = Ficheros(*e.m);
        {
            auto hub = e.AbreHub(c.seccion);
            Cierra cierra{hub};
            SoloAviso(AvisoTablaLlena(c.registros), [&] { Pulsa(*hub, c.nuevo); });
            EXPECT_EQ(c.num(*e.m), Tabla<int>::MaxFilas);
        }
        QWidget llamador;
        SoloAviso(AvisoTablaLlena(c.registros), [&] { EXPECT_FALSE(c.mas(*e.m, 1, &llamador)); });
        EXPECT_EQ(c.num(*e.m), Tabla<int>::MaxFilas);
        EXPECT_EQ(Ficheros(*e.m), antes);
        EXPECT_TRUE(e.errores.isEmpty());
    }
}

// A farm made of a crop of the plan, with the farms at their last row.
TEST(TablasLlenasExplotacion, FincaDeUnCultivoConLasFincasLlenas)
{
    ConExplotacion e(QStringLiteral("X"), {QStringLiteral("2024")}, 1);
    e.m->Parcelas.Crece();
    e.m->Parcelas.Ultima().NombreParcela = QStringLiteral("P1");
    e.m->CultivosCampaña.Crece();
    CultivoCampaña& c = e.m->CultivosCampaña.Ultima();
    c.NombreCultivoCampaña = QStringLiteral("Vid");
    c.NumParcelasCultivoCampaña = 1;
    c.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QStringLiteral("P1");
    Llena<&Modelo::Fincas>(*e.m);
    auto v = Muestra<FormCultivosCampaña>(*e.m);
    PulsaFila(Hijo<Rejilla>(*v, "GridCultivos"), 1);
    SoloAviso(AvisoTablaLlena("fincas en esta explotación"), [&] { Pulsa(*v, "BotonCrearFinca"); }, v.get());
    EXPECT_EQ(e.m->NumFincas(), Tabla<int>::MaxFilas);
    EXPECT_EQ(e.m->EdicionFinca.Nuevo, 0);
}

} // namespace prueba_tablas_llenas_test
