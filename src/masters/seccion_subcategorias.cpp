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

const ColumnaLista kAgrupadas[] = {
    {"         Nº Orden", 2000, 0, Qt::AlignLeft},
    {"                         Nombre ", 4000, 4000, Qt::AlignLeft},
    {"Unidad", 800, 0, Qt::AlignHCenter},
    {"  G/I", 800, 0, Qt::AlignHCenter},
    {"                          Observaciones", 5000, 5000, Qt::AlignLeft},
};

const ColumnaLista kPlanas[] = {
    {"    Nº", 800, 0, Qt::AlignHCenter},
    {"                         Nombre ", 4000, 4000, Qt::AlignLeft},
    {"   Categoría a que pertenece", 3600, 0, Qt::AlignLeft},
    {"Unidad", 800, 0, Qt::AlignHCenter},
    {"  G/I", 800, 0, Qt::AlignHCenter},
    {"                          Observaciones", 5000, 5000, Qt::AlignLeft},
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

class SeccionSubcategorias : public SeccionMaestro {
public:
    SeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
        : SeccionMaestro(hub, m, m.EdicionSubcategoria, ControlesSubcategorias())
    {
        connect(hub.ComboCategorias(), &ComboElegir::Elegido, this, [this](int, const QString& texto) {
            MuestraModo(texto == QStringLiteral("Listar todos") ? 1 : 3);
        });
        AlImprimir = [this] {
            ImprimeSubcategorias(ventana_, m_, Modo(), hub_.ComboCategorias()->currentText());
            hub_.Activa();
        };
    }

    int NumRegistros() const override { return m_.Subcategorias.Num(); }

    void Cabecera() override
    {
        if (Modo() == 1) {
            AlineaColumnas(kAgrupadas, 5);
            CabeceraColumnas(kAgrupadas, 5);
        } else {
            AlineaColumnas(kPlanas, 6);
            CabeceraColumnas(kPlanas, 6);
        }
    }

    void Rellena() override
    {
        Rejilla* g = Grid();
        g->setUpdatesEnabled(false);
        m_.ModoListado = qint16(Modo());
        if (Modo() == 1)
            RellenaAgrupadas();
        else
            RellenaPlanas(Modo() == 3);
        g->setUpdatesEnabled(true);
        g->DesplazaArriba();
    }

    // A double click acts only on a grid row within the table's count.
    void DobleClic(int) override
    {
        if (ed_.Seleccion <= NumRegistros())
            Edita();
    }

protected:
    void TrasEliminar() override { MuestraModo(1); }

    bool CreceTabla() override { return m_.Subcategorias.Crece(); }

    void AbreEditor() override
    {
        FormGesSubcategorias editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override
    {
        return QStringLiteral("Confirmar la eliminación de esta subcategoría ");
    }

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

    void EliminaRegistro(int fila) override
    {
        m_.Subcategorias.Borra(fila);
        GrabaFicheroSubcategorias(m_);
    }

private:
    static QString GastoIngreso(qint16 tipo)
    {
        if (tipo < 0)
            return QString();
        return tipo == 1 ? QStringLiteral("Ingreso") : QStringLiteral("Gasto");
    }

    // Headings of the categories that have subcategories; a category without
    // any still counts its two rows.
    void RellenaAgrupadas()
    {
        Rejilla* g = Grid();
        const auto& subs = m_.Subcategorias;
        int filas = -1;
        for (const Categoria& c : m_.Categorias)
            filas += 2 + int(std::count_if(subs.begin(), subs.end(), [&](const Subcategoria& s) {
                         return s.CategoriaSubcategoria == c.NombreCategoria;
                     }));
        EmpiezaListado(1, filas);
        int r = -1;
        for (int k = 1; k <= m_.Categorias.Num(); ++k) {
            const QString& categoria = m_.Categorias[k].NombreCategoria;
            int n = 0;
            for (int j = 1; j <= subs.Num(); ++j) {
                const Subcategoria& s = subs[j];
                if (s.CategoriaSubcategoria != categoria)
                    continue;
                if (n == 0) {
                    r += 2;
                    g->EstableceTexto(r, 0, QStringLiteral("CATEGORÍA Nº") + TextoNumero(k));
                    g->EstableceTexto(r, 1, categoria);
                    g->NegritaFila(r, true);
                }
                ++r;
                ++n;
                g->EstableceTexto(r, 0, QStringLiteral("Sub-Categoría nº") + TextoNumero(n));
                g->EstableceTexto(r, 1, s.NombreSubcategoria);
                g->EstableceTexto(r, 2, s.UnidadSubcategoria);
                g->EstableceTexto(r, 3, GastoIngreso(s.TipoSubcategoria));
                g->EstableceTexto(r, 4, s.ObservacionesSubcategoria);
                Asigna(r, j);
            }
        }
        EnsanchaColumnas(kAgrupadas, 5);
    }

    // Flat: every subcategory; filtered: those of the category the filter
    // names, each showing its row in the table.
    void RellenaPlanas(bool filtradas)
    {
        Rejilla* g = Grid();
        const auto& subs = m_.Subcategorias;
        const QString categoria = hub_.ComboCategorias()->currentText();
        auto entra = [&](const Subcategoria& s) { return !filtradas || s.CategoriaSubcategoria == categoria; };
        EmpiezaListado(filtradas ? 3 : 2, int(std::count_if(subs.begin(), subs.end(), entra)));
        int r = 0;
        for (int j = 1; j <= subs.Num(); ++j) {
            const Subcategoria& s = subs[j];
            if (!entra(s))
                continue;
            ++r;
            g->EstableceTexto(r, 0, TextoNumero(j));
            g->EstableceTexto(r, 1, s.NombreSubcategoria);
            g->EstableceTexto(r, 2, s.CategoriaSubcategoria);
            g->EstableceTexto(r, 3, s.UnidadSubcategoria);
            g->EstableceTexto(r, 4, GastoIngreso(s.TipoSubcategoria));
            g->EstableceTexto(r, 5, s.ObservacionesSubcategoria);
            Asigna(r, j);
        }
        EnsanchaColumnas(kPlanas, 6);
    }
};

} // namespace

SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionSubcategorias(hub, m);
}
