#include "platform/presentacion.h"

#include "platform/iconos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const QString kTemaIconos = QStringLiteral("breeze");

} // namespace

bool CargaTraduccionesQt()
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    return true;
}

void EstableceTemaIconos()
{
    // Without a desktop's platform theme Qt looks only in its resources:
    // the system's icon folders are added so the theme is found everywhere.
    QStringList rutas = QIcon::themeSearchPaths();
    for (const QString& carpeta :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        if (!rutas.contains(carpeta))
            rutas << carpeta;
    }
    QIcon::setThemeSearchPaths(rutas);
    for (const QString& carpeta : rutas) {
        if (QFileInfo::exists(QDir(carpeta).filePath(kTemaIconos + QStringLiteral("/index.theme")))) {
            QIcon::setThemeName(kTemaIconos);
            return;
        }
    }
}

QIcon IconoTema(const QString& nombre, const QString& siglas, const QColor& fondo, int lado)
{
    if (QIcon::hasThemeIcon(nombre))
        return QIcon::fromTheme(nombre);
    return IconoTexto(siglas, fondo, lado);
}
