// The weekly programmes on the large campaign (2000 sectors, 200 farms):
// reading "Programacion " as the programme windows do when they open,
// writing it, and the carry of a sector's 52 done weeks into the
// notebook's irrigations and fertilisations (figures to read, not limits
// checked here).
//
// Then the same file at the sectors' row limit (the "Limite" benchmarks):
// the two programme windows opened, a place picked, a save after one
// change and the leave, each against the plain read or write of the same
// bytes timed in the same iteration, so that the ratio means something on a
// loaded machine; and the rewrite of the file when the holding's editors add
// or remove a sector or a farm. The file read back and written again must give the same
// bytes: a benchmark that finds otherwise fails.

#include "base/fichero.h"
#include "bench/datos_bench.h"
#include "bench/ventanas_bench.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "work/form_programacion_abonado.h"
#include "work/form_programacion_riegos.h"
#include "work/programa_semanal.h"
#include "work/work.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

void SetBytes(benchmark::State& estado, const Modelo& m)
{
    const qint64 bytes = QFileInfo(RutaFicheroCampaña(m, QStringLiteral("Programacion "))).size();
    estado.counters["MB"] = double(bytes) / 1e6;
    estado.counters["sectores"] = m.Parcelas.Num();
    estado.counters["fincas"] = m.Fincas.Num();
}

void LeeProgramacion(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    LecturaProgramacion lectura = LecturaProgramacion::Falta;
    for (auto _ : estado)
        lectura = AbreProgramacion(m);
    if (lectura != LecturaProgramacion::Exacta)
        estado.SkipWithError("the programme file does not match the campaign");
    SetBytes(estado, m);
}
BENCHMARK(LeeProgramacion)->Unit(benchmark::kMillisecond);

// Rewrites the same bytes it read.
void GrabaProgramacion(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    AbreProgramacion(m);
    for (auto _ : estado)
        benchmark::DoNotOptimize(GrabaFicheroProgramacion(m));
    SetBytes(estado, m);
}
BENCHMARK(GrabaProgramacion)->Unit(benchmark::kMillisecond);

// Every week of the last sector done, carried into notebook tables at
// their row count of the large campaign; the rows added go again after
// each run.
void PasaAlCuaderno(benchmark::State& estado)
{
    Modelo& m = *ModeloCompartido();
    AbreProgramacion(m);
    const LugarPrograma lugar{false, m.Parcelas.Num()};
    for (int k = PrimeraSemanaRiego; k <= UltimaSemanaRiego; ++k) {
        RiegoSemana w = SemanaRiego(m, lugar, k);
        w.Volumen = 10;
        w.Terminado = -1;
        SemanaAbonado(m, lugar, k + 1).Terminado = -1;
    }
    // Room for the 52 weeks in tables at the row limit.
    m.Riegos.Redimensiona(qMin(m.Riegos.Num(), Tabla<Riego>::MaxFilas - 52));
    m.Abonados.Redimensiona(qMin(m.Abonados.Num(), Tabla<Abonado>::MaxFilas - 52));
    const int riegos = m.Riegos.Num();
    const int abonados = m.Abonados.Num();
    const double inicio = InicioPrograma(m, 0);
    int pasadas = 0;
    for (auto _ : estado) {
        pasadas = PasaRiegosAlCuaderno(m, lugar, inicio) + PasaAbonadosAlCuaderno(m, lugar, inicio);
        estado.PauseTiming();
        m.Riegos.Redimensiona(riegos);
        m.Abonados.Redimensiona(abonados);
        estado.ResumeTiming();
    }
    estado.counters["semanas"] = pasadas;
    estado.counters["riegos"] = riegos;
    estado.counters["abonados"] = abonados;
}
BENCHMARK(PasaAlCuaderno)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------ at the limit

// The large model with its sectors grown to the row limit: the generated
// ones again under names of their own, and every sector and farm with a
// programme, those of the generated places in turn (so with fertiliser
// names). Its "Programacion " is written in a folder of its own, so that
// the data folder keeps a file that matches its plots; `bytes` are that
// file's bytes. The programmes are then emptied, as no window is open.
struct ProgramaLimite {
    QTemporaryDir carpeta;
    std::unique_ptr<Modelo> m;
    QString ruta;
    QByteArray bytes;
};

template <class T>
void ProgramasEnTurno(Tabla<T>& t, int llenos)
{
    for (int k = llenos + 1; k <= t.Num(); ++k)
        t[k] = t[1 + (k - 1) % llenos];
}

