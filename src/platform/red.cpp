#include "platform/red.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <dlfcn.h>

namespace {

// The module beside the program, else the one the build made (the tests'
// programs are not beside it); null when neither loads.
const ModuloRed* CargaModuloRed()
{
    const QStringList candidatos = {
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(LABRANTIS_FICHERO_MODULO_RED),
        QStringLiteral(LABRANTIS_MODULO_RED)};
    for (const QString& ruta : candidatos) {
        void* modulo = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo)
            continue;
        using Entrada = const ModuloRed* (*)();
        if (auto entrada = reinterpret_cast<Entrada>(dlsym(modulo, kEntradaModuloRed)))
            return entrada();
    }
    return nullptr;
}

const ModuloRed* ModuloRedCargado()
{
    static const ModuloRed* modulo = CargaModuloRed();
    return modulo;
}

} // namespace

void DescargaRed(const QUrl& direccion, int esperaMs, qint64 maxBytes, QObject* contexto,
                 std::function<void(bool bien, const QByteArray& datos)> alTerminar)
{
    if (const ModuloRed* m = ModuloRedCargado()) {
        m->Descarga(direccion, esperaMs, maxBytes, contexto, std::move(alTerminar));
        return;
    }
    QTimer::singleShot(0, contexto, [alTerminar = std::move(alTerminar)] { alTerminar(false, QByteArray()); });
}

bool RedAlcanzable()
{
    const ModuloRed* m = ModuloRedCargado();
    return !m || m->Alcanzable();
}
