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
        m_.ModoListado = qint16(Modo());
        if (Modo() == 1) {
            MapaAgrupadas();
            RellenaFilas([this](const FilaTabla& f, int c) { return CeldaAgrupada(f, c); }, kAgrupadas, 5);
        } else {
            MapaPlanas(Modo() == 3);
            RellenaFilas([this](const FilaTabla& f, int c) { return CeldaPlana(f, c); }, kPlanas, 6);
        }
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
    // any still counts its two rows. The headings are written, the
    // subcategories' rows mapped.
    void MapaAgrupadas()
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
                Asigna(++r, j, ++n);
            }
        }
    }

    QString CeldaAgrupada(const FilaTabla& f, int c) const
    {
        const Subcategoria& s = m_.Subcategorias[f.registro];
        switch (c) {
        case 0: return QStringLiteral("Sub-Categoría nº") + TextoNumero(f.numero);
        case 1: return s.NombreSubcategoria;
        case 2: return s.UnidadSubcategoria;
        case 3: return GastoIngreso(s.TipoSubcategoria);
        case 4: return s.ObservacionesSubcategoria;
        default: return {};
        }
    }

    // Flat: every subcategory; filtered: those of the category the filter
    // names, each showing its row in the table.
    void MapaPlanas(bool filtradas)
    {
        const auto& subs = m_.Subcategorias;
        const QString categoria = hub_.ComboCategorias()->currentText();
        auto entra = [&](const Subcategoria& s) { return !filtradas || s.CategoriaSubcategoria == categoria; };
        EmpiezaListado(filtradas ? 3 : 2, int(std::count_if(subs.begin(), subs.end(), entra)));
        int r = 0;
        for (int j = 1; j <= subs.Num(); ++j) {
            const Subcategoria& s = subs[j];
            if (!entra(s))
                continue;
            Asigna(++r, j);
        }
    }

    QString CeldaPlana(const FilaTabla& f, int c) const
    {
        const Subcategoria& s = m_.Subcategorias[f.registro];
        switch (c) {
        case 0: return TextoNumero(f.registro);
        case 1: return s.NombreSubcategoria;
        case 2: return s.CategoriaSubcategoria;
        case 3: return s.UnidadSubcategoria;
        case 4: return GastoIngreso(s.TipoSubcategoria);
        case 5: return s.ObservacionesSubcategoria;
        default: return {};
        }
    }
};

} // namespace

SeccionMaestro* CreaSeccionSubcategorias(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionSubcategorias(hub, m);
}