std::unique_ptr<ProgramaLimite>& Limite()
{
    static std::unique_ptr<ProgramaLimite> l;
    if (l)
        return l;
    l = std::make_unique<ProgramaLimite>();
    l->m = ModeloCargado();
    Modelo& m = *l->m;
    AbreProgramacion(m);
    const int generados = m.Parcelas.Num();
    // The places the generator filled a programme for come first.
    const auto lleno = [](const auto& semanas, auto volumen) {
        return std::any_of(semanas.begin(), semanas.end(), [&](const auto& w) { return w.*volumen > 0; });
    };
    int llenosParcelas = 0, llenosFincas = 0;
    while (llenosParcelas < m.ProgramasParcelas.Num()
           && lleno(m.ProgramasParcelas[llenosParcelas + 1].ProgramaRiego,
                    &ProgramaRiegoParcela::VolumenParcelaProgramaRiego))
        ++llenosParcelas;
    while (llenosFincas < m.ProgramasFincas.Num()
           && lleno(m.ProgramasFincas[llenosFincas + 1].ProgramaRiego, &ProgramaRiegoFinca::VolumenFincaProgramaRiego))
        ++llenosFincas;
    m.Parcelas.Redimensiona(Tabla<Parcela>::MaxFilas);
    for (int k = generados + 1; k <= m.Parcelas.Num(); ++k) {
        m.Parcelas[k] = m.Parcelas[1 + (k - 1) % generados];
        m.Parcelas[k].NombreParcela += QStringLiteral(" %1").arg(k);
    }
    DimensionaProgramacion(m);
    ProgramasEnTurno(m.ProgramasParcelas, qMax(1, llenosParcelas));
    ProgramasEnTurno(m.ProgramasFincas, qMax(1, llenosFincas));

    m.RutaPrograma = RutaConBarra(l->carpeta.path());
    PreparaRutaCampaña(m);
    QDir().mkpath(m.RutaExplotacion);
    l->ruta = RutaFicheroCampaña(m, QStringLiteral("Programacion "));
    if (GrabaFicheroProgramacion(m))
        LeeFicheroEntero(l->ruta, l->bytes);
    BorraProgramacion(m);
    return l;
}

// The plain read of the file's bytes, and their plain write to a file
// beside it: as a program that keeps its data as it is on disk would read
// and write it. Seconds.
double LecturaBruta(const ProgramaLimite& l)
{
    QElapsedTimer reloj;
    reloj.start();
    QByteArray datos;
    LeeFicheroEntero(l.ruta, datos);
    benchmark::DoNotOptimize(datos.constData());
    return SegundosReloj(reloj);
}

