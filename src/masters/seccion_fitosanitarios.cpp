// The plant-protection products of the window "Maestros": their list, the
// editor, the printed list, the text report and the spreadsheet export.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/impresion_maestros.h"
#include "masters/maestros_llenos.h"
#include "masters/seccion_productos.h"
#include "masters/textos_productos.h"
#include "platform/rejilla.h"

namespace {

using Fto = Fitosanitario;

// Widths in twips; the list widens its columns by a rule of its own (below).
const std::vector<ColumnaTabla<Fitosanitario>> kColumnasListaFitosanitarios = {
    {{"   Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Fto&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"Nº Registro", 1200, 0, Qt::AlignHCenter}, TextoCampo<&Fto::RegistroFitosanitario>},
    {{"         Nombre comercial", 3000, 0, Qt::AlignLeft}, TextoCampo<&Fto::NombreComercialFitosanitario>},
    {{"                Formulado", 3000, 0, Qt::AlignLeft}, TextoCampo<&Fto::FormuladoFitosanitario>},
    {{"              Cultivo", 2500, 0, Qt::AlignLeft}, TextoCampo<&Fto::CultivoFitosanitario>},
    {{"   Plaga / enfermedad", 2500, 0, Qt::AlignLeft}, TextoCampo<&Fto::PlagaFitosanitario>},
    {{"  Estado", 1000, 0, Qt::AlignHCenter},
     [](const Fto& f) { return EstadoFitosanitarioLista(f.EstadoFitosanitario); }},
    {{"                                  Titular", 5000, 0, Qt::AlignLeft}, TextoCampo<&Fto::TitularFitosanitario>},
    {{"     Dosis", 1200, 0, Qt::AlignHCenter}, [](const Fto& f) { return TextoNumeroSistema(f.DosisFitosanitario); }},
    {{"    Unidad", 1200, 0, Qt::AlignHCenter}, TextoCampo<&Fto::UnidadDosisFitosanitario>},
    {{"  P.S. dias", 1200, 0, Qt::AlignHCenter},
     [](const Fto& f) { return QString::number(f.PlazoSeguridadFitosanitario); }},
    {{"      LMR", 1200, 0, Qt::AlignHCenter}, TextoCampo<&Fto::LmrFitosanitario>},
    {{"     Tipo de aplicación", 2500, 0, Qt::AlignLeft}, TextoCampo<&Fto::AplicacionFitosanitario>},
    {{"          Peligrosidad", 2500, 0, Qt::AlignLeft}, TextoCampo<&Fto::PeligrosidadFitosanitario>},
    {{" Tipo envase", 1400, 0, Qt::AlignLeft}, TextoCampo<&Fto::EnvaseFitosanitario>},
    {{"      Precio", 1400, 0, Qt::AlignHCenter},
     [](const Fto& f) { return TextoNumeroSistema(f.PrecioFitosanitario); }},
    {{"                           Ficha técnica", 5000, 0, Qt::AlignLeft},
     [](const Fto& f) { return NombreDeRuta(f.FichaFitosanitario); }},
    {{"                          Observaciones", 5000, 0, Qt::AlignLeft}, TextoCampo<&Fto::ObservacionesFitosanitario>},
};

// A text column widens to 90 twips a character while that stays below its
// limit (0: fixed, -1: the number column, no limit).
const int kLimitesFitosanitarios[] = {-1, 4999, 4999, 4999, 4999, 4999, 0,    9999, 0,
                                      4999, 0,  4999, 4999, 4999, 4999, 0, 9999, 9999};

SeccionHub::Controles ControlesFitosanitarios()
{
    SeccionHub::Controles c;
    c.seccion = 10;
    c.boton = "BotonFitosanitarios";
    c.textoBoton = QStringLiteral("Fitosanitarios");
    c.grid = "GridFitosanitarios";
    c.imagen = "ImageFitosanitarios";
    c.titulo = QStringLiteral("PRODUCTOS FITOSANITARIOS");
    c.informacion = QStringLiteral("Crear un registro propio de los productos fitosanitarios utilizados");
    c.nuevo = "NewFitosanitarios";
    c.edita = "EditaFitosanitarios";
    c.elimina = "EliminarFitosanitarios";
    c.imprime = "ImprimirFitosanitarios";
    c.texto = "TextoFitosanitarios";
    c.ayudaNuevo = QStringLiteral("Nueva fitosanitario");
    c.ayudaEdita = QStringLiteral("Editar fitosanitario");
    c.ayudaElimina = QStringLiteral("Eliminar fitosanitario");
    c.ayudaImprime = QStringLiteral("Imprimir fitosanitario");
    return c;
}

class SeccionFitosanitarios : public SeccionProductos<Fitosanitario, FormGesFitosanitarios> {
public:
    SeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m)
        : SeccionProductos(hub, m, m.EdicionFitosanitario, m.Fitosanitarios, ControlesFitosanitarios(),
                           kColumnasListaFitosanitarios, GrabaFicheroFitosanitarios,
                           QStringLiteral("Confirmar la eliminación de este producto fitosanitario"),
                           ImprimeRelacionFitosanitarios,
                           {"BotonExcelFito", QStringLiteral("Fitosanitarios"),
                            {8, 12, 25, 25, 12, 12, 12, 25, 25, 12, 12, 30, 30}, "ABEFGK", "M"})
    {
        queNoCabe_ = kFitosanitariosNoCaben;
    }

    void Rellena() override
    {
        SeccionProductos::Rellena();
        // The widths are this list's own rule, measured once per fill: a text
        // too long for its column's limit leaves the width alone.
        Rejilla* g = Grid();
        const int n = NumRegistros();
        for (int c = 0; c < NumColumnas(); ++c) {
            const int limite = kLimitesFitosanitarios[c];
            int ancho = Columnas()[size_t(c)].ancho;
            for (int i = 1; limite != 0 && i <= n; ++i) {
                const int twips = int(g->Texto(i, c).size()) * 90;
                if (limite < 0 || twips < limite)
                    ancho = qMax(ancho, twips);
            }
            g->AnchoColumna(c, ancho);
        }
    }
};

} // namespace

SeccionMaestro* CreaSeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionFitosanitarios(hub, m);
}
