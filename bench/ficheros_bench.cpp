// Reading and writing the largest data files, and loading the program,
// holding and campaign groups, on the large data set of the generator
// (--datos CARPETA, made once by tools/genera_datos).
//
// Each iteration also reads or writes the same bytes plainly (open, one read
// or write, close) in the same run, and the counter "ratio" is the program's
// time over that plain time: machine noise and the page cache affect both
// alike, so the ratio is what to compare between builds.

#include "base/fichero.h"
#include "bench/datos_bench.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "tools/generador.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

enum class Ambito { Programa, Campaña };

QString Ruta(const Modelo& m, Ambito ambito, const QString& nombre)
{
    return ambito == Ambito::Programa ? RutaFicheroPrograma(m, nombre) : RutaFicheroCampaña(m, nombre);
}

// The plain read of the files: one read each into a buffer kept between runs.
double LecturaCruda(const QStringList& rutas, std::vector<char>& buffer)
{
    const auto inicio = Reloj::now();
    for (const QString& ruta : rutas) {
        const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        const off_t tamaño = ::lseek(fd, 0, SEEK_END);
        ::lseek(fd, 0, SEEK_SET);
        if (buffer.size() < size_t(tamaño))
            buffer.resize(size_t(tamaño));
        qint64 leidos = 0;
        while (leidos < tamaño) {
            const ssize_t n = ::read(fd, buffer.data() + leidos, size_t(tamaño - leidos));
            if (n <= 0)
                break;
            leidos += n;
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    return Segundos(inicio);
}

// The plain write of the bytes to a scratch file beside the real one, with
// or without a sync before it is closed.
double EscrituraCruda(const QString& ruta, const QByteArray& datos, bool sincroniza)
{
    const auto inicio = Reloj::now();
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return 0;
    qint64 escritos = 0;
    while (escritos < datos.size()) {
        const ssize_t n = ::write(fd, datos.constData() + escritos, size_t(datos.size() - escritos));
        if (n <= 0)
            break;
        escritos += n;
    }
    if (sincroniza)
        ::fsync(fd);
    ::close(fd);
    return Segundos(inicio);
}

void Ratio(benchmark::State& estado, const char* nombre, double programa, double crudo)
{
    estado.counters[std::string(nombre) + "_ms"] = crudo * 1000 / double(estado.iterations());
    estado.counters[std::string("ratio_") + nombre] = crudo > 0 ? programa / crudo : 0;
}

// Times one load of the program against the plain read of the same files,
// the files being those the load itself read. `prepara`, untimed, comes
// before each timed load.
template <class F, class P = void (*)()>
void LecturaPareada(benchmark::State& estado, F&& carga, P&& prepara = [] {})
{
    QStringList rutas;
    std::vector<char> buffer;
    double programa = 0, crudo = 0;
    qint64 bytes = 0;
    // One load first, untimed, so that the files are in the page cache and
    // the plain read's buffer is already grown.
    AnotaLecturas(&rutas);
    carga();
    AnotaLecturas(nullptr);
    LecturaCruda(rutas, buffer);
    for (auto _ : estado) {
        prepara();
        rutas.clear();
        AnotaLecturas(&rutas);
        const auto inicio = Reloj::now();
        carga();
        const double t = Segundos(inicio);
        AnotaLecturas(nullptr);
        programa += t;
        estado.SetIterationTime(t);
        crudo += LecturaCruda(rutas, buffer);
    }
    for (const QString& ruta : rutas)
        bytes += QFileInfo(ruta).size();
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["ficheros"] = double(rutas.size());
    Ratio(estado, "lectura", programa, crudo);
}

// A read as the user meets it: into tables cleared before (untimed), as
// when a holding or campaign is opened.
void Lee(benchmark::State& estado, void (*lee)(Modelo&), void (*borra)(Modelo&), int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    LecturaPareada(estado, [&] { lee(*m); }, [&] { borra(*m); });
    estado.counters["filas"] = filas(*m);
}

// The same read over tables that already hold the same rows: the reader's
// cheapest path, its strings found equal and left in place.
void Relee(benchmark::State& estado, void (*lee)(Modelo&), int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    LecturaPareada(estado, [&] { lee(*m); });
    estado.counters["filas"] = filas(*m);
}

void Graba(benchmark::State& estado, bool (*graba)(Modelo&), Ambito ambito, const char* nombre,
           int (*filas)(const Modelo&))
{
    auto m = ModeloCargado();
    const QString ruta = Ruta(*m, ambito, QString::fromUtf8(nombre));
    const QString aparte = ruta + QStringLiteral(".crudo");
    QByteArray datos;
    LeeFicheroEntero(ruta, datos);
    double programa = 0, crudo = 0, crudoSync = 0;
    for (auto _ : estado) {
        const auto inicio = Reloj::now();
        if (!graba(*m))
            estado.SkipWithError("write failed");
        const double t = Segundos(inicio);
        programa += t;
        estado.SetIterationTime(t);
        crudo += EscrituraCruda(aparte, datos, false);
        crudoSync += EscrituraCruda(aparte, datos, true);
    }
    QFile::remove(aparte);
    estado.SetBytesProcessed(estado.iterations() * datos.size());
    estado.counters["filas"] = filas(*m);
    Ratio(estado, "escritura", programa, crudo);
    Ratio(estado, "escritura_sync", programa, crudoSync);
}

int Tratamientos(const Modelo& m) { return m.Tratamientos.Num(); }
int Parcelas(const Modelo& m) { return m.Parcelas.Num(); }
int Explotaciones(const Modelo& m) { return m.Explotaciones.Num(); }
int Cultivos(const Modelo& m) { return m.Cultivos.Num(); }

#define LABRANTIS_BENCH_FICHERO(Nombre, Ambito, Fichero)                                                     \
    void Borra##Nombre(Modelo& m) { m.Nombre.Limpia(); }                                                     \
    BENCHMARK_CAPTURE(Lee, Nombre, LeeFichero##Nombre, Borra##Nombre, Nombre)                                \
        ->Unit(benchmark::kMillisecond)->UseManualTime();                                                    \
    BENCHMARK_CAPTURE(Relee, Nombre, LeeFichero##Nombre, Nombre)                                             \
        ->Unit(benchmark::kMillisecond)->UseManualTime();                                                    \
    BENCHMARK_CAPTURE(Graba, Nombre, GrabaFichero##Nombre, Ambito, Fichero, Nombre)                          \
        ->Unit(benchmark::kMillisecond)->UseManualTime();

LABRANTIS_BENCH_FICHERO(Tratamientos, Ambito::Campaña, "Tratamientos ")
LABRANTIS_BENCH_FICHERO(Parcelas, Ambito::Campaña, "Parcelas ")
LABRANTIS_BENCH_FICHERO(Explotaciones, Ambito::Programa, "Explotaciones .Ges")
LABRANTIS_BENCH_FICHERO(Cultivos, Ambito::Programa, "Cultivos .Ges")

void CargaPrograma(benchmark::State& estado)
{
    auto m = ModeloCargado();
    LecturaPareada(estado, [&] { CargaFicherosPrograma(*m); });
}
BENCHMARK(CargaPrograma)->Unit(benchmark::kMillisecond)->UseManualTime();

// Times the clear of a group before each load (`borra`, then `carga`); the
// first load is LecturaPareada's untimed one. Its share goes beside the
// load's ratio, over the same plain read.
template <class B, class C>
void LecturaPareadaTrasBorrar(benchmark::State& estado, B&& borra, C&& carga)
{
    double borrado = 0;
    bool primera = true;
    LecturaPareada(estado, [&] {
        const auto inicio = Reloj::now();
        borra();
        if (!std::exchange(primera, false))
            borrado += Segundos(inicio);
        carga();
    });
    const double ms = borrado * 1000 / double(estado.iterations());
    const double crudo = estado.counters["lectura_ms"];
    estado.counters["borrado_ms"] = ms;
    estado.counters["ratio_borrado"] = crudo > 0 ? ms / crudo : 0;
}

// Opening the holding again: its tables are cleared first, as when another
// holding is opened.
void CargaExplotacion(benchmark::State& estado)
{
    auto m = ModeloCargado();
    const int campaña = m->CampañaActual;
    LecturaPareadaTrasBorrar(estado, [&] { BorraTablasExplotacion(*m); }, [&] {
        CalculaSufijoExplotacion(*m);
        EstableceRutaExplotacion(*m);
        CargaFicherosExplotacion(*m);
    });
    m->CampañaActual = campaña;
}
BENCHMARK(CargaExplotacion)->Unit(benchmark::kMillisecond)->UseManualTime();

void CargaCampaña(benchmark::State& estado)
{
    auto m = ModeloCargado();
    LecturaPareadaTrasBorrar(estado, [&] { BorraTablasCampaña(*m); }, [&] {
        CalculaSufijoCampaña(*m);
        CargaFicherosCampaña(*m);
    });
    estado.counters["tratamientos"] = m->Tratamientos.Num();
}
BENCHMARK(CargaCampaña)->Unit(benchmark::kMillisecond)->UseManualTime();

// The memory a group of tables costs once loaded, against the bytes of its
// files: the heap bytes in use that the load added (glibc's count over every
// arena, so every allocation of Qt's and of any thread too), and the resident
// peak during the load above the resident size before it. The load goes into
// a fresh model, the freed memory given back first. The reader's window and
// recent strings of the model's thread were made by the loads before and are
// not counted; those of a second thread are made with it, and count in the
// peak.
qint64 HeapEnUso()
{
    const struct mallinfo2 i = mallinfo2();
    return qint64(i.uordblks + i.hblkhd);
}

// A field of /proc/self/status, in bytes (0 when missing).
qint64 EstadoProceso(const char* campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::string prefijo = std::string(campo) + ":";
    while (std::getline(estado, linea))
        if (linea.rfind(prefijo, 0) == 0)
            return std::stoll(linea.substr(prefijo.size())) * 1024;
    return 0;
}

// Lets VmHWM start again from the present resident size.
void ReiniciaPicoResidente() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct MedidaMemoria {
    qint64 ficheros = 0;   // bytes of the files the load read
    qint64 cargada = 0;    // heap in use that the load added
    qint64 pico = 0;       // resident peak during the load above the size before it
};

// One measure: `borra` empties the group, `carga` loads it again.
template <class B, class C>
MedidaMemoria MideMemoria(B&& borra, C&& carga)
{
    borra();
    ::malloc_trim(0);
    const qint64 heap = HeapEnUso();
    const qint64 residente = EstadoProceso("VmRSS");
    ReiniciaPicoResidente();
    QStringList rutas;
    AnotaLecturas(&rutas);
    carga();
    AnotaLecturas(nullptr);
    MedidaMemoria medida;
    medida.cargada = HeapEnUso() - heap;
    medida.pico = EstadoProceso("VmHWM") - residente;
    for (const QString& ruta : rutas)
        medida.ficheros += QFileInfo(ruta).size();
    return medida;
}

void AnotaMemoria(benchmark::State& estado, const MedidaMemoria& medida)
{
    const double mb = 1024.0 * 1024.0;
    const double bytes = double(medida.ficheros);
    estado.counters["ficheros_mb"] = bytes / mb;
    estado.counters["cargada_mb"] = double(medida.cargada) / mb;
    estado.counters["pico_mb"] = double(medida.pico) / mb;
    estado.counters["ratio_memoria"] = bytes > 0 ? double(medida.cargada) / bytes : 0;
    estado.counters["ratio_pico"] = bytes > 0 ? double(medida.pico) / bytes : 0;
}

template <class B, class C>
void Memoria(benchmark::State& estado, B&& borra, C&& carga)
{
    MedidaMemoria medida;
    for (auto _ : estado)
        medida = MideMemoria(borra, carga);
    AnotaMemoria(estado, medida);
}

// A fresh model with the groups before the measured one loaded (`hasta`
// them), so that nothing of an earlier load is left to be reused.
std::unique_ptr<Modelo> ModeloHasta(int grupos)
{
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(Carpeta());
    if (grupos >= 1)
        CargaFicherosPrograma(*m);
    if (grupos >= 2) {
        CalculaSufijoExplotacion(*m);
        EstableceRutaExplotacion(*m);
        CargaFicherosExplotacion(*m);
    }
    return m;
}

void MemoriaPrograma(benchmark::State& estado)
{
    std::unique_ptr<Modelo> m = ModeloCargado();
    Memoria(
        estado,
        [&] {
            m.reset();
            m = ModeloHasta(0);
        },
        [&] { CargaFicherosPrograma(*m); });
}
BENCHMARK(MemoriaPrograma)->Unit(benchmark::kMillisecond)->Iterations(1);

void MemoriaExplotacion(benchmark::State& estado)
{
    std::unique_ptr<Modelo> m = ModeloCargado();
    Memoria(
        estado,
        [&] {
            m.reset();
            m = ModeloHasta(1);
        },
        [&] {
            CalculaSufijoExplotacion(*m);
            EstableceRutaExplotacion(*m);
            CargaFicherosExplotacion(*m);
        });
}
BENCHMARK(MemoriaExplotacion)->Unit(benchmark::kMillisecond)->Iterations(1);

// The campaign's treatments are decoded on a thread of their own, which
// allocates from a malloc arena of its own. That arena keeps, resident, what
// an earlier campaign load freed into it (malloc_trim gives back only the main
// arena's free top), so in this process a load would reuse those pages and
// the resident peak would not see them. The campaign is therefore measured in
// a process of its own (this program, started with kCampañaAparte) that
// loads the program and the holding and then the campaign, its first.
constexpr const char* kCampañaAparte = "--memoria-campaña-aparte";

int MideCampañaAparte()
{
    std::unique_ptr<Modelo> m;
    const MedidaMemoria medida = MideMemoria([&] { m = ModeloHasta(2); },
                                             [&] {
                                                 CalculaSufijoCampaña(*m);
                                                 CargaFicherosCampaña(*m);
                                             });
    std::printf("%lld %lld %lld\n", static_cast<long long>(medida.ficheros),
                static_cast<long long>(medida.cargada), static_cast<long long>(medida.pico));
    return 0;
}

bool MideEnOtroProceso(MedidaMemoria& medida)
{
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso.start(QStringLiteral("/proc/self/exe"),
                  QStringList{QString::fromUtf8(kCampañaAparte)} + ArgumentosCarpeta());
    if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        return false;
    const QList<QByteArray> cifras = proceso.readAllStandardOutput().simplified().split(' ');
    if (cifras.size() != 3)
        return false;
    medida = {cifras[0].toLongLong(), cifras[1].toLongLong(), cifras[2].toLongLong()};
    return true;
}

void MemoriaCampaña(benchmark::State& estado)
{
    MedidaMemoria medida;
    for (auto _ : estado)
        if (!MideEnOtroProceso(medida)) {
            estado.SkipWithError("la medida aparte de la campaña falló");
            return;
        }
    AnotaMemoria(estado, medida);
}
BENCHMARK(MemoriaCampaña)->Unit(benchmark::kMillisecond)->Iterations(1);

// The tables the large set fills to the row limit of their files, by name,
// with the rows they hold.
std::vector<std::pair<const char*, int>> TablasAlLimite(const Modelo& m)
{
    return {
        {"Apuntes", m.Apuntes.Num()},
        {"Amortizaciones", m.Amortizaciones.Num()},
        {"MovimientosAlmacen", m.MovimientosAlmacen.Num()},
        {"MovimientosCosecha", m.MovimientosCosecha.Num()},
        {"FacturasCosecha", m.FacturasCosecha.Num()},
        {"Tratamientos", m.Tratamientos.Num()},
        {"Ordenes", m.Ordenes.Num()},
        {"Abonados", m.Abonados.Num()},
        {"Cosechas", m.Cosechas.Num()},
        {"Analisis", m.Analisis.Num()},
        {"Riegos", m.Riegos.Num()},
        {"Labores", m.Labores.Num()},
        {"Revisiones", m.Revisiones.Num()},
        {"Partes", m.Partes.Num()},
        {"Plantaciones", m.Plantaciones.Num()},
        {"Mantenimientos", m.Mantenimientos.Num()},
        {"Desinfecciones", m.Desinfecciones.Num()},
        {"Estructurales", m.Estructurales.Num()},
        {"Rastrojos", m.Rastrojos.Num()},
        {"Residuos", m.Residuos.Num()},
        {"Actuaciones", m.Actuaciones.Num()},
        {"Justificaciones", m.Justificaciones.Num()},
        {"Historiales", m.Historiales.Num()},
    };
}

// The first load of a fresh process, as the program's start makes it: the
// program, the holding and the campaign read into a new model, against the
// plain read of the same files into a new buffer, both in a process of
// their own (this program started with kPrimeraCarga), so that neither finds
// memory an earlier load left.
constexpr const char* kPrimeraCarga = "--primera-carga";

int MidePrimeraCarga()
{
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(Carpeta());
    QStringList rutas;
    AnotaLecturas(&rutas);
    const auto inicio = Reloj::now();
    CargaGrupos(*m);
    const double carga = Segundos(inicio);
    AnotaLecturas(nullptr);
    std::vector<char> buffer;
    const double crudo = LecturaCruda(rutas, buffer);
    std::printf("%.9f %.9f\n", carga, crudo);
    return 0;
}

void PrimeraCarga(benchmark::State& estado)
{
    double carga = 0, crudo = 0;
    for (auto _ : estado) {
        QProcess proceso;
        proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso.start(QStringLiteral("/proc/self/exe"), QStringList{QString::fromUtf8(kPrimeraCarga)} + ArgumentosCarpeta());
        if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
            estado.SkipWithError("la primera carga aparte falló");
            return;
        }
        const QList<QByteArray> cifras = proceso.readAllStandardOutput().simplified().split(' ');
        if (cifras.size() != 2) {
            estado.SkipWithError("la primera carga aparte no dio sus cifras");
            return;
        }
        const double t = cifras[0].toDouble();
        carga += t;
        crudo += cifras[1].toDouble();
        estado.SetIterationTime(t);
    }
    Ratio(estado, "lectura", carga, crudo);
}
BENCHMARK(PrimeraCarga)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The codec on the large set: every file of the holding and campaign read
// and written back (to memory) gives its own bytes, and every table the set
// fills to its limit is there at its limit.
void IdaYVuelta(benchmark::State& estado)
{
    auto m = ModeloCargado();
    int comparados = 0;
    for (auto _ : estado) {
        const QStringList distintos = FicherosQueNoVuelvenIguales(*m, &comparados);
        if (!distintos.isEmpty())
            estado.SkipWithError(qPrintable(QStringLiteral("distintos: ") + distintos.join(QLatin1Char(','))));
    }
    QStringList bajoElLimite;
    for (const auto& [tabla, filas] : TablasAlLimite(*m))
        if (filas != Tabla<Apunte>::MaxFilas)
            bajoElLimite << QStringLiteral("%1 %2").arg(QString::fromUtf8(tabla)).arg(filas);
    if (!bajoElLimite.isEmpty())
        estado.SkipWithError(qPrintable(QStringLiteral("bajo el límite: ") + bajoElLimite.join(QLatin1Char(','))));
    estado.counters["ficheros"] = comparados;
    estado.counters["facturas"] = m->FacturasCompra.Num() + m->FacturasVenta.Num();
}
BENCHMARK(IdaYVuelta)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kCampañaAparte) == 0) {
        TomaCarpetaDatos(argc, argv);
        return MideCampañaAparte();
    }
    if (argc > 1 && std::strcmp(argv[1], kPrimeraCarga) == 0) {
        TomaCarpetaDatos(argc, argv);
        return MidePrimeraCarga();
    }
    return CorreBenchmarks(argc, argv);
}