double EscrituraBruta(const ProgramaLimite& l)
{
    QElapsedTimer reloj;
    reloj.start();
    QFile f(l.carpeta.filePath(QStringLiteral("bruto")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(l.bytes);
    f.close();
    return SegundosReloj(reloj);
}

// The same bytes replaced atomically, synchronised to the disk as every
// save of the program is: the yardstick a save cannot beat.
double EscrituraBrutaAtomica(const ProgramaLimite& l)
{
    QElapsedTimer reloj;
    reloj.start();
    QString error;
    EscribeFicheroAtomico(l.carpeta.filePath(QStringLiteral("bruto")), l.bytes, &error);
    return SegundosReloj(reloj);
}

// The step's seconds and the yardstick's, summed over the iterations, as
// counters: milliseconds of each and their ratio.
struct Comparacion {
    double paso = 0;
    double bruto = 0;
    double brutoAtomico = 0;
    int vueltas = 0;

    // Runs the iteration's step once, timed as the iteration's time.
    template <class Paso>
    void Vuelta(benchmark::State& estado, Paso&& p)
    {
        paso += CronometraVuelta(estado, p);
        ++vueltas;
    }

    void Informa(benchmark::State& estado, const ProgramaLimite& l) const
    {
        const double n = qMax(1, vueltas);
        estado.counters["bruto_ms"] = 1000 * bruto / n;
        estado.counters["x_bruto"] = bruto > 0 ? paso / bruto : 0;
        if (brutoAtomico > 0) {
            estado.counters["atomico_ms"] = 1000 * brutoAtomico / n;
            estado.counters["x_atomico"] = paso / brutoAtomico;
        }
        estado.counters["MB"] = double(l.bytes.size()) / 1e6;
        estado.counters["sectores"] = l.m->Parcelas.Num();
    }
};

// The programme at the limit, or null with the benchmark skipped where its
// file could not be written.
ProgramaLimite* Preparado(benchmark::State& estado)
{
    ProgramaLimite* l = Limite().get();
    if (!l->bytes.isEmpty())
        return l;
    estado.SkipWithError("the programme file at the limit could not be written");
    return nullptr;
}

// The file read back and written again gives the same bytes.
bool MismosBytes(benchmark::State& estado, const ProgramaLimite& l)
{
    QByteArray escritos;
    LeeFicheroEntero(l.ruta, escritos);
    if (escritos == l.bytes)
        return true;
    estado.SkipWithError("the programme file written again differs from the one read");
    return false;
}

// The read the windows open with, against the plain read.
void LimiteLee(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    Comparacion c;
    for (auto _ : estado) {
        c.bruto += LecturaBruta(l);
        LecturaProgramacion lectura{};
        c.Vuelta(estado, [&] { lectura = AbreProgramacion(*l.m); });
        if (lectura != LecturaProgramacion::Exacta) {
            estado.SkipWithError("the programme file does not match the sectors");
            break;
        }
    }
    c.Informa(estado, l);
    BorraProgramacion(*l.m);
}
BENCHMARK(LimiteLee)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The programme read, written back unchanged (the same bytes, checked),
// then one week changed and saved, against the plain write of the same
// bytes. The change flips between two values, so every save writes.
void LimiteGraba(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    Modelo& m = *l.m;
    AbreProgramacion(m);
    if (!GrabaFicheroProgramacion(m) || !MismosBytes(estado, l)) {
        BorraProgramacion(m);
        return;
    }
    Comparacion c;
    const LugarPrograma lugar{false, m.Parcelas.Num()};
    for (auto _ : estado) {
        c.bruto += EscrituraBruta(l);
        c.brutoAtomico += EscrituraBrutaAtomica(l);
        RiegoSemana w = SemanaRiego(m, lugar, 10);
        w.Horas = qint16(w.Horas == 3 ? 4 : 3);
        c.Vuelta(estado, [&] { benchmark::DoNotOptimize(GrabaFicheroProgramacion(m)); });
    }
    c.Informa(estado, l);
    // The file as it was, for the benchmarks that follow.
    QString error;
    EscribeFicheroAtomico(l.ruta, l.bytes, &error);
    BorraProgramacion(m);
}
BENCHMARK(LimiteGraba)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The holding editors' step: a sector or a farm (range 0: 0 a sector, 1 a
// farm) added as the last place, then removed again, each rewriting the
// programmes as the plot and farm editors do once the table is stored,
// against the atomic write of the same bytes. The last place goes first,
// untimed, so that the file it leaves is the one each removal comes back
// to: checked byte for byte.
void LimiteLugar(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    Modelo& m = *l.m;
    const bool finca = estado.range(0) == 1;
    const auto quita = [&] {
        if (finca) {
            const int n = m.Fincas.Num();
            m.Fincas.Borra(n);
            ProgramacionFincaEliminada(m, n);
        } else {
            const int n = m.Parcelas.Num();
            m.Parcelas.Borra(n);
            ProgramacionParcelaEliminada(m, n);
        }
    };
    const auto añade = [&] {
        if (finca) {
            m.Fincas.Crece();
            ProgramacionFincaAñadida(m);
        } else {
            m.Parcelas.Crece();
            ProgramacionParcelaAñadida(m);
        }
    };
    const Parcela ultimaParcela = m.Parcelas[m.Parcelas.Num()];
    const Finca ultimaFinca = m.Fincas[m.Fincas.Num()];
    quita();
    QByteArray sinUltimo;
    LeeFicheroEntero(l.ruta, sinUltimo);
    if (sinUltimo.size() >= l.bytes.size()) {
        estado.SkipWithError("the programme file did not follow the place removed");
        return;
    }
    Comparacion c;
    double añadir = 0;
    for (auto _ : estado) {
        c.brutoAtomico += EscrituraBrutaAtomica(l);
        QElapsedTimer reloj;
        reloj.start();
        añade();
        añadir += SegundosReloj(reloj);
        c.Vuelta(estado, quita);
    }
    QByteArray despues;
    LeeFicheroEntero(l.ruta, despues);
    if (despues != sinUltimo)
        estado.SkipWithError("the programme file after adding and removing the place differs");
    c.Informa(estado, l);
    estado.counters["anade_ms"] = 1000 * añadir / qMax(1, c.vueltas);
    estado.counters["quita_ms"] = 1000 * c.paso / qMax(1, c.vueltas);
    estado.SetLabel(finca ? "finca" : "sector");
    // The model and the file as they were, for the benchmarks that follow.
    if (finca) {
        m.Fincas.Crece();
        m.Fincas[m.Fincas.Num()] = ultimaFinca;
    } else {
        m.Parcelas.Crece();
        m.Parcelas[m.Parcelas.Num()] = ultimaParcela;
    }
    QString error;
    EscribeFicheroAtomico(l.ruta, l.bytes, &error);
}
BENCHMARK(LimiteLugar)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Range 0: 0 the irrigation programme, 1 the fertiliser programme, opened
// on the last sector.
std::unique_ptr<VentanaPrograma> AbreVentanaLimite(Modelo& m, int cual)
{
    const LugarPrograma lugar{false, m.Parcelas.Num()};
    std::unique_ptr<VentanaPrograma> v;
    if (cual == 0)
        v = std::make_unique<FormProgramacionRiegos>(m, lugar);
    else
        v = std::make_unique<FormProgramacionAbonado>(m, lugar);
    v->show();
    QApplication::processEvents();
    v->repaint();
    for (Rejilla* g : v->findChildren<Rejilla*>())
        g->viewport()->repaint();
    return v;
}

const char* NombreVentana(int cual)
{
    return cual == 0 ? "riegos" : "abonado";
}

// A benchmark of the programme windows: run on each (range 0, as
// AbreVentanaLimite) three times, timed by hand.
void EnLasDosVentanas(benchmark::internal::Benchmark* b)
{
    b->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

// Opening, made, read and painted, against the plain read of the file.
void LimiteAbre(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    const int cual = int(estado.range(0));
    Comparacion c;
    for (auto _ : estado) {
        c.bruto += LecturaBruta(l);
        std::unique_ptr<VentanaPrograma> v;
        c.Vuelta(estado, [&] { v = AbreVentanaLimite(*l.m, cual); });
        estado.PauseTiming();
        v.reset();
        estado.ResumeTiming();
    }
    c.Informa(estado, l);
    estado.SetLabel(NombreVentana(cual));
}
BENCHMARK(LimiteAbre)->Apply(EnLasDosVentanas);

// Another sector picked in the place list of the open window: its weeks
// shown and painted (a list, against 100 ms).
void LimiteCambiaLugar(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    const int cual = int(estado.range(0));
    auto v = AbreVentanaLimite(*l.m, cual);
    auto* combo = &Control<ComboElegir>(*v, QStringLiteral("ComboFinca"));
    int fila = 0;
    for (auto _ : estado) {
        fila = (fila + 997) % l.m->Parcelas.Num();
        CronometraVuelta(estado, [&] {
            emit combo->Elegido(fila, QString());
            QApplication::processEvents();
            v->repaint();
            for (Rejilla* g : v->findChildren<Rejilla*>())
                g->viewport()->repaint();
        });
    }
    estado.SetLabel(NombreVentana(cual));
}
BENCHMARK(LimiteCambiaLugar)->Apply(EnLasDosVentanas);

// One change as the user makes it (an irrigation week's hours typed, a
// fertiliser week's tick clicked), then Salir: the save and the window
// gone, against the plain write of the file's bytes.
void LimiteSale(benchmark::State& estado)
{
    ProgramaLimite* const preparado = Preparado(estado);
    if (!preparado)
        return;
    ProgramaLimite& l = *preparado;
    const int cual = int(estado.range(0));
    Comparacion c;
    for (auto _ : estado) {
        estado.PauseTiming();
        c.bruto += EscrituraBruta(l);
        c.brutoAtomico += EscrituraBrutaAtomica(l);
        auto v = AbreVentanaLimite(*l.m, cual);
        if (cual == 0) {
            auto* caja = &Control<CajaDecimal>(*v, QStringLiteral("Hora"));
            emit caja->Modificada();
            emit caja->Dejada(caja->Valor() == 3 ? 4 : 3);
        } else {
            Control<QCheckBox>(*v, QStringLiteral("Check")).click();
        }
        auto* salir = &Control<QPushButton>(*v, QStringLiteral("BotonSalir"));
        estado.ResumeTiming();
        c.Vuelta(estado, [&] {
            salir->click();
            v.reset();
        });
    }
    c.Informa(estado, l);
    estado.SetLabel(NombreVentana(cual));
    QString error;
    EscribeFicheroAtomico(l.ruta, l.bytes, &error);
}
BENCHMARK(LimiteSale)->Apply(EnLasDosVentanas);

} // namespace

int main(int argc, char** argv)
{
    return CorreBenchmarksDeVentanas(argc, argv, [] {
        Limite().reset();
        ModeloCompartido().reset();
    });
}
