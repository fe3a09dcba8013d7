#include "core/busca_cultivo.h"

#include "core/modelo.h"

namespace {

// The crop the plan assigns to the plot named `parcela`; the last crop that
// holds it wins, though the plan lets a plot belong to one crop only.
QString CultivoDeLaParcela(const Modelo& m, const QString& parcela)
{
    QString cultivo;
    const auto& plan = m.CultivosCampaña;
    for (int k = 1; k <= plan.Num(); ++k) {
        const CultivoCampaña& c = plan[k];
        const int n = qMin(int(c.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(k));
        for (int j = 1; j <= n; ++j) {
            if (c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña == parcela) {
                cultivo = c.NombreCultivoCampaña;
                break;
            }
        }
    }
    return cultivo;
}

// The crop of a farm: its members are looked up among the campaign's plots,
// and the last member found decides.
QString CultivoDeLaFinca(const Modelo& m, const Finca& finca)
{
    QString cultivo;
    const int miembros = qBound(0, int(finca.NumParcelasFinca), Finca::MaxParcelas);
    for (int j = 1; j <= miembros; ++j) {
        const QString& nombre = finca.ParcelasFinca[size_t(j)].NombreParcelaFinca;
        for (const Parcela& p : m.Parcelas) {
            if (p.NombreParcela == nombre) {
                cultivo = p.CultivoParcela;
                break;
            }
        }
    }
    return cultivo;
}

} // namespace

void BuscaCultivoFinca(Modelo& m)
{
    m.CultivoLugarElegido.clear();
    const int indice = m.IndiceLugarElegido;
    if (m.ModoParcela == 0) {
        if (indice >= 1 && indice <= m.Fincas.Num())
            m.CultivoLugarElegido = CultivoDeLaFinca(m, m.Fincas[indice]);
    } else if (m.ModoParcela == -1) {
        if (indice >= 1 && indice <= m.Parcelas.Num())
            m.CultivoLugarElegido = CultivoDeLaParcela(m, m.Parcelas[indice].NombreParcela);
    }
}

void BuscaLugarElegido(Modelo& m, const QString& lugar)
{
    int encontrado = 0;
    if (m.ModoParcela == -1) {
        for (int i = 1; i <= m.Parcelas.Num() && encontrado == 0; ++i)
            if (m.Parcelas[i].NombreParcela == lugar)
                encontrado = i;
    } else if (m.ModoParcela == 0) {
        for (int i = 1; i <= m.Fincas.Num() && encontrado == 0; ++i)
            if (m.Fincas[i].NombreFinca == lugar)
                encontrado = i;
    }
    m.IndiceLugarElegido = qint16(encontrado);
    BuscaCultivoFinca(m);
}

QString VariedadSegunCultivo(const Modelo& m, const QString& cultivo, const QString& variedadGuardada)
{
    QString variedad = variedadGuardada;
    for (const Cultivo& c : m.Cultivos)
        if (c.NombreCultivo == cultivo)
            variedad = c.VariedadCultivo;
    return variedad;
}

QString PrimeraVariedadCultivo(const Modelo& m, const QString& cultivo)
{
    for (const Cultivo& c : m.Cultivos)
        if (c.NombreCultivo == cultivo)
            return c.VariedadCultivo;
    return {};
}
