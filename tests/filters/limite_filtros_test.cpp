#include "core/importes.h"
#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "filters/libro_filtros.h"
#include "filters/listado_movimientos.h"
#include "filters/resumen_campana.h"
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
constexpr int kDestinatariosLleno = 3000;
constexpr int kSubcategoriasLleno = 4000;

// A book at its row limit over 3000 recipients, 40 categories and 4000
// subcategories, each named by entries of the current campaign, in both
// campaigns, a tenth pending, a twentieth general, with transfers between
// the two accounts.
struct LibroLleno : Libro {
    LibroLleno()
    {
        m.Destinatarios.Limpia();
        m.Categorias.Limpia();
        m.Subcategorias.Limpia();
        for (int k = 0; k < kDestinatariosLleno; ++k) {
            m.Destinatarios.Crece();
            m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Destinatario %1").arg(k);
        }
        for (int k = 0; k < 40; ++k) {
            m.Categorias.Crece();
            m.Categorias.Ultima().NombreCategoria = QStringLiteral("Categoría %1").arg(k);
        }
        for (int k = 0; k < kSubcategoriasLleno; ++k) {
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
            a.DestinatarioApunte = QStringLiteral("Destinatario %1").arg(k % kDestinatariosLleno);
            a.CategoriaApunte = QStringLiteral("Categoría %1").arg(k % 40);
            a.SubcategoriaApunte = QStringLiteral("Subcategoría %1").arg(k % kSubcategoriasLleno);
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
    // it, the fault this limit is for, multiplies a listing's work by the
    // rows it lists. Each listing the window makes is made again by the
    // routine it reads, timed in turns with the same rows taken as the
    // printout copies them, each row's figures worked out once and summed as
    // they come: the sound running balance. A listing takes under six times
    // that. Measured on a machine building other work (load 6 to 8) and with
    // 8 and 16 busy loops added: without the fault any listing took 0.67 to
    // 1.82 times the reference (the whole book 8.6 to 12.3 ms against 6.6 to
    // 9.6 ms in a debug build, 4.5 to 7.3 ms against 4.3 to 7.0 ms in a
    // release build); with the fault the whole book took 3.4 to 4.2 s in a
    // debug build (517 to 619 times) and 141 to 166 ms in a release build
    // (22 to 39 times), one campaign 11 to 18 times. A limit of 200 ms on the
    // window's listing let the fault through in a release build (165 to
    // 186 ms with it).
    for (const auto& listado : listados) {
        listado.elige();
        QCoreApplication::processEvents();
        EXPECT_GT(w.Listado().mapa.Num(), 0) << listado.nombre << " " << w.Listado().necesarias;
        const SeleccionFiltro s = w.Seleccion();
        size_t filas = 0;
        const TiemposAlternos t = MejoresTiemposAlternos(
            3, [&] { filas += ListaMovimientos(l.m, s).filas.size(); },
            [&] {
                Centimos saldo = 0;
                for (const int j : CopiaMovimientos(l.m, s))
                    saldo += CifrasDeApunte(l.m.Apuntes[j]).total;
                filas += saldo != 0;
            });
        EXPECT_GT(filas, 0u);
        EXPECT_LT(t.paso, 6 * t.referencia) << listado.nombre << ": " << t.paso << " µs listed, " << t.referencia
                                             << " µs copied";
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
    // the fault this limit is for, multiplies a grouping's work by its
    // members. Each grouping the window shows is summed again by the routine
    // the window, its printout and its export read, timed in turns with the
    // farms' grouping of the same entries (two members), and takes under
    // eight times that. Measured on a machine building other work (load 6
    // to 8) and with 8 and 16 busy loops added: without the fault any
    // grouping took 0.90 to 1.68 times the farms' (the 4000 subcategories
    // 13 to 20 ms against 9 to 13 ms in a debug build, 5.8 to 9.5 ms against
    // 4.7 to 6.8 ms in a release build); with the fault the 3000 recipients
    // took 3.1 to 10.3 s in a debug build (248 to 556 times) and 0.30 to
    // 0.57 s in a release build (44 to 82 times), the subcategories 4.2 to
    // 14.1 s (323 to 965 times) and 0.49 to 0.77 s (68 to 90 times). With
    // 300 recipients and 400 subcategories the fault took only 8 to 10
    // times the farms' in a release build, and 74 to 117 ms in the window,
    // under the limit of 200 ms there was.
    const struct {
        const char* opcion;
        TipoResumen tipo;
    } agrupaciones[] = {
        {"OptionParcelas", TipoResumen::Parcelas},
        {"OptionCultivos", TipoResumen::Cultivos},
        {"OptionDestinatario", TipoResumen::Destinatarios},
        {"OptionCategorias", TipoResumen::Categorias},
        {"OptionSubcategoria", TipoResumen::Subcategorias},
    };
    for (const auto& a : agrupaciones) {
        Hijo<QAbstractButton>(w, a.opcion)->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(w.Mostrado().tipo, a.tipo) << a.opcion;
        size_t miembros = 0;
        const TiemposAlternos t = MejoresTiemposAlternos(
            3, [&] { miembros += ResumeCampaña(l.m, a.tipo).miembros.size(); },
            [&] { miembros += ResumeCampaña(l.m, TipoResumen::Fincas).miembros.size(); });
        EXPECT_GT(miembros, 0u);
        EXPECT_LT(t.paso, 8 * t.referencia) << a.opcion << ": " << t.paso << " µs, " << t.referencia
                                             << " µs the farms'";
    }
    EXPECT_EQ(w.Mostrado().miembros.size(), size_t(kSubcategoriasLleno));
    EXPECT_TRUE(w.Mostrado().miembros[kSubcategoriasLleno - 2].conApuntes);
    // An activation with nothing changed sums nothing again (counted).
    const int antes = w.Calculos();
    w.Activa();
    EXPECT_EQ(w.Calculos(), antes);
}

} // namespace prueba_limite_filtros_test
