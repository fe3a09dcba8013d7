// The text reports of the plant-protection products and the fertilisers of
// the window "Maestros": one record per product, the selected one alone.

#include "base/textos.h"
#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

// A dose with the product's one dose unit, left out when 0.
CampoInforme<Fitosanitario> DosisProducto(const QString& etiqueta, float Fitosanitario::*dosis)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, dosis](ContextoInforme& c, const Fitosanitario& f, int) {
        if (f.*dosis != 0)
            EscribeCampo(c, etiqueta, 37, TextoNumero(f.*dosis) + QLatin1Char(' ') + f.UnidadDosisFitosanitario);
    };
}

// The words of the fertiliser's application marks, run together.
QString TipoDeAbonado(const Fertilizante& f, int)
{
    QString texto;
    const std::pair<qint16, const char*> marcas[] = {{f.FoliarFertilizante, "Abonado foliar"},
                                                     {f.EnmiendaFertilizante, "Abonado de enmienda"},
                                                     {f.VoleoFertilizante, "Abonado a voleo"},
                                                     {f.FertirrigacionFertilizante, "Abonado en fertiriego"}};
    for (const auto& [marca, palabras] : marcas)
        if (marca == -1)
            texto += QString::fromUtf8(palabras);
    return texto;
}

} // namespace

void EscribeInformeFitosanitarios(ContextoInforme& c)
{
    using F = Fitosanitario;
    static const std::vector<CampoInforme<F>> kCampos = {
        NumeroDeFila<F>(QStringLiteral("Número de orden: "), 37),
        Texto(QStringLiteral("Nº de registro: "), 38, &F::RegistroFitosanitario),
        Texto(QStringLiteral("Nombre comercial: "), 38, &F::NombreComercialFitosanitario),
        Texto(QStringLiteral("Materia activa: "), 38, &F::FormuladoFitosanitario),
        // No line without a state; a code without a word, the label alone.
        [etiqueta = SangriaEtiqueta() + QStringLiteral("Estado: ")](ContextoInforme& c, const F& f, int) {
            static const char* const kEstados[] = {"Producto en estado líquido", "Producto en estado sólido",
                                                   "Producto en estado gaseoso"};
            if (f.EstadoFitosanitario == 0)
                return;
            const qint16 e = f.EstadoFitosanitario;
            EscribeCampo(c, etiqueta, 38, e >= 1 && e <= 3 ? QString::fromUtf8(kEstados[e - 1]) : QString());
        },
        Texto(QStringLiteral("Titular: "), 38, &F::TitularFitosanitario),
        Texto(QStringLiteral("Cultivo: "), 38, &F::CultivoFitosanitario),
        Texto(QStringLiteral("Plaga o enfermedad: "), 38, &F::PlagaFitosanitario),
        DosisProducto(QStringLiteral("Dosis por hectolitro: "), &F::DosisFitosanitario),
        DosisProducto(QStringLiteral("Dosis por hectárea: "), &F::DosisHectareaFitosanitario),
        Numero(QStringLiteral("Plazo de seguridad: "), 37, &F::PlazoSeguridadFitosanitario),
        Texto(QStringLiteral("Límite máximo residuos (LMR): "), 38, &F::LmrFitosanitario),
        Texto(QStringLiteral("Forma de aplicación: "), 38, &F::AplicacionFitosanitario),
        Texto(QStringLiteral("Peligrosidad del producto: "), 38, &F::PeligrosidadFitosanitario),
        Texto(QStringLiteral("Tipo de embase: "), 38, &F::EnvaseFitosanitario),
        Numero(QStringLiteral("Precio unitario: "), 37, &F::PrecioFitosanitario, QStringLiteral("Kg./Lt.")),
        Texto(QStringLiteral("Observaciones: "), 38, &F::ObservacionesFitosanitario),
    };
    EscribeInformeTabla(c, {16, QStringLiteral("PRODUCTOS FITOSANITARIOS"), 24}, c.m.Fitosanitarios,
                        c.m.EdicionFitosanitario.Seleccion, kCampos);
}

void EscribeInformeFertilizantes(ContextoInforme& c)
{
    using F = Fertilizante;
    static const std::vector<CampoInforme<F>> kCampos = {
        NumeroDeFila<F>(QStringLiteral("Número de orden: "), 26),
        Texto(QStringLiteral("Nº de registro: "), 27, &F::RegistroFertilizante),
        Texto(QStringLiteral("Nombre comercial: "), 27, &F::NombreComercialFertilizante),
        Texto(QStringLiteral("Nombre genérico: "), 27, &F::NombreGenericoFertilizante),
        Numero(QStringLiteral("Precio unitario: "), 26, &F::PrecioFertilizante, QStringLiteral(" Kg./Lt.")),
        Codigo(QStringLiteral("Estado del producto: "), 27, &F::EstadoFertilizante, {{1, "Sólido"}, {2, "Líquido"}}),
        Codigo(QStringLiteral("Solubilidad: "), 27, &F::SolubilidadFertilizante,
               {{1, "Soluble"}, {2, "Insoluble"}, {3, "Poco soluble"}}),
        Codigo(QStringLiteral("Órgano/mineral: "), 27, &F::TipoFertilizante,
               {{1, "Orgánico"}, {2, "Inorgánico"}, {3, "Organo mineral"}}),
        Siempre<F>(QStringLiteral("Tipo de abonado: "), 27, TipoDeAbonado),
        Numero(QStringLiteral("% de nitrógeno: "), 26, &F::NitrogenoFertilizante),
        Numero(QStringLiteral("% de fósforo: "), 26, &F::FosforoFertilizante),
        Numero(QStringLiteral("% de potasa: "), 26, &F::PotasaFertilizante),
        Numero(QStringLiteral("% de azufre: "), 26, &F::AzufreFertilizante),
        Numero(QStringLiteral("% de calcio: "), 26, &F::CalcioFertilizante),
        Numero(QStringLiteral("% de magnesio: "), 26, &F::MagnesioFertilizante),
        Texto(QStringLiteral("Otras riquezas: "), 27, &F::OtrosElementosFertilizante),
        Texto(QStringLiteral("Observaciones: "), 27, &F::ObservacionesFertilizante),
    };
    EscribeInformeTabla(c, {16, QStringLiteral("PRODUCTOS DE FERTILIZACIÓN"), 26}, c.m.Fertilizantes,
                        c.m.EdicionFertilizante.Seleccion, kCampos);
}
