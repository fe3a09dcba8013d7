// The income and expense categories of the window "Maestros": their list,
// the delete checks (a category named by a subcategory or by an entry of the
// current holding's book stays) and the editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/impresion_maestros.h"
#include "masters/maestros_llenos.h"
#include "masters/seccion_maestro.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <algorithm>

namespace {

const std::vector<ColumnaTabla<Categoria>> kColumnasListaCategorias = {
    {{"   Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Categoria&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"                           Nombre ", 4260, 4260, Qt::AlignLeft}, TextoCampo<&Categoria::NombreCategoria>},
};

SeccionHub::Controles ControlesCategorias()
{
    SeccionHub::Controles c;
    c.seccion = 7;
    c.boton = "BotonCategorias";
    c.textoBoton = QStringLiteral("Categorías de gastos/ingresos");
    c.grid = "GridCategorias";
    c.imagen = "ImageCategoria";
    c.titulo = QStringLiteral("CATEGORÍAS DE DESTINATARIOS, GASTOS E INGRESOS");
    c.informacion = QStringLiteral("Crear categorías de gastos e ingresos como por ejemplo: Abonos, Abonos "
                                   "nitrogenados, Fitosanitarios, Insecticidas, Venta frutos, Maquinaria, etc.");
    c.nuevo = "NewCategorias";
    c.edita = "ModificarCategorias";
    c.elimina = "EliminarCategorias";
    c.imprime = "ImprimirCategorias";
    c.texto = "TextoCategorias";
    c.ayudaNuevo = QStringLiteral("Nueva categoría");
    c.ayudaEdita = QStringLiteral("Editar categoría");
    c.ayudaElimina = QStringLiteral("Eliminar categoría");
    c.ayudaImprime = QStringLiteral("Imprimir categoría");
    return c;
}

class SeccionCategorias : public SeccionDeMaestros<Categoria, FormGesCategorias> {
public:
    SeccionCategorias(FormGesDestinatarios& hub, Modelo& m)
        : SeccionDeMaestros(hub, m, m.EdicionCategoria, m.Categorias, ControlesCategorias(), kColumnasListaCategorias,
                            GrabaFicheroCategorias, QStringLiteral("Confirmar la eliminación de esta categoría "))
    {
        tope_ = true;
        queNoCabe_ = kCategoriasNoCaben;
        AlImprimir = [this] {
            ImprimeRelacionCategorias(ventana_, m_);
            hub_.Activa();
        };
    }

protected:
    // Names are compared exactly: another letter case is another category.
    bool PuedeEliminar(int fila) override
    {
        const QString& nombre = m_.Categorias[fila].NombreCategoria;
        const auto& subs = m_.Subcategorias;
        if (std::any_of(subs.begin(), subs.end(),
                        [&](const Subcategoria& s) { return s.CategoriaSubcategoria == nombre; })) {
            Dialogo::Aviso(ventana_, QStringLiteral("No se puede eliminar esta categoría porque existen "
                                                    "subcategorías asociadas. Elimine primero las subcategorías "
                                                    "asociadas."));
            return false;
        }
        const auto& libro = m_.Apuntes;
        if (std::any_of(libro.begin(), libro.end(),
                        [&](const Apunte& a) { return a.CategoriaApunte == nombre; })) {
            Dialogo::Aviso(ventana_, QStringLiteral("No se puede eliminar esta categoría porque existen gastos e "
                                                    "ingresos asociados. Elimine primero los apuntes de gastos e "
                                                    "ingresos asociados."));
            return false;
        }
        return true;
    }
};

} // namespace

SeccionMaestro* CreaSeccionCategorias(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionCategorias(hub, m);
}
