// The masters' relations at the row limit are laid out on a thread of their
// own with the progress dialog: cancelled, nothing is printed and the
// selection and the printing helpers' texts stay as they were; run to the
// end, the pages are those the relation always printed.

#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <functional>

namespace prueba_relaciones_con_progreso_test {

namespace {

// Notes long enough to be wrapped on lines of their own.
const QString kNotasLargas = QStringLiteral(
    "Producto de uso profesional: respetar el plazo de seguridad y las dosis de la etiqueta en cada aplicación.");

// Every master table at the row limit: the subcategories all of one
// category and the recipients all of one group, so that a relation of one
// category or group is as long as the whole one; the first record of each
// with long notes, which the relations that print notes wrap through the
// printing helpers' texts.
struct MaestrosConProgreso {
    MaestrosConProgreso()
    {
        const int n = Tabla<Subcategoria>::MaxFilas;
        m.Grupos.Redimensiona(1);
        m.Grupos[1].NombreGrupo = QStringLiteral("Grupo 1");
        m.Categorias.Redimensiona(n);
        m.Subcategorias.Redimensiona(n);
        m.Destinatarios.Redimensiona(n);
        m.Fitosanitarios.Redimensiona(n);
        m.Fertilizantes.Redimensiona(n);
        for (int k = 1; k <= n; ++k) {
            m.Categorias[k].NombreCategoria = QStringLiteral("Categoría %1").arg(k);
            Subcategoria& s = m.Subcategorias[k];
            s.NombreSubcategoria = QStringLiteral("Sub %1").arg(k);
            s.CategoriaSubcategoria = QStringLiteral("Categoría 1");
            s.UnidadSubcategoria = QStringLiteral("Kg");
            Destinatario& d = m.Destinatarios[k];
            d.NombreDestinatario = QStringLiteral("Dest %1").arg(k);
            d.GrupoDestinatario = QStringLiteral("Grupo 1");
            d.CifDestinatario = QStringLiteral("B%1").arg(k, 8, 10, QLatin1Char('0'));
            d.PoblacionDestinatario = QStringLiteral("Cieza");
            m.Fitosanitarios[k].NombreComercialFitosanitario = QStringLiteral("Fito %1").arg(k);
            m.Fitosanitarios[k].RegistroFitosanitario = QStringLiteral("ES-%1").arg(k);
            m.Fertilizantes[k].NombreComercialFertilizante = QStringLiteral("Abono %1").arg(k);
            m.Fertilizantes[k].PrecioFertilizante = 1.5f;
        }
        m.Subcategorias[1].ObservacionesSubcategoria = kNotasLargas;
        m.Destinatarios[1].ObservacionesDestinatario = kNotasLargas;
        m.Fertilizantes[1].ObservacionesFertilizante = kNotasLargas;
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

struct RelacionConProgreso {
    const char* nombre;
    std::function<void(Modelo&)> imprime;
    EstadoEdicion Modelo::*edicion;
    // The pages and texts of the whole relation of MaestrosConProgreso, and
    // the selection after it (the grouped relations leave it alone).
    size_t paginas;
    qsizetype textos;
    int seleccionTras;
};

const RelacionConProgreso kRelacionesConProgreso[] = {
    {"categorías", [](Modelo& m) { ImprimeRelacionCategorias(nullptr, m); }, &Modelo::EdicionCategoria, 1041, 66578,
     0},
    {"subcategorías agrupadas", [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 1, {}); },
     &Modelo::EdicionSubcategoria, 529, 98838, 0},
    {"subcategorías", [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 2, {}); }, &Modelo::EdicionSubcategoria, 1042,
     99350, 0},
    {"subcategorías de una categoría",
     [](Modelo& m) { ImprimeSubcategorias(nullptr, m, 3, QStringLiteral("Categoría 1")); },
     &Modelo::EdicionSubcategoria, 529, 98838, 0},
    {"destinatarios agrupados", [](Modelo& m) { ImprimeDestinatarios(nullptr, m, 1, {}, -1); },
     &Modelo::EdicionDestinatario, 529, 66073, 99999},
    // A card's line that follows a name longer than its column goes below
    // the name's whole line, not into it: more lines to a card.
    {"fichas de destinatarios", [](Modelo& m) { ImprimeDestinatarios(nullptr, m, 2, {}, -1); },
     &Modelo::EdicionDestinatario, 2979, 297886, 0},
    {"destinatarios de un grupo", [](Modelo& m) { ImprimeDestinatarios(nullptr, m, 3, QStringLiteral("Grupo 1"), 1); },
     &Modelo::EdicionDestinatario, 529, 66073, 99999},
    {"fitosanitarios", [](Modelo& m) { ImprimeRelacionFitosanitarios(nullptr, m); }, &Modelo::EdicionFitosanitario,
     2099, 264255, 0},
    {"fertilizantes", [](Modelo& m) { ImprimeRelacionFertilizantes(nullptr, m); }, &Modelo::EdicionFertilizante,
     1425, 361892, 0},
};

// Cancelled as its progress dialog opens, a relation of 32767 records
// prints nothing, says nothing, and leaves its selection, the printing
// helpers' texts and the recipients' kind flag as they were before it.
TEST(RelacionesConProgreso, CanceladaNoDejaNada)
{
    MaestrosConProgreso d;
    Modelo& m = d.m;
    for (const RelacionConProgreso& r : kRelacionesConProgreso) {
        SCOPED_TRACE(r.nombre);
        ProgresoInmediato alInstante;
        (m.*r.edicion).Seleccion = 99999;
        m.TextoImpresion = QStringLiteral("Texto de antes");
        m.LineasTextoImpresion = 3;
        m.DestinatarioBloqueDatos = QStringLiteral("Antes");
        QString texto;
        MaquetacionRetenida retenida;
        RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
        {
            GuionTest sinAvisos;
            r.imprime(m);
        }
        EXPECT_EQ(texto, QStringLiteral("Preparando la lista..."));
        EXPECT_TRUE(d.captura.documentos.empty());
        EXPECT_EQ(m.ImpresionCancelada, 0);
        EXPECT_EQ((m.*r.edicion).Seleccion, 99999);
        EXPECT_EQ(m.EdicionDestinatario.Imprimiendo, 0);
        EXPECT_EQ(m.TextoImpresion, QStringLiteral("Texto de antes"));
        EXPECT_EQ(m.LineasTextoImpresion, 3);
        EXPECT_EQ(m.DestinatarioBloqueDatos, QStringLiteral("Antes"));
    }
}

// Run to the end with its dialog showing, each relation prints the pages and
// texts it always printed, and the selection ends as it always did.
TEST(RelacionesConProgreso, CompletaConSusPaginasDeSiempre)
{
    MaestrosConProgreso d;
    Modelo& m = d.m;
    for (const RelacionConProgreso& r : kRelacionesConProgreso) {
        SCOPED_TRACE(r.nombre);
        ProgresoInmediato alInstante;
        (m.*r.edicion).Seleccion = 99999;
        d.captura.documentos.clear();
        RespondeImpresion("CmdOk");
        r.imprime(m);
        ASSERT_EQ(d.captura.documentos.size(), 1u);
        EXPECT_EQ(d.captura.documentos[0].paginas.size(), r.paginas);
        EXPECT_EQ(d.captura.Textos().size(), r.textos);
        EXPECT_EQ((m.*r.edicion).Seleccion, r.seleccionTras);
    }
}

} // namespace

} // namespace prueba_relaciones_con_progreso_test
