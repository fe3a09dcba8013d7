#include "core/busca_cultivo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

namespace prueba_busca_cultivo_test {

namespace {

constexpr qint16 kFincas = 0;
constexpr qint16 kSectores = -1;

void AgregaParcela(Modelo& m, const char* nombre, const char* cultivo)
{
    m.Parcelas.Crece();
    m.Parcelas.Ultima().NombreParcela = QString::fromUtf8(nombre);
    m.Parcelas.Ultima().CultivoParcela = QString::fromUtf8(cultivo);
}

void AgregaFinca(Modelo& m, const char* nombre, std::initializer_list<const char*> miembros)
{
    m.Fincas.Crece();
    Finca& f = m.Fincas.Ultima();
    f.NombreFinca = QString::fromUtf8(nombre);
    for (const char* miembro : miembros)
        f.ParcelasFinca[size_t(++f.NumParcelasFinca)].NombreParcelaFinca = QString::fromUtf8(miembro);
}

void AgregaCultivo(Modelo& m, const char* nombre, std::initializer_list<const char*> parcelas)
{
    m.CultivosCampaña.Crece();
    CultivoCampaña& c = m.CultivosCampaña.Ultima();
    c.NombreCultivoCampaña = QString::fromUtf8(nombre);
    for (const char* parcela : parcelas)
        c.ParcelasCultivoCampaña[size_t(++c.NumParcelasCultivoCampaña)].NombreParcelaCultivoCampaña =
            QString::fromUtf8(parcela);
}

} // namespace

TEST(BuscaCultivoFinca, CultivoDelLugarElegido)
{
    Entorno e;
    Modelo& m = *e.m;
    // The plots' own crops and the plan disagree on purpose, so each mode is
    // seen to read its own source.
    AgregaParcela(m, "P1", "Vid");
    AgregaParcela(m, "P2", "Olivo");
    AgregaParcela(m, "P3", "Almendro");
    AgregaFinca(m, "Norte", {"P1", "P2"});
    AgregaFinca(m, "Sur", {"X"});
    AgregaFinca(m, "Este", {"P2", "X"});
    AgregaFinca(m, "Vacía", {});
    AgregaCultivo(m, "Uva de mesa", {"P1"});
    AgregaCultivo(m, "Aceituna", {"Q", "P2"});

    const struct {
        qint16 modo;
        const char* lugar;
        int indice;
        const char* cultivo;
    } casos[] = {
        {kFincas, "Norte", 1, "Olivo"},   // two crops: the last member found wins
        {kFincas, "Este", 3, "Olivo"},    // the last member is not a campaign plot
        {kFincas, "Sur", 2, ""},          // no member is a campaign plot
        {kFincas, "Vacía", 4, ""},
        {kFincas, "Oeste", 0, ""},
        {kFincas, "P1", 0, ""},
        {kSectores, "P1", 1, "Uva de mesa"},
        {kSectores, "P2", 2, "Aceituna"},
        {kSectores, "P3", 3, ""},         // a sector the plan does not hold
        {kSectores, "p1", 0, ""},         // names are compared exactly
        {kSectores, "Norte", 0, ""},
        {1, "P1", 0, ""},                 // neither mode: nothing is searched
    };
    for (const auto& c : casos) {
        // Each search starts where a successful one left off.
        m.IndiceLugarElegido = 2;
        m.CultivoLugarElegido = QStringLiteral("anterior");
        m.ModoParcela = c.modo;
        BuscaLugarElegido(m, QString::fromUtf8(c.lugar));
        EXPECT_EQ(m.IndiceLugarElegido, c.indice) << c.modo << " " << c.lugar;
        EXPECT_EQ(m.CultivoLugarElegido, QString::fromUtf8(c.cultivo)) << c.modo << " " << c.lugar;
    }
}

TEST(BuscaCultivoFinca, CampañaSinParcelasNoDaCultivo)
{
    Entorno e;
    Modelo& m = *e.m;
    AgregaFinca(m, "Norte", {"P1"});
    AgregaCultivo(m, "Vid", {"P1"});
    for (const qint16 modo : {kFincas, kSectores}) {
        m.ModoParcela = modo;
        m.IndiceLugarElegido = 1;
        m.CultivoLugarElegido = QStringLiteral("anterior");
        BuscaCultivoFinca(m);
        EXPECT_TRUE(m.CultivoLugarElegido.isEmpty()) << modo;
    }
}

TEST(BuscaCultivoFinca, IndiceFueraDeLaTablaNoDaCultivo)
{
    Entorno e;
    Modelo& m = *e.m;
    AgregaParcela(m, "P1", "Vid");
    AgregaFinca(m, "Norte", {"P1"});
    AgregaCultivo(m, "Vid", {"P1"});
    for (const qint16 modo : {kFincas, kSectores}) {
        for (const qint16 indice : {qint16(0), qint16(2), qint16(-1)}) {
            m.ModoParcela = modo;
            m.IndiceLugarElegido = indice;
            m.CultivoLugarElegido = QStringLiteral("anterior");
            BuscaCultivoFinca(m);
            EXPECT_TRUE(m.CultivoLugarElegido.isEmpty()) << modo << " " << indice;
        }
    }
}

}  // namespace prueba_busca_cultivo_test
