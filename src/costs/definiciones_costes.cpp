#include "costs/definiciones_costes.h"

#include "core/modelo.h"

namespace {

// The entries of one notebook table: its date, place, crop and amount.
template <class T, class F, class L, class C, class I>
std::vector<EntradaCoste> EntradasDe(const Tabla<T>& tabla, F T::*fecha, L T::*lugar, C T::*cultivo, I T::*importe)
{
    std::vector<EntradaCoste> filas;
    filas.reserve(size_t(tabla.Num()));
    for (int i = 1; i <= tabla.Num(); ++i) {
        const T& r = tabla[i];
        filas.push_back({r.*fecha, r.*lugar, r.*cultivo, double(r.*importe)});
    }
    return filas;
}

std::vector<EntradaCoste> IngresosCosechas(const Modelo& m)
{
    std::vector<EntradaCoste> filas;
    filas.reserve(size_t(m.Cosechas.Num()));
    for (int i = 1; i <= m.Cosechas.Num(); ++i) {
        const Cosecha& c = m.Cosechas[i];
        filas.push_back({c.FechaCosecha, c.FincaCosecha, c.CultivoCosecha,
                         double(c.CantidadCosecha) * double(c.PrecioCosecha)});
    }
    return filas;
}

const QString kCosteTotal = QStringLiteral("Coste total");

DefinicionInforme Tratamientos()
{
    return {"FormGesCoste",
            QStringLiteral("Costes de fitosanitarios y abonado"),
            QStringLiteral("COSTES DE TRATAMIENTOS FITOSANITARIOS Y ABONADO POR CULTIVOS Y FINCAS Y/O PARCELAS"),
            {{"GridTratamiento", "Label1", QStringLiteral("TRATAMIENTOS FITOSANITARIOS"), "CheckSumarTratamientos",
              "CheckSumarTratamientosParcelas", "CheckCultivosTratamientos", "ExportarTratamientos",
              "ImprimirTratamientos", kCosteTotal, false, QStringLiteral("Costes de tratamientos"),
              QStringLiteral("COSTE DE LOS TRATAMIENTOS"), 35, 30, 30, true, false,
              [](const Modelo& m) {
                  return EntradasDe(m.Tratamientos, &Tratamiento::FechaTratamiento, &Tratamiento::FincaTratamiento,
                                    &Tratamiento::CultivoTratamiento, &Tratamiento::CosteTratamiento);
              }},
             {"GridAbonado", "Label2", QStringLiteral("APLICACIONES DE ABONADO"), "CheckSumarAbonado",
              "CheckSumarAbonadoParcelas", "CheckCultivosAbonado", "ExportarAbonado", "ImprimirAbonado", kCosteTotal,
              false, QStringLiteral("Costes de abonado"), QStringLiteral("COSTE DE LA APLICACIÓN DE ABONADO"), 30, 26,
              26, true, false, [](const Modelo& m) {
                  return EntradasDe(m.Abonados, &Abonado::FechaAbonado, &Abonado::FincaAbonado,
                                    &Abonado::CultivoAbonado, &Abonado::CosteAbonado);
              }}}};
}

DefinicionInforme Riegos()
{
    return {"FormGesGastoRiego",
            QStringLiteral("Costes de riego y labores"),
            QStringLiteral("COSTES DE RIEGOS Y LABORES SEGÚN CULTIVOS Y FINCAS Y/ O PARCELAS"),
            {{"GridRiego", "Label1", QStringLiteral("COSTES POR RIEGOS"), "CheckSumarRiego", "CheckSumarRiegoParcelas",
              "CheckCultivosRiego", "ExportarRiego", "ImprimirRiego", kCosteTotal, true,
              QStringLiteral("Costes de riegos"), QStringLiteral("COSTE DE LOS Riego"), 35, 30, 30, true, false,
              [](const Modelo& m) {
                  return EntradasDe(m.Riegos, &Riego::FechaRiego, &Riego::FincaRiego, &Riego::CultivoRiego,
                                    &Riego::CosteRiego);
              }},
             {"GridLabores", "Label2", QStringLiteral("COSTES POR LABORES"), "CheckSumarLabores",
              "CheckSumarLaboresParcelas", "CheckCultivosLabores", "ExportarLabores", "ImprimirLabores", kCosteTotal,
              false, QStringLiteral("Costes de labores"), QStringLiteral("COSTE DE LA APLICACIÓN DE Labores"), 30, 26,
              26, true, false, [](const Modelo& m) {
                  return EntradasDe(m.Labores, &Labor::FechaLabor, &Labor::FincaLabor, &Labor::CultivoLabor,
                                    &Labor::CosteLabor);
              }}}};
}

DefinicionInforme Cosechas()
{
    return {"FormGesGastoCosecha",
            QStringLiteral("Costes sobre analíticas y mano de obra por recolección"),
            QStringLiteral("COSTES DE ANALÍTICAS Y MANO DE OBRA DE RECOLECCIÓN POR CULTIVOS Y FINCAS Y/ O PARCELAS"),
            {{"GridAnalisis", "Label1", QStringLiteral("COSTES POR ANALÍTICAS"), "CheckSumarAnalisis",
              "CheckSumarAnalisisParcelas", "CheckCultivosAnalisis", "ExportarAnalisis", "ImprimirAnalisis",
              kCosteTotal, false, QStringLiteral("Costes de analíticas"), QStringLiteral("COSTE DE LOS Analisis"), 35,
              30, 30, true, false,
              [](const Modelo& m) {
                  return EntradasDe(m.Analisis, &Analisis::FechaAnalisis, &Analisis::FincaAnalisis,
                                    &Analisis::CultivoAnalisis, &Analisis::CosteAnalisis);
              }},
             {"GridCosechas", "Label2", QStringLiteral("COSTES POR MANO DE OBRA POR COSECHAS"), "CheckSumarCosechas",
              "CheckSumarCosechasParcelas", "CheckCultivosCosechas", "ExportarCosechas", "ImprimirCosechas",
              kCosteTotal, false, QStringLiteral("Costes de mano de obra por cosechas"),
              QStringLiteral("COSTE DE LA APLICACIÓN DE Cosechas"), 30, 26, 26, true, false, [](const Modelo& m) {
                  return EntradasDe(m.Cosechas, &Cosecha::FechaCosecha, &Cosecha::FincaCosecha,
                                    &Cosecha::CultivoCosecha, &Cosecha::CosteCosecha);
              }}}};
}

DefinicionInforme Partes()
{
    return {"FormGesCostoPartes",
            QStringLiteral("Costes de personal por fincas y cultivos"),
            QStringLiteral("COSTES DE LOS TRABAJADORES Y MAQUINARIA EN LA EXPLOTACIÓN"),
            {{"GridManoObra", "Label1", QStringLiteral("COSTES POR MANO DE OBRA"), "CheckSumarManoObra",
              "CheckSumarManoObraParcelas", "CheckCultivosManoObra", "ExportarManoObra", "ImprimirManoObra",
              kCosteTotal, false, QStringLiteral("Costes de mano de obra"),
              QStringLiteral("COSTE POR EL CONCEPTO DE MANO DE OBRA"), 27, 25, 26, false, true,
              [](const Modelo& m) {
                  return EntradasDe(m.Partes, &Parte::FechaParte, &Parte::FincaParte, &Parte::CultivoParte,
                                    &Parte::CosteManoObraParte);
              }},
             {"GridMaquinaria", "Label2", QStringLiteral("COSTES POR DE MAQUINARIA EMPLEADA"), "CheckSumarMaquinaria",
              "CheckSumarMaquinariaParcelas", "CheckCultivosMaquinaria", "ExportarMaquinaria", "ImprimirMaquinaria",
              kCosteTotal, false, QStringLiteral("Costes de maquinaria"),
              QStringLiteral("COSTE POR EL CONCEPTO DE MAQUINARIA"), 27, 25, 25, false, true, [](const Modelo& m) {
                  return EntradasDe(m.Partes, &Parte::FechaParte, &Parte::FincaParte, &Parte::CultivoParte,
                                    &Parte::CosteMaquinariaParte);
              }}}};
}

DefinicionInforme IngresoCosechas()
{
    return {"FormGesIngresoCosechas",
            QStringLiteral("Ingresos por venta de cosechas"),
            QStringLiteral("INGRESOS POR VENTA DE  COSECHAS TANTO POR CULTIVOS COMO POR FINCAS Y/ O PARCELAS"),
            {{"GridCosechas", nullptr, QString(), "CheckSumarCosechas", "CheckSumarCosechasParcelas",
              "CheckCultivosCosechas", "ExportarCosechas", "ImprimirCosechas", QStringLiteral("Ingreso total"), false,
              QStringLiteral("Ingresos por cosechas"), QStringLiteral("INGRESOS SOBRE LA VENTA DE COSECHAS"), 30, 26,
              26, true, false, IngresosCosechas}}};
}

} // namespace

const DefinicionInforme& DefinicionDe(InformeCostes informe)
{
    static const DefinicionInforme definiciones[] = {Tratamientos(), Riegos(), Cosechas(), Partes(),
                                                     IngresoCosechas()};
    return definiciones[int(informe)];
}
