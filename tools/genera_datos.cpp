// genera_datos CARPETA: fills a program folder with a large, realistic data
// set for trying the program and measuring it, every table of the large
// holding and campaign at the row limit of its file.

#include "tools/generador.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

namespace {

QTextStream& Salida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& Error()
{
    static QTextStream s(stderr);
    return s;
}

int Uso()
{
    Error() << "Uso: genera_datos [--pequeno] [--sobrescribe] CARPETA\n"
               "  Llena CARPETA con un conjunto de datos grande: 1000 explotaciones, una con 100\n"
               "  campañas, y esa explotación y su última campaña con cada tabla en el límite\n"
               "  de filas de su fichero.\n"
               "  --pequeno     unas pocas filas en cada tabla\n"
               "  --sobrescribe escribe aunque la carpeta ya tenga ficheros\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool pequeño = args.removeAll(QStringLiteral("--pequeno")) > 0;
    const bool sobrescribe = args.removeAll(QStringLiteral("--sobrescribe")) > 0;
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
        return Uso();

    // The generated files replace files of the same name: a real program
    // folder must not be overwritten by mistake.
    const QString carpeta = QDir(args.first()).absolutePath();
    const QDir dir(carpeta);
    if (!sobrescribe && dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
        Error() << "La carpeta " << carpeta << " no está vacía; use --sobrescribe para escribir en ella.\n";
        return 2;
    }

    OpcionesGenerador opciones = pequeño ? OpcionesGenerador::Pequeñas() : OpcionesGenerador{};
    int errores = 0;
    opciones.AvisoError = [&errores](const QString& texto) {
        ++errores;
        Error() << texto << "\n";
        Error().flush();
    };

    QElapsedTimer reloj;
    reloj.start();
    GeneraDatos(carpeta, opciones);
    if (errores > 0) {
        Error() << errores << " ficheros no se pudieron escribir.\n";
        return 1;
    }
    Salida() << "Datos generados en " << carpeta << " en " << reloj.elapsed() / 1000.0 << " s\n";
    return 0;
}
