#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "filters/libro_filtros.h"
#include "platform/rejilla.h"
#include "support/cronometro.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

namespace prueba_limite_filtros_test {

using namespace libro_filtros;

namespace {

constexpr int kApuntesLimite = 32767;

// A book at its row limit over 300 recipients, 40 categories and 400
// subcategories, in both campaigns, a tenth pending, a twentieth general,
// with transfers between the two accounts.
struct LibroLleno : Libro {
    LibroLleno()
    {
        m.Destinatarios.Limpia();
        m.Categorias.Limpia();
        m.Subcategorias.Limpia();
        for (int k = 0; k < 300; ++k) {
            m.Destinatarios.Crece();
            m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Destinatario %1").arg(k);
        }
        for (int k = 0; k < 40; ++k) {
            m.Categorias.Crece();
            m.Categorias.Ultima().NombreCategoria = QStringLiteral("Categoría %1").arg(k);
        }
        for (int k = 0; k < 400; ++k) {
            m.Subcategorias.Crece();
            m.Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Subcategoría %1").arg(k);
        }
        m.SignoMoneda = QStringLiteral("€");
        while (m.Apuntes.Num() < kApuntesLimite) {
            const int k = m.Apuntes.Num();
            if (k % 50 == 0 && k + 2 <= kApuntesLimite) {
                Añade(Pierna(1, 10, qint16(1 + k % 2)));
                Añade(Pierna(2, 10, qint16(1 + k % 2)));
                continue;
            }
            Apunte a = Movimiento(k % 3 == 0, float(k % 97) + 0.5f, qint16(1 + (k / 7) % 2), k % 10 == 0);
            a.GeneralApunte = k % 20 == 0 ? -1 : 0;
            a.FincaApunte = k % 2 ? QStringLiteral("Finca Norte") : QStringLiteral("S%1").arg(1 + k % 3);
            a.DestinatarioApunte = QStringLiteral("Destinatario %1").arg(k % 300);
            a.CategoriaApunte = QStringLiteral("Categoría %1").arg(k % 40);
            a.SubcategoriaApunte = QStringLiteral("Subcategoría %1").arg(k % 400);
            if (k % 7 == 0)
                a.CuentaOrigenApunte = QStringLiteral("Banco");
            Añade(a);
        }
    }
};

void EligeLista(QWidget& w, const char* lista, int indice)
{
    auto* combo = Hijo<QComboBox>(w, lista);
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

} // namespace

// Every listing of the filter on a book at its row limit shows at once, and
// an activation with nothing changed lists nothing again.
TEST(LimiteFiltros, CadaListadoDelFiltroSeMuestraPronto)
{
    LibroLleno l;
    ASSERT_EQ(l.m.Apuntes.Num(), kApuntesLimite);
    FormGesFiltro w(l.m, nullptr);
    w.Carga();
    w.setWindowState(Qt::WindowNoState);
    w.resize(1200, 800);
    w.show();
    w.Activa();
    QCoreApplication::processEvents();
    const struct {
        const char* nombre;
        std::function<void()> elige;
    } listados[] = {
        {"Todas", [&] { EligeLista(w, "ComboCampaña", 0); }},
        {"campaña", [&] { EligeLista(w, "ComboCampaña", 1); }},
        {"finca", [&] { EligeLista(w, "ComboFincaGI", 0); }},
        {"parcela", [&] { EligeLista(w, "ComboParcelas", 0); }},
        {"cultivo", [&] { EligeLista(w, "ComboCultivoGI", 0); }},
        {"destinatario", [&] { EligeLista(w, "ComboDestinatarioGI", 5); }},
        {"categoría", [&] { EligeLista(w, "ComboCategoriaGI", 5); }},
        {"subcategoría", [&] { EligeLista(w, "ComboSubcategoriaGI", 5); }},
        {"pendientes", [&] { Hijo<QAbstractButton>(w, "OptionPendiente")->click(); }},
        {"generales", [&] { Hijo<QAbstractButton>(w, "OptionGenerales")->click(); }},
        {"cuenta", [&] { EligeLista(w, "ComboCuentas", 2); }},
        {"todos", [&] { Hijo<QAbstractButton>(w, "OptionTodos")->click(); }},
    };
    EligeLista(w, "ComboCampaña", 0);
    // Each row's running balance summed again over the rows listed before
    // it, the fault this limit is for, takes 0.83 to 1.05 s on the whole
    // book's listing ("Todas"), against at most 38 ms for any listing,
    // measured with the machine loaded.
    for (const auto& l : listados) {
        const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
            l.elige();
            QCoreApplication::processEvents();
        });
        EXPECT_LE(ms, 200) << l.nombre;
        EXPECT_GT(w.Listado().mapa.Num(), 0) << l.nombre << " " << w.Listado().necesarias;
    }
    // An activation with nothing changed lists nothing again: counted, not
    // timed, as a listing again takes no more than a loaded machine's noise.
    const int antes = w.Listados();
    w.Activa();
    EXPECT_EQ(w.Listados(), antes);
    EligeLista(w, "ComboCampaña", 0);
    EXPECT_EQ(w.Listado().mapa.Num(), kApuntesLimite);
}

// Each grouping of the summary on the same book at once; an activation with
// nothing changed sums nothing again.
TEST(LimiteFiltros, CadaAgrupacionDelResumenSeMuestraPronto)
{
    LibroLleno l;
    FormResumen w(l.m, nullptr);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.Carga();
    w.show();
    QCoreApplication::processEvents();
    // Each member's sums looked for by a pass over the campaign's entries,
    // the fault this limit is for, takes 0.36 to 1.1 s for the 300
    // recipients and 0.49 to 1.6 s for the 400 subcategories, against at
    // most 27 ms for any grouping, measured with the machine loaded.
    for (const char* opcion : {"OptionFincas", "OptionParcelas", "OptionCultivos", "OptionDestinatario",
                               "OptionCategorias", "OptionSubcategoria"}) {
        const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
            Hijo<QAbstractButton>(w, opcion)->click();
            QCoreApplication::processEvents();
        });
        EXPECT_LE(ms, 200) << opcion;
    }
    EXPECT_EQ(w.Mostrado().miembros.size(), 400u);
    EXPECT_TRUE(w.Mostrado().miembros[398].conApuntes);
    // An activation with nothing changed sums nothing again (counted).
    const int antes = w.Calculos();
    w.Activa();
    EXPECT_EQ(w.Calculos(), antes);
}

} // namespace prueba_limite_filtros_test
