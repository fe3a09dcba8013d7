#include "platform/escritorio.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool AbreDocumento(const QString& ruta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool AbrePagina(const QString& direccion)
{
    return QDesktopServices::openUrl(QUrl(direccion));
}

QString RutaCalculadoraSistema()
{
    for (const char* nombre : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString ruta = QStandardPaths::findExecutable(QLatin1String(nombre));
        if (!ruta.isEmpty())
            return ruta;
    }
    return {};
}

bool EjecutaPrograma(const QString& ruta)
{
    return QProcess::startDetached(ruta, {});
}
