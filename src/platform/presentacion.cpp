#include "platform/presentacion.h"

#include "platform/iconos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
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
    for (const QString& carpeta : QIcon::themeSearchPaths()) {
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
