// The crop cost sheet, its final listing and the investments window on the
// large holding: the book and the investments at the row limit, the ten
// notebook tables cut to hold that many rows between them (what the marks
// of the sheet number). Each window opened and painted, the campaign filter
// set to "Todas", one row struck out (one list refilled), an activation,
// and the listing's export and printout (figures to read, not limits
// checked here).

#include "bench/datos_bench.h"
#include "bench/salidas_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_gastos_resumen.h"
#include "costs/form_ges_inversiones.h"
#include "platform/rejilla.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

#include <memory>

namespace {

template <class T>
void RecortaHoja(Tabla<T>& t, int filas)
{
    t.Redimensiona(qMin(t.Num(), filas));
}

std::unique_ptr<Modelo>& ModeloHoja()
{
    static std::unique_ptr<Modelo> m;
    if (!m) {
        m = ModeloCargado();
        // 32767 rows between the ten tables, as the marks can number them.
        const int cada = Tabla<int>::MaxFilas / 10;
        RecortaHoja(m->Labores, cada);
        RecortaHoja(m->Tratamientos, cada);
        RecortaHoja(m->Analisis, cada);
        RecortaHoja(m->Abonados, cada);
        RecortaHoja(m->Riegos, cada);
        RecortaHoja(m->Cosechas, cada);
        RecortaHoja(m->Plantaciones, cada);
        RecortaHoja(m->Estructurales, cada);
        RecortaHoja(m->Rastrojos, cada);
        RecortaHoja(m->Partes, Tabla<int>::MaxFilas - 9 * cada);
        m->SignoMoneda = QStringLiteral("€");
    }
    return m;
}

int FilasHoja(const QWidget& v)
{
    int filas = 0;
    for (Rejilla* g : v.findChildren<Rejilla*>())
        filas += g->Filas() - 1;
    return filas;
}

// Range 0: the sheet (its three lists, one campaign); 1: the investments.
void AbreVentanaHoja(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    int filas = 0;
    for (auto _ : estado) {
        std::unique_ptr<QWidget> v;
        CronometraVuelta(estado, [&] {
            if (estado.range(0) == 0)
                v = std::make_unique<FormGesGastosCultivos>(m);
            else
                v = std::make_unique<FormGesInversiones>(m);
            v->show();
            QApplication::processEvents();
            v->repaint();
        });
        filas = FilasHoja(*v);
    }
    estado.counters["filas"] = filas;
}
BENCHMARK(AbreVentanaHoja)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// "Todas": the three lists over every campaign's book, up to the paint.
void TodasLasCampañas(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    FormGesGastosCultivos v(m);
    v.show();
    QApplication::processEvents();
    auto* campaña = &Control<QComboBox>(v, QStringLiteral("ComboCampaña"));
    int filas = 0;
    for (auto _ : estado) {
        CronometraVuelta(estado, [&] {
            campaña->setCurrentIndex(0);
            emit campaña->activated(0);
            v.repaint();
        });
        filas = FilasHoja(v);
    }
    estado.counters["filas"] = filas;
}
BENCHMARK(TodasLasCampañas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One row struck out and put back: its list alone refilled.
void ExcluyeFila(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    FormGesGastosCultivos v(m);
    v.show();
    QApplication::processEvents();
    auto* grid = &Control<Rejilla>(v, QStringLiteral("GridExplotaciones"));
    auto* excluir = &Control<QAbstractButton>(v, QStringLiteral("BotonExcluirGenerales"));
    auto* incluir = &Control<QAbstractButton>(v, QStringLiteral("BotonIncluirGenerales"));
    bool fuera = false;
    for (auto _ : estado) {
        emit grid->FilaPulsada(1);
        CronometraVuelta(estado, [&] {
            (fuera ? incluir : excluir)->click();
            v.repaint();
        });
        fuera = !fuera;
    }
}
BENCHMARK(ExcluyeFila)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

void ActivaHoja(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    FormGesGastosCultivos v(m);
    v.show();
    QApplication::processEvents();
    for (auto _ : estado) {
        v.activateWindow();
        QApplication::processEvents();
    }
}
BENCHMARK(ActivaHoja)->Unit(benchmark::kMillisecond)->Iterations(100);

// The expense listing of the sheet's first crop, shown.
std::unique_ptr<FormGesGastosResumen> ListadoMostrado(Modelo& m)
{
    SeleccionCostes s;
    s.cultivo = m.CultivosCampaña.Num() > 0 ? m.CultivosCampaña[1].NombreCultivoCampaña : QString();
    s.porcentaje = 25;
    s.hoy = 50000;
    auto v = std::make_unique<FormGesGastosResumen>(m, RellenaHoja(m, s), s);
    v->show();
    QApplication::processEvents();
    return v;
}

// The expense listing over every campaign exported (range 0) and printed
// (range 1), the print dialog answered as soon as it shows.
void SalidaListado(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    SalidasRetenidas salidas(m);
    const auto listado = ListadoMostrado(m);
    FormGesGastosResumen& v = *listado;
    const bool imprime = estado.range(0) == 1;
    auto* boton = &Control<QAbstractButton>(v, imprime ? QStringLiteral("ImprimirGastos")
                                                        : QStringLiteral("ExportarGastos"));
    MideSalidas(estado, imprime, [boton] { boton->click(); });
    estado.counters["lineas"] = int(v.Gastos().lineas.size());
    estado.counters["paginas"] = salidas.paginas;
}
BENCHMARK(SalidaListado)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The window's thread from a click to the first dialog shown: "Ver listado
// definitivo" over every campaign up to the listing's window (range 0), and
// the listing's expenses printed up to the print dialog (range 1).
void HastaDialogoListado(benchmark::State& estado)
{
    Modelo& m = *ModeloHoja();
    SalidasRetenidas salidas(m);
    if (estado.range(0) == 0) {
        FormGesGastosCultivos v(m);
        v.show();
        QApplication::processEvents();
        auto* campaña = &Control<QComboBox>(v, QStringLiteral("ComboCampaña"));
        campaña->setCurrentIndex(0);
        emit campaña->activated(0);
        auto* ver = &Control<QAbstractButton>(v, QStringLiteral("VerListado"));
        MideHastaDialogo(estado, [ver] { ver->click(); });
        return;
    }
    const auto listado = ListadoMostrado(m);
    FormGesGastosResumen& v = *listado;
    auto* imprimir = &Control<QAbstractButton>(v, QStringLiteral("ImprimirGastos"));
    MideHastaDialogo(estado, [imprimir] { imprimir->click(); });
    estado.counters["lineas"] = int(v.Gastos().lineas.size());
}
BENCHMARK(HastaDialogoListado)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] { ModeloHoja().reset(); });
}
