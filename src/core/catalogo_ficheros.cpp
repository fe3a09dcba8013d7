#include "core/catalogo_ficheros.h"

#include "core/modelo.h"
#include "core/rutas.h"

const std::vector<FicheroDatos>& FicherosDatos()
{
    static const std::vector<FicheroDatos> lista = {
        {AmbitoFichero::Programa, QStringLiteral("Version.ver"), LeeFicheroUsuarios, GrabaFicheroUsuarios},
        {AmbitoFichero::Programa, QStringLiteral("Accesos.Acc"), LeeFicheroAccesos, GrabaFicheroAccesos},
        {AmbitoFichero::Programa, QStringLiteral("General .Ges"), LeeFicheroGeneral, GrabaFicheroGeneral},
        {AmbitoFichero::Programa, QStringLiteral("Explotaciones .Ges"), LeeFicheroExplotaciones, GrabaFicheroExplotaciones},
        {AmbitoFichero::Programa, QStringLiteral("Categorias .Ges"), LeeFicheroCategorias, GrabaFicheroCategorias},
        {AmbitoFichero::Programa, QStringLiteral("Subcategorias .Ges"), LeeFicheroSubcategorias, GrabaFicheroSubcategorias},
        {AmbitoFichero::Programa, QStringLiteral("Destinatarios .Ges"), LeeFicheroDestinatarios, GrabaFicheroDestinatarios},
        {AmbitoFichero::Programa, QStringLiteral("Fitosanitarios .Ges"), LeeFicheroFitosanitarios, GrabaFicheroFitosanitarios},
        {AmbitoFichero::Programa, QStringLiteral("Fertilizantes .Ges"), LeeFicheroFertilizantes, GrabaFicheroFertilizantes},
        {AmbitoFichero::Programa, QStringLiteral("Fenologia .Ges"), LeeFicheroFenologia, GrabaFicheroFenologia},
        {AmbitoFichero::Programa, QStringLiteral("Plagas .Ges"), LeeFicheroPlagas, GrabaFicheroPlagas},
        {AmbitoFichero::Programa, QStringLiteral("Cuentas .Ges"), LeeFicheroCuentas, GrabaFicheroCuentas},
        {AmbitoFichero::Programa, QStringLiteral("Cultivos .Ges"), LeeFicheroCultivos, GrabaFicheroCultivos},
        {AmbitoFichero::Programa, QStringLiteral("Parcelas.Ges"), LeeFicheroParcelasModelo, GrabaFicheroParcelasModelo},
        {AmbitoFichero::Programa, QStringLiteral("Cultivos Campaña.Cul"), LeeFicheroCultivosModelo, GrabaFicheroCultivosModelo},
        {AmbitoFichero::Explotacion, QStringLiteral("Campañas "), LeeFicheroCampañas, GrabaFicheroCampañas},
        {AmbitoFichero::Explotacion, QStringLiteral("Finca "), LeeFicheroFincas, GrabaFicheroFincas},
        {AmbitoFichero::Explotacion, QStringLiteral("Asesores "), LeeFicheroAsesores, GrabaFicheroAsesores},
        {AmbitoFichero::Explotacion, QStringLiteral("Maquinaria "), LeeFicheroMaquinaria, GrabaFicheroMaquinaria},
        {AmbitoFichero::Explotacion, QStringLiteral("Almacen "), LeeFicheroAlmacen, GrabaFicheroAlmacen},
        {AmbitoFichero::Explotacion, QStringLiteral("Personal "), LeeFicheroPersonal, GrabaFicheroPersonal},
        {AmbitoFichero::Explotacion, QStringLiteral("Amortizaciones "), LeeFicheroAmortizaciones, GrabaFicheroAmortizaciones},
        {AmbitoFichero::Explotacion, QStringLiteral("GI "), LeeFicheroApuntes, GrabaFicheroApuntes},
        {AmbitoFichero::Explotacion, QStringLiteral("Facturas compras "), LeeFicheroFacturasCompra, GrabaFicheroFacturasCompra},
        {AmbitoFichero::Explotacion, QStringLiteral("Facturas Ventas "), LeeFicheroFacturasVenta, GrabaFicheroFacturasVenta},
        {AmbitoFichero::Campaña, QStringLiteral("Tratamientos "), LeeFicheroTratamientos, GrabaFicheroTratamientos},
        {AmbitoFichero::Campaña, QStringLiteral("Cosecha "), LeeFicheroCosechas, GrabaFicheroCosechas},
        {AmbitoFichero::Campaña, QStringLiteral("Fertilizantes "), LeeFicheroAbonados, GrabaFicheroAbonados},
        {AmbitoFichero::Campaña, QStringLiteral("Analisis "), LeeFicheroAnalisis, GrabaFicheroAnalisis},
        {AmbitoFichero::Campaña, QStringLiteral("Cultivos "), LeeFicheroCultivosCampaña, GrabaFicheroCultivosCampaña},
        {AmbitoFichero::Campaña, QStringLiteral("Orden "), LeeFicheroOrdenes, GrabaFicheroOrdenes},
        {AmbitoFichero::Campaña, QStringLiteral("Parcelas "), LeeFicheroParcelas, GrabaFicheroParcelas},
        {AmbitoFichero::Campaña, QStringLiteral("Partes "), LeeFicheroPartes, GrabaFicheroPartes},
        {AmbitoFichero::Campaña, QStringLiteral("Labores "), LeeFicheroLabores, GrabaFicheroLabores},
        {AmbitoFichero::Campaña, QStringLiteral("Riego "), LeeFicheroRiegos, GrabaFicheroRiegos},
        {AmbitoFichero::Campaña, QStringLiteral("Plantacion "), LeeFicheroPlantaciones, GrabaFicheroPlantaciones},
        {AmbitoFichero::Campaña, QStringLiteral("Mantenimiento "), LeeFicheroMantenimientos, GrabaFicheroMantenimientos},
        {AmbitoFichero::Campaña, QStringLiteral("Desinfeccion "), LeeFicheroDesinfecciones, GrabaFicheroDesinfecciones},
        {AmbitoFichero::Campaña, QStringLiteral("Estructurales "), LeeFicheroEstructurales, GrabaFicheroEstructurales},
        {AmbitoFichero::Campaña, QStringLiteral("Rastrojos "), LeeFicheroRastrojos, GrabaFicheroRastrojos},
        {AmbitoFichero::Campaña, QStringLiteral("Residuos "), LeeFicheroResiduos, GrabaFicheroResiduos},
        {AmbitoFichero::Campaña, QStringLiteral("Actuaciones "), LeeFicheroActuaciones, GrabaFicheroActuaciones},
        {AmbitoFichero::Campaña, QStringLiteral("Revision "), LeeFicheroRevisiones, GrabaFicheroRevisiones},
        {AmbitoFichero::Campaña, QStringLiteral("Justificacion "), LeeFicheroJustificaciones, GrabaFicheroJustificaciones},
        {AmbitoFichero::Campaña, QStringLiteral("Historial "), LeeFicheroHistorial, GrabaFicheroHistorial},
        {AmbitoFichero::Campaña, QStringLiteral("Operaciones "), LeeFicheroOperaciones, GrabaFicheroOperaciones},
        {AmbitoFichero::Campaña, QStringLiteral("Programacion "), LeeFicheroProgramacion, GrabaFicheroProgramacion},
    };
    return lista;
}

QString RutaFicheroDatos(const Modelo& m, const FicheroDatos& f)
{
    switch (f.ambito) {
    case AmbitoFichero::Programa: return RutaFicheroPrograma(m, f.nombre);
    case AmbitoFichero::Explotacion: return RutaFicheroExplotacion(m, f.nombre);
    case AmbitoFichero::Campaña: return RutaFicheroCampaña(m, f.nombre);
    }
    return {};
}
