#include "core/cargas.h"

#include "core/ficheros.h"
#include "core/modelo.h"

void CargaFicherosPrograma(Modelo& m)
{
    CargaFicherosProgramaPrimeros(m);
    CargaFicherosProgramaRestantes(m);
}

void CargaFicherosProgramaPrimeros(Modelo& m)
{
    LeeFicheroGeneral(m);
    LeeFicheroExplotaciones(m);
}

std::unique_ptr<LecturaAparte> EmpiezaFicherosProgramaPrimeros(Modelo& m)
{
    LeeFicheroGeneral(m);
    return LeeAparteFicheroExplotaciones(m);
}

void CargaFicherosProgramaRestantes(Modelo& m)
{
    LeeFicheroCategorias(m);
    LeeFicheroSubcategorias(m);
    LeeFicheroDestinatarios(m);
    LeeFicheroFitosanitarios(m);
    LeeFicheroFertilizantes(m);
    LeeFicheroFenologia(m);
    LeeFicheroPlagas(m);
    LeeFicheroCuentas(m);
    LeeFicheroCultivos(m);
}

void CargaFicherosExplotacion(Modelo& m)
{
    CargaFicherosExplotacionPrimeros(m);
    CargaFicherosExplotacionRestantes(m);
}

void CargaFicherosExplotacionPrimeros(Modelo& m)
{
    LeeFicheroCampañas(m);
}

void CargaFicherosExplotacionRestantes(Modelo& m)
{
    // Every opening of a holding, at the start or by a switch, sweeps its
    // folder of what a killed run's writer left. A holding's folder holds
    // thousands of files, of which the first screen reads one: the sweep
    // waits for this step.
    BorraTemporalesAbandonados(m.RutaExplotacion);
    LeeFicheroFincas(m);
    LeeFicheroAsesores(m);
    LeeFicheroMaquinaria(m);
    LeeFicheroAlmacen(m);
    LeeFicheroPersonal(m);
    LeeFicheroAmortizaciones(m);
    LeeFicheroApuntes(m);
}

void CargaFicherosCampaña(Modelo& m)
{
    // The treatments are most of the group's bytes: they are decoded on a
    // thread of their own while the other files are read here, up to
    // "Operaciones ", which counts them.
    const auto tratamientos = LeeAparteFicheroTratamientos(m);
    tratamientos->TerminaTras(m, [&m] {
        LeeFicheroCosechas(m);
        LeeFicheroAbonados(m);
        LeeFicheroAnalisis(m);
        LeeFicheroCultivosCampaña(m);
        LeeFicheroOrdenes(m);
        LeeFicheroParcelas(m);
        LeeFicheroPartes(m);
        LeeFicheroLabores(m);
        LeeFicheroRiegos(m);
        LeeFicheroPlantaciones(m);
        LeeFicheroMantenimientos(m);
        LeeFicheroDesinfecciones(m);
        LeeFicheroEstructurales(m);
        LeeFicheroRastrojos(m);
        LeeFicheroResiduos(m);
        LeeFicheroActuaciones(m);
        LeeFicheroRevisiones(m);
        LeeFicheroJustificaciones(m);
        LeeFicheroHistorial(m);
    });
    LeeFicheroOperaciones(m);
}

void BorraTablasExplotacion(Modelo& m)
{
    // A period chosen for one holding means nothing for another.
    m.FechaDesdeImpresion = 0;
    m.FechaHastaImpresion = 0;
    m.IndiceLugarElegido = 0;
    m.CultivoLugarElegido.clear();
    m.Fincas.Limpia();
    m.EdicionFinca.Limpia();
    m.Asesores.Limpia();
    m.EdicionAsesor.Limpia();
    m.Maquinas.Limpia();
    m.EdicionMaquina.Limpia();
    m.Personas.Limpia();
    m.EdicionPersona.Limpia();

    static_cast<DatosLibro&>(m) = DatosLibro{};
    m.CultivoElegidoApunte = QStringLiteral("0");

    m.CosteFijoRiego = 0;
    m.ConsumoUnitarioRiego = 0;
    static_cast<DatosFacturas&>(m) = DatosFacturas{};
    // The store's view settings live in its file too: a holding without the
    // file must not show another holding's.
    static_cast<DatosAlmacen&>(m) = DatosAlmacen{};

    BorraTablaAmortizaciones(m);
    BorraTablaCampañas(m);
}

void BorraTablaAmortizaciones(Modelo& m)
{
    m.Amortizaciones.Limpia();
    m.EdicionAmortizacion.Limpia();
}

void BorraTablaCampañas(Modelo& m)
{
    m.Campañas.Limpia();
    m.EdicionCampaña.Limpia();
    m.CopiandoCultivosAnterior = 0;
    m.CampañaActual = 0;
    m.SufijoCampaña.clear();
}

void BorraTablasCampaña(Modelo& m)
{
    m.Historiales.Limpia();
    m.Parcelas.Limpia();
    m.EdicionParcela.Limpia();
    m.EdicionRecintoParcela.Limpia();
    static_cast<DatosTratamientos&>(m) = DatosTratamientos{};
    static_cast<DatosAbonadoCosecha&>(m) = DatosAbonadoCosecha{};
    static_cast<DatosOrdenes&>(m) = DatosOrdenes{};
    static_cast<DatosCondicionalidad&>(m) = DatosCondicionalidad{};
    static_cast<DatosJustificacion&>(m) = DatosJustificacion{};
    static_cast<Operacion&>(m) = Operacion{};

    // The notebook entries; the plot mode stays until the next "Riego " read.
    const qint16 modoParcela = m.ModoParcela;
    static_cast<DatosEntradasCuaderno&>(m) = DatosEntradasCuaderno{};
    m.ModoParcela = modoParcela;

    m.CultivosCampaña.Limpia();
    m.EdicionCultivoCampaña.Limpia();
}
