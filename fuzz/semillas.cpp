// semillas CARPETA_DATOS SALIDA: turns a program folder (genera_datos
// --pequeno) into seeds for the reader targets: each data file of the
// current holding and campaign becomes one input, prefixed with the byte
// that chooses its reader, and every reader gets an empty input too.

#include "core/catalogo_ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: semillas CARPETA_DATOS SALIDA\n");
        return 2;
    }
    auto m = std::make_unique<Modelo>();
    m->RutaPrograma = RutaConBarra(QDir(args[0]).absolutePath());
    LeeFicheroGeneral(*m);
    LeeFicheroExplotaciones(*m);
    CalculaSufijoExplotacion(*m);
    EstableceRutaExplotacion(*m);
    LeeFicheroCampañas(*m);
    CalculaSufijoCampaña(*m);

    QDir().mkpath(args[1]);
    const auto& lista = FicherosDatos();
    int escritas = 0;
    for (size_t k = 0; k < lista.size(); ++k) {
        QByteArray datos;
        QFile f(RutaFicheroDatos(*m, lista[k]));
        if (f.open(QIODevice::ReadOnly))
            datos = f.readAll();
        for (const QByteArray& contenido : {QByteArray(), datos}) {
            QFile semilla(QStringLiteral("%1/%2-%3").arg(args[1]).arg(k, 2, 10, QLatin1Char('0')).arg(contenido.size()));
            if (semilla.open(QIODevice::WriteOnly)) {
                semilla.write(QByteArray(1, char(k)) + contenido);
                ++escritas;
            }
        }
    }
    std::printf("%d semillas en %s\n", escritas, qPrintable(args[1]));
    return 0;
}
