// The movement filter and the campaign summary on the large holding's book
// grown to its row limit (32767 entries): each listing of the filter and
// each grouping of the summary up to the grid painted, an activation with
// nothing changed, the two printouts (the print dialog answered, the
// document made and handed to an output that counts its pages) and the two
// exports (the workbook written; the desktop opens nothing).

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "core/tabla.h"
#include "filters/form_ges_filtro.h"
#include "filters/form_resumen.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "printing/frm_prt_dlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <memory>

namespace {

// The generated book, grown with copies of its own entries to the limit.
std::unique_ptr<Modelo> LibroAlLimite()
{
    auto m = ModeloCargado();
    const int n = m->Apuntes.Num();
    for (int k = 0; n > 0 && m->Apuntes.Num() < Tabla<Apunte>::MaxFilas; ++k) {
        const Apunte a = m->Apuntes[1 + k % n];
        m->Apuntes.Crece();
        m->Apuntes.Ultima() = a;
    }
    if (m->SignoMoneda.isEmpty())
        m->SignoMoneda = QStringLiteral("€");
    return m;
}

struct FiltroGrande {
    std::unique_ptr<Modelo> m = LibroAlLimite();
    FormGesFiltro filtro{*m, nullptr};
    FormResumen resumen{*m, nullptr};
    FiltroGrande()
    {
        resumen.setAttribute(Qt::WA_DeleteOnClose, false);
        filtro.Carga();
        filtro.setWindowState(Qt::WindowNoState);
        filtro.resize(1200, 800);
        filtro.show();
        filtro.Activa();
        resumen.Carga();
        resumen.show();
        Pinta();
    }
    void Pinta()
    {
        QApplication::processEvents();
        for (QWidget* w : {static_cast<QWidget*>(&filtro), static_cast<QWidget*>(&resumen)}) {
            w->repaint();
            for (Rejilla* g : w->findChildren<Rejilla*>())
                g->viewport()->repaint();
        }
    }
    static inline std::unique_ptr<FiltroGrande> uno;
    static FiltroGrande& Uno()
    {
        if (!uno)
            uno = std::make_unique<FiltroGrande>();
        return *uno;
    }
};

// The pick of `texto` in list `lista` of the filter, as a user's pick.
void EligeEnFiltro(FiltroGrande& f, const char* lista, int indice)
{
    auto* combo = &Control<QComboBox>(f.filtro, QString::fromUtf8(lista));
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

// The filter's listings: the whole book, one campaign, each dimension's
// first member, the pending and general entries, one account.
void ListaFiltro(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    const int caso = int(estado.range(0));
    static const char* const listas[] = {"ComboFincaGI", "ComboParcelas", "ComboCultivoGI", "ComboDestinatarioGI",
                                         "ComboCategoriaGI", "ComboSubcategoriaGI"};
    static const char* const opciones[] = {"OptionPendiente", "OptionGenerales"};
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            if (caso == 0)
                EligeEnFiltro(f, "ComboCampaña", 0);
            else if (caso == 1)
                EligeEnFiltro(f, "ComboCampaña", f.m->CampañaActual);
            else if (caso <= 7)
                EligeEnFiltro(f, listas[caso - 2], 0);
            else if (caso <= 9)
                Control<QAbstractButton>(f.filtro, QString::fromUtf8(opciones[caso - 8])).click();
            else
                EligeEnFiltro(f, "ComboCuentas", 1);
            f.Pinta();
        });
    }
    estado.counters["apuntes"] = f.m->Apuntes.Num();
    estado.counters["filas"] = f.filtro.Listado().mapa.Num();
    Control<QAbstractButton>(f.filtro, QStringLiteral("OptionTodos")).click();
}
BENCHMARK(ListaFiltro)->DenseRange(0, 10)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void ActivaFiltroSinCambios(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    EligeEnFiltro(f, "ComboCampaña", 0);
    const int antes = f.filtro.Listados();
    for (auto _ : estado) {
        f.filtro.Activa();
        QApplication::processEvents();
    }
    estado.counters["listados"] = f.filtro.Listados() - antes;
}
BENCHMARK(ActivaFiltroSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

// The six groupings of the summary.
void AgrupaResumen(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    const auto tipo = TipoResumen(estado.range(0));
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            f.resumen.Resume(tipo);
            f.Pinta();
        });
    }
    estado.counters["miembros"] = double(f.resumen.Mostrado().miembros.size());
}
BENCHMARK(AgrupaResumen)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void ActivaResumenSinCambios(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    const int antes = f.resumen.Calculos();
    for (auto _ : estado) {
        f.resumen.Activa();
        QApplication::processEvents();
    }
    estado.counters["calculos"] = f.resumen.Calculos() - antes;
}
BENCHMARK(ActivaResumenSinCambios)->Unit(benchmark::kMillisecond)->Iterations(200);

// The whole book's listing printed in its two parts with the legends.
void ImprimeMovimientos(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    EligeEnFiltro(f, "ComboCampaña", 0);
    Dialogo::Guion guion([](const QString&) {});
    MideImpresion(estado, [&] {
        guion.Espera(Dialogo::Tipo::Confirmacion,
                     QStringLiteral("Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, "
                                    "fecha, subcategoría, finca, cultivo, destinatario y cuenta  ¿Esta seguro?"));
        f.filtro.Imprime();
    });
    estado.counters["filas"] = f.filtro.Listado().mapa.Num();
}
BENCHMARK(ImprimeMovimientos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The summary by subcategories printed.
void ImprimeResumen(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    f.resumen.Resume(TipoResumen::Subcategorias);
    MideImpresion(estado, [&] { f.resumen.Imprime(); });
    estado.counters["miembros"] = double(f.resumen.Mostrado().miembros.size());
}
BENCHMARK(ImprimeResumen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The summary by subcategories (range 6) or recipients (4), a line per
// entry (UnMiembroPorApunte): the window's thread from the click on
// "Imprimir" to the print dialog shown.
void ResumenHastaDialogo(benchmark::State& estado)
{
    static const std::unique_ptr<Modelo> m = [] {
        auto m = ModeloCargado();
        UnMiembroPorApunte(*m);
        m->SignoMoneda = QStringLiteral("€");
        return m;
    }();
    FormResumen resumen(*m, nullptr);
    resumen.setAttribute(Qt::WA_DeleteOnClose, false);
    resumen.Carga();
    resumen.show();
    resumen.Resume(TipoResumen(estado.range(0)));
    QApplication::processEvents();
    UnaImpresoraBench impresora;
    auto* imprimir = &Control<QAbstractButton>(resumen, QStringLiteral("Imprimir"));
    MideHastaDialogo(estado, [imprimir] { imprimir->click(); });
    estado.counters["miembros"] = double(resumen.Mostrado().miembros.size());
}
BENCHMARK(ResumenHastaDialogo)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Both exports: the whole book's listing and the summary by recipients.
void ExportaFiltros(benchmark::State& estado)
{
    auto& f = FiltroGrande::Uno();
    EligeEnFiltro(f, "ComboCampaña", 0);
    f.resumen.Resume(TipoResumen::Destinatarios);
    SustituyeAbreDocumento([](const QString&) { return true; });
    for (auto _ : estado) {
        if (estado.range(0) == 0)
            f.filtro.Exporta();
        else
            f.resumen.Exporta();
    }
    SustituyeAbreDocumento(nullptr);
    estado.counters["filas"] = estado.range(0) == 0 ? f.filtro.Grid()->Filas() : f.resumen.Grid()->Filas();
}
BENCHMARK(ExportaFiltros)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { FiltroGrande::uno.reset(); });
}
