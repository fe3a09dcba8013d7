// The subcategories of the window "Maestros": grouped under their categories,
// flat in table order, or only those of the category picked in the filter;
// the delete check (an article named by an entry of the current holding's
// book stays) and the editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/impresion_maestros.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <algorithm>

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

class SeccionSubcategorias : public SeccionDeMaestros<Subcategoria, FormGesSubcategorias> {
public:
    SeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
        : SeccionDeMaestros(hub, m, m.EdicionSubcategoria, m.Subcategorias, ControlesSubcategorias(),
                            kColumnasSubcategoriasAgrupadas, GrabaFicheroSubcategorias,
                            QStringLiteral("Confirmar la eliminación de esta subcategoría "))
    {
        conModos_ = true;
        connect(hub.ComboCategorias(), &ComboElegir::Elegido, this, [this](int, const QString& texto) {
            MuestraModo(texto == QStringLiteral("Listar todos") ? 1 : 3);
        });
        AlImprimir = [this] {
            ImprimeSubcategorias(ventana_, m_, Modo(), hub_.ComboCategorias()->currentText());
            hub_.Activa();
        };
    }

    // The headings name the categories.
    quint64 EstadoDatos() const override { return qMax(m_.Subcategorias.Cambios(), m_.Categorias.Cambios()); }

    void Cabecera() override
    {
        CambiaColumnas(Modo() == 1 ? kColumnasSubcategoriasAgrupadas : kColumnasSubcategoriasPlanas);
        Alinea();
        SeccionDeMaestros::Cabecera();
    }

    void Rellena() override
    {
        m_.ModoListado = qint16(Modo());
        SeccionDeMaestros::Rellena();
        Grid()->DesplazaArriba();
    }

    // A double click acts only on a grid row within the table's count.
    void DobleClic(int) override
    {
        if (ed_.Seleccion <= NumRegistros())
            Edita();
    }

protected:
    void TrasEliminar() override { MuestraModo(1); }

    bool PuedeEliminar(int fila) override
    {
        const QString& nombre = m_.Subcategorias[fila].NombreSubcategoria;
        const auto& libro = m_.Apuntes;
        if (std::any_of(libro.begin(), libro.end(),
                        [&](const Apunte& a) { return a.SubcategoriaApunte == nombre; })) {
            Dialogo::Aviso(ventana_, QStringLiteral("No se puede eliminar esta subcategoría porque existen gastos "
                                                    "e ingresos asociados. Elimine primero los apuntes de gastos e "
                                                    "ingresos asociados."));
            return false;
        }
        return true;
    }

    std::vector<FilaTabla> FilasLista() const override
    {
        return Modo() == 1 ? FilasAgrupadas() : FilasPlanas(Modo() == 3);
    }

    void EscribeEncabezado(int fila, int categoria) override
    {
        Rejilla* g = Grid();
        g->EstableceTexto(fila, 0, QStringLiteral("CATEGORÍA Nº") + TextoNumero(categoria));
        g->EstableceTexto(fila, 1, m_.Categorias[categoria].NombreCategoria);
        g->NegritaFila(fila, true);
    }

private:
    // The categories that have subcategories, each under its heading, a
    // blank row between them; a category without any still counts its two
    // rows, left empty after the list.
    std::vector<FilaTabla> FilasAgrupadas() const
    {
        return ::FilasAgrupadas(m_.Categorias.Num(), m_.Subcategorias.Num(), [this](int k, int j) {
            return m_.Subcategorias[j].CategoriaSubcategoria == m_.Categorias[k].NombreCategoria;
        });
    }

    // Flat: every subcategory; filtered: those of the category the filter
    // names, each showing its row in the table.
    std::vector<FilaTabla> FilasPlanas(bool filtradas) const
    {
        const QString categoria = hub_.ComboCategorias()->currentText();
        std::vector<FilaTabla> filas;
        for (int j = 1; j <= m_.Subcategorias.Num(); ++j)
            if (!filtradas || m_.Subcategorias[j].CategoriaSubcategoria == categoria)
                filas.push_back({j});
        return filas;
    }
};

} // namespace

SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionSubcategorias(hub, m);
}
