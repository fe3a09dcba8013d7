// principio_al_arrancar PROGRAMA SONDA PANTALLAS: the program itself, started
// in a program folder whose current holding has a name longer than the main
// window's holding box, on the smallest screen it serves and on a common one
// (PANTALLAS holds the offscreen platform's screens), shows that name in the
// box from its first letter: the rule that makes boxes do so is installed by
// the program's own start, which the other tests, started by a test's main,
// never go through. SONDA, loaded into the program, tells how the box was
// drawn (sonda_principio.cpp). Ends with 0 when both starts showed it.

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Wider than half the screen, which is as wide as the box grows for its
// text before the window first shows.
const QString kNombre = QStringLiteral("Sociedad Agraria de Transformación Número 0041 «Hermanos García Fernández», "
                                       "olivar y almendro de secano en La Vega Baja del Guadalquivir");

bool Falla(const QString& texto)
{
    std::fprintf(stderr, "principio_al_arrancar: %s\n", texto.toUtf8().constData());
    return false;
}

// The program folder: the program, and a holding with one campaign, current.
bool PreparaCarpeta(const QString& programa, const QString& carpeta)
{
    Modelo m;
    m.RutaPrograma = carpeta + QLatin1Char('/');
    m.Explotaciones.Crece();
    m.Explotaciones[1].NombreExplotacion = kNombre;
    m.ExplotacionActual = 1;
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2026");
    m.CampañaActual = 1;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    QDir().mkpath(m.RutaExplotacion);
    if (!GrabaFicheroExplotaciones(m) || !GrabaFicheroCampañas(m) || !GrabaFicheroGeneral(m))
        return Falla(QStringLiteral("the holding could not be written"));
    if (!QFile::copy(programa, carpeta + QStringLiteral("/labrantis")))
        return Falla(QStringLiteral("the program could not be copied"));
    const QString xdg = carpeta + QStringLiteral("/xdg");
    return QDir().mkdir(xdg) && QFile::setPermissions(xdg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// One measured start on the screen `pantalla` (its configuration file).
bool Arranca(const QString& carpeta, const QString& sonda, const QString& pantalla)
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + pantalla);
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), carpeta + QStringLiteral("/xdg"));
    entorno.insert(QStringLiteral("LD_PRELOAD"), sonda);
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(carpeta);
    p.start(carpeta + QStringLiteral("/labrantis"), {QStringLiteral("--salir-tras-pintar")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return Falla(QStringLiteral("the start on %1 did not end well: %2")
                         .arg(pantalla, QString::fromUtf8(p.readAllStandardError())));
    const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QString caja = QStringLiteral("caja Expl. Selecc.: ") + kNombre;
    if (!lineas.contains(caja))
        return Falla(QStringLiteral("on %1 the holding box did not show the holding: %2")
                         .arg(pantalla, lineas.join(QLatin1Char('|'))));
    if (!lineas.contains(QStringLiteral("larga 1")))
        return Falla(QStringLiteral("on %1 the holding's name fits its box: the test needs a longer one").arg(pantalla));
    if (!lineas.contains(QStringLiteral("principio 1")))
        return Falla(QStringLiteral("on %1 the holding box shows the end of its text, not its first letter").arg(pantalla));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "Uso: principio_al_arrancar PROGRAMA SONDA PANTALLAS\n");
        return 2;
    }
    QTemporaryDir carpeta;
    if (!PreparaCarpeta(args[1], carpeta.path()))
        return 1;
    bool bien = true;
    for (const char* pantalla : {"1024x768", "1440x900"})
        bien = Arranca(carpeta.path(), args[2], QStringLiteral("%1/%2.json").arg(args[3], QLatin1String(pantalla))) && bien;
    return bien ? 0 : 1;
}
