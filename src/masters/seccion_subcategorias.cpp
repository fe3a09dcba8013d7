// The subcategories of the window "Maestros", grouped under their
// categories: their columns in each layout, the editor and the printout.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/impresion_maestros.h"
#include "masters/maestros_llenos.h"
#include "masters/seccion_agrupada.h"
#include "platform/cajas.h"

namespace {

QString GastoIngreso(const Subcategoria& s)
{
    if (s.TipoSubcategoria < 0)
        return QString();
    return s.TipoSubcategoria == 1 ? QStringLiteral("Ingreso") : QStringLiteral("Gasto");
}

// Grouped under their categories, each numbered within its category.
const std::vector<ColumnaTabla<Subcategoria>> kColumnasSubcategoriasAgrupadas = {
    {{"         Nº Orden", 2000, 0, Qt::AlignLeft}, nullptr,
     [](const Subcategoria&, const FilaTabla& f) {
         return QStringLiteral("Sub-Categoría nº") + TextoNumero(f.numero);
     }},
    {{"                         Nombre ", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Subcategoria::NombreSubcategoria>},
    {{"Unidad", 800, 0, Qt::AlignHCenter}, TextoCampo<&Subcategoria::UnidadSubcategoria>},
    {{"  G/I", 800, 0, Qt::AlignHCenter}, GastoIngreso},
    {{"                          Observaciones", 5000, 5000, Qt::AlignLeft},
     TextoCampo<&Subcategoria::ObservacionesSubcategoria>},
};

// Flat or filtered: each under its number in the table, with its category.
const std::vector<ColumnaTabla<Subcategoria>> kColumnasSubcategoriasPlanas = {
    {{"    Nº", 800, 0, Qt::AlignHCenter}, nullptr,
     [](const Subcategoria&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"                         Nombre ", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Subcategoria::NombreSubcategoria>},
    {{"   Categoría a que pertenece", 3600, 0, Qt::AlignLeft}, TextoCampo<&Subcategoria::CategoriaSubcategoria>},
    {{"Unidad", 800, 0, Qt::AlignHCenter}, TextoCampo<&Subcategoria::UnidadSubcategoria>},
    {{"  G/I", 800, 0, Qt::AlignHCenter}, GastoIngreso},
    {{"                          Observaciones", 5000, 5000, Qt::AlignLeft},
     TextoCampo<&Subcategoria::ObservacionesSubcategoria>},
};

SeccionHub::Controles ControlesSubcategorias()
{
    SeccionHub::Controles c;
    c.seccion = 8;
    c.boton = "BotonSubcategorias";
    c.textoBoton = QStringLiteral("Subcategorías de gastos/ingresos");
    c.grid = "GridSubcategorias";
    c.imagen = "ImageSubcategoria";
    c.titulo = QStringLiteral("SUBCATEGORÍAS DE GASTOS E INGRESOS");
    c.informacion = QStringLiteral("Crear subcategorías de gastos o ingresos como por ejemplo: nitrato amónico, "
                                   "material riego, Venta Mango Osteen, etc.");
    c.nuevo = "NewSubcategorias";
    c.edita = "ModificarSubcategorias";
    c.elimina = "EliminarSubcategorias";
    c.imprime = "ImprimirSubcategorias";
    c.texto = "TextoSubCategorias";
    c.ayudaNuevo = QStringLiteral("Nueva subcategoría");
    c.ayudaEdita = QStringLiteral("Editar subcategoría");
    c.ayudaElimina = QStringLiteral("Eliminar subcategoría");
    c.ayudaImprime = QStringLiteral("Imprimir subcategoría");
    return c;
}

class SeccionSubcategorias : public SeccionAgrupada<Subcategoria, Categoria, FormGesSubcategorias> {
public:
    SeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
        : SeccionAgrupada(hub, m, m.EdicionSubcategoria, m.Subcategorias, ControlesSubcategorias(),
                          kColumnasSubcategoriasAgrupadas, GrabaFicheroSubcategorias,
                          QStringLiteral("Confirmar la eliminación de esta subcategoría "),
                          {hub.ComboCategorias(), &m.Categorias, &Categoria::NombreCategoria,
                           &Subcategoria::CategoriaSubcategoria, &Subcategoria::NombreSubcategoria,
                           &Apunte::SubcategoriaApunte, QStringLiteral("CATEGORÍA Nº"),
                           QStringLiteral("No se puede eliminar esta subcategoría porque existen gastos "
                                          "e ingresos asociados. Elimine primero los apuntes de gastos e "
                                          "ingresos asociados.")})
    {
        queNoCabe_ = kSubcategoriasNoCaben;
        AlImprimir = [this] {
            ImprimeSubcategorias(ventana_, m_, Modo(), hub_.ComboCategorias()->currentText());
            hub_.Activa();
        };
    }

    void Cabecera() override
    {
        CambiaColumnas(Modo() == 1 ? kColumnasSubcategoriasAgrupadas : kColumnasSubcategoriasPlanas);
        Alinea();
        SeccionAgrupada::Cabecera();
    }

    // A double click acts only on a grid row within the table's count.
    void DobleClic(int) override
    {
        if (ed_.Seleccion <= NumRegistros())
            Edita();
    }
};

} // namespace

SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionSubcategorias(hub, m);
}
