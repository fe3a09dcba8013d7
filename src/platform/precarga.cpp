#include "platform/precarga.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>

#include <dlfcn.h>

namespace {

// The plugins a window's pictures bring in: the image reader loads every
// image format plugin at its first picture (the menu bar's own arrows). The
// theme's icons need no plugin: they are drawn by the program's own engine.
void CargaBibliotecasPlugins(const QString& raiz)
{
    for (const char* carpeta : {"imageformats"}) {
        const QDir dir(raiz + QLatin1Char('/') + QLatin1String(carpeta));
        for (const QString& nombre : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            // Kept loaded, as Qt keeps its plugins: its own load of the same
            // file then only counts one more user.
            dlopen(QFile::encodeName(dir.filePath(nombre)).constData(), RTLD_LAZY);
        }
    }
}

} // namespace

// Qt's plugin folder is asked for here, on the main thread: Qt makes no
// promise for QLibraryInfo on other threads, and QApplication's constructor,
// running meanwhile, reloads what it answers from.
PrecargaBibliotecas::PrecargaBibliotecas()
    : hilo_(CargaBibliotecasPlugins, QLibraryInfo::path(QLibraryInfo::PluginsPath))
{
}

PrecargaBibliotecas::~PrecargaBibliotecas() { hilo_.join(); }

// The font database is shared by all threads and guarded by Qt.
PrecargaFuentes::PrecargaFuentes() : hilo_([] { QFontDatabase::families(); }) {}

PrecargaFuentes::~PrecargaFuentes() { hilo_.join(); }
