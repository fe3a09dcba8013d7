// The fertilisers of the window "Maestros": their list, the editor, the
// printed list, the text report and the spreadsheet export.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/impresion_maestros.h"
#include "masters/maestros_llenos.h"
#include "masters/seccion_productos.h"
#include "masters/textos_productos.h"
#include "platform/rejilla.h"

namespace {

using Frt = Fertilizante;

QString NumeroFertilizante(const Fertilizante&, const FilaTabla& f)
{
    return TextoNumero(f.registro);
}

// A free-text column widens to its longest text when that is wider.
const std::vector<ColumnaTabla<Fertilizante>> kColumnasListaFertilizantes = {
    {{"   Nº", 700, 700, Qt::AlignHCenter}, nullptr, NumeroFertilizante},
    {{"  Nº Registro", 1420, 1420, Qt::AlignHCenter}, TextoCampo<&Frt::RegistroFertilizante>},
    {{"     Nombre comercial", 2500, 2500, Qt::AlignLeft}, TextoCampo<&Frt::NombreComercialFertilizante>},
    {{"      Nombre genérico", 2500, 2500, Qt::AlignLeft}, TextoCampo<&Frt::NombreGenericoFertilizante>},
    {{"% Nitrógeno", 1300, 0, Qt::AlignHCenter},
     [](const Frt& f) { return TextoNumeroSistema(f.NitrogenoFertilizante); }},
    {{"  % Fósforo", 1300, 0, Qt::AlignHCenter},
     [](const Frt& f) { return TextoNumeroSistema(f.FosforoFertilizante); }},
    {{"  % Potasio", 1300, 0, Qt::AlignHCenter}, [](const Frt& f) { return TextoNumeroSistema(f.PotasaFertilizante); }},
    {{"   % Calcio", 1300, 0, Qt::AlignHCenter}, [](const Frt& f) { return TextoNumeroSistema(f.CalcioFertilizante); }},
    {{"% Magnesio", 1300, 0, Qt::AlignHCenter},
     [](const Frt& f) { return TextoNumeroSistema(f.MagnesioFertilizante); }},
    {{"   % Azufre", 1300, 0, Qt::AlignHCenter}, [](const Frt& f) { return TextoNumeroSistema(f.AzufreFertilizante); }},
    {{"          Otros elementos", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Frt::OtrosElementosFertilizante>},
    {{"     Sólido/líquido", 2100, 0, Qt::AlignHCenter},
     [](const Frt& f) { return EstadoFertilizanteLista(f.EstadoFertilizante); }},
    {{"  Soluble/insoluble", 2100, 0, Qt::AlignHCenter},
     [](const Frt& f) { return SolubilidadFertilizanteLista(f.SolubilidadFertilizante); }},
    {{"Orgánico/inorgánico", 2100, 0, Qt::AlignHCenter},
     [](const Frt& f) { return TipoFertilizanteLista(f.TipoFertilizante); }},
    {{"Precio Unitario", 1500, 0, Qt::AlignHCenter},
     [](const Frt& f) { return TextoNumeroSistema(RedondeaPar(double(f.PrecioFertilizante), 2)); }},
    {{"           Forma aplicación", 3000, 0, Qt::AlignLeft}, FormaAplicacionLista},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft},
     TextoCampo<&Frt::ObservacionesFertilizante>},
};

SeccionHub::Controles ControlesFertilizantes()
{
    SeccionHub::Controles c;
    c.seccion = 11;
    c.boton = "BotonFertilizantes";
    c.textoBoton = QStringLiteral("Fertilizantes");
    c.grid = "GridFertilizantes";
    c.imagen = "ImageFertilizantes";
    c.titulo = QStringLiteral("PRODUCTOS FERTILIZANTES");
    c.informacion = QStringLiteral("Crear un registro propio de los productos fertilizantes utilizados");
    c.nuevo = "NewFertilizantes";
    c.edita = "EditaFertilizantes";
    c.elimina = "EliminarFertilizantes";
    c.imprime = "ImprimirFertilizantes";
    c.texto = "TextoFertilizantes";
    c.ayudaNuevo = QStringLiteral("Nuevo fertilizante");
    c.ayudaEdita = QStringLiteral("Editar fertilizante");
    c.ayudaElimina = QStringLiteral("Eliminar fertilizante");
    c.ayudaImprime = QStringLiteral("Imprimir fertilizantes");
    return c;
}

class SeccionFertilizantes : public SeccionProductos<Fertilizante, FormGesFertilizantes> {
public:
    SeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m)
        : SeccionProductos(hub, m, m.EdicionFertilizante, m.Fertilizantes, ControlesFertilizantes(),
                           kColumnasListaFertilizantes, GrabaFicheroFertilizantes,
                           QStringLiteral("Confirmar la eliminación de este fertilizante"),
                           ImprimeRelacionFertilizantes,
                           {"BotonExcelFert", QStringLiteral("Fertilizantes"),
                            {8, 12, 25, 25, 12, 12, 12, 25, 22, 22, 22, 30, 35}, "ABEFGIJK"})
    {
        queNoCabe_ = kFertilizantesNoCaben;
    }
};

} // namespace

SeccionMaestro* CreaSeccionFertilizantes(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionFertilizantes(hub, m);
}
