#include "bench/datos_bench.h"

#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "tools/generador.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString carpetaDada;       // --datos: only read
QString carpetaDeTrabajo;  // a copy another run of the program made

// Hands a run's working folder to another run (ArgumentosCarpeta).
constexpr const char* kCarpetaDeTrabajo = "--carpeta-de-trabajo";

} // namespace

void TomaCarpetaDatos(int& argc, char** argv)
{
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--datos") == 0 && i + 1 < argc)
            carpetaDada = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], kCarpetaDeTrabajo) == 0 && i + 1 < argc)
            carpetaDeTrabajo = QString::fromLocal8Bit(argv[++i]);
        else
            argv[j++] = argv[i];
    }
    argc = j;
}

const QString& Carpeta()
{
    if (!carpetaDeTrabajo.isEmpty())
        return carpetaDeTrabajo;
    static QTemporaryDir carpeta;
    static const bool hecho = [] {
        QElapsedTimer reloj;
        reloj.start();
        if (!carpetaDada.isEmpty()) {
            if (!carpeta.isValid() || !CopiaCarpeta(carpetaDada, carpeta.path())) {
                std::fprintf(stderr, "No se pudo copiar %s a %s\n", qPrintable(carpetaDada), qPrintable(carpeta.path()));
                std::exit(1);
            }
            std::fprintf(stderr, "Datos copiados en %.1f s\n", double(reloj.elapsed()) / 1000);
            return true;
        }
        OpcionesGenerador o;
        o.AvisoError = [](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); };
        GeneraDatos(carpeta.path(), o);
        std::fprintf(stderr, "Datos generados en %.1f s\n", double(reloj.elapsed()) / 1000);
        return true;
    }();
    (void)hecho;
    static const QString ruta = carpeta.path();
    return ruta;
}

QStringList ArgumentosCarpeta()
{
    return {QString::fromUtf8(kCarpetaDeTrabajo), Carpeta()};
}

bool CopiaCarpeta(const QString& origen, const QString& destino)
{
    QDirIterator it(origen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString copia = destino + QLatin1Char('/') + QDir(origen).relativeFilePath(ruta);
        if (!QDir().mkpath(QFileInfo(copia).path()) || !QFile::copy(ruta, copia))
            return false;
    }
    return true;
}

std::unique_ptr<Modelo> ModeloCargado()
{
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(Carpeta());
    m->AvisoErrorGrabacion = [](const QString& texto) { std::fprintf(stderr, "%s\n", qPrintable(texto)); };
    CargaGrupos(*m);
    return m;
}

void CargaGrupos(Modelo& m)
{
    CargaFicherosPrograma(m);
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CargaFicherosExplotacion(m);
    CalculaSufijoCampaña(m);
    CargaFicherosCampaña(m);
}

std::unique_ptr<Modelo>& ModeloCompartido()
{
    static std::unique_ptr<Modelo> m;
    if (!m)
        m = ModeloCargado();
    return m;
}

void SinSelecciones(Modelo& m)
{
    for (EstadoEdicion* e :
         {&m.EdicionExplotacion,  &m.EdicionFinca,         &m.EdicionParcela,      &m.EdicionAsesor,
          &m.EdicionMaquina,      &m.EdicionCultivo,       &m.EdicionCategoria,    &m.EdicionSubcategoria,
          &m.EdicionDestinatario, &m.EdicionFitosanitario, &m.EdicionFertilizante, &m.EdicionLabor,
          &m.EdicionTratamiento,  &m.EdicionAnalisis,      &m.EdicionAbonado,      &m.EdicionRiego,
          &m.EdicionCosecha,      &m.EdicionRevision,      &m.EdicionPersona,      &m.EdicionParte,
          &m.EdicionPlantacion,   &m.EdicionMantenimiento, &m.EdicionDesinfeccion, &m.EdicionEstructural,
          &m.EdicionRastrojo,     &m.EdicionResiduo,       &m.EdicionActuacion})
        e->Seleccion = 0;
}

void UnMiembroPorApunte(Modelo& m)
{
    const int n = Tabla<Apunte>::MaxFilas;
    const int apuntes = qMax(m.Apuntes.Num(), 1);
    const int subcategorias = qMax(m.Subcategorias.Num(), 1);
    const int destinatarios = qMax(m.Destinatarios.Num(), 1);
    m.Apuntes.Redimensiona(n);
    m.Subcategorias.Redimensiona(n);
    m.Destinatarios.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        Subcategoria& s = m.Subcategorias[k];
        s = m.Subcategorias[(k - 1) % subcategorias + 1];
        s.NombreSubcategoria += QStringLiteral(" %1").arg(k);
        Destinatario& d = m.Destinatarios[k];
        d = m.Destinatarios[(k - 1) % destinatarios + 1];
        d.NombreDestinatario += QStringLiteral(" %1").arg(k);
        Apunte& a = m.Apuntes[k];
        a = m.Apuntes[(k - 1) % apuntes + 1];
        a.CampañaApunte = qint16(m.CampañaActual);
        a.SubcategoriaApunte = s.NombreSubcategoria;
        a.DestinatarioApunte = d.NombreDestinatario;
    }
}

void InformaCargaMedia(const char* momento)
{
    QFile f(QStringLiteral("/proc/loadavg"));
    const QByteArray carga = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray("?");
    std::printf("carga media %s: %s\n", momento, carga.constData());
    std::fflush(stdout);
}

int CorreBenchmarks(int argc, char** argv)
{
    TomaCarpetaDatos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InformaCargaMedia("al empezar");
    benchmark::RunSpecifiedBenchmarks();
    InformaCargaMedia("al terminar");
    benchmark::Shutdown();
    return 0;
}
