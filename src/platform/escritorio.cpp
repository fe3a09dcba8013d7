#include "platform/escritorio.h"

#include <QDesktopServices>
#include <QNetworkInformation>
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

namespace {
std::function<bool()>& RespuestaRed()
{
    static std::function<bool()> respuesta;
    return respuesta;
}
} // namespace

bool HayRed()
{
    if (RespuestaRed())
        return RespuestaRed()();
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void SustituyeHayRed(std::function<bool()> respuesta)
{
    RespuestaRed() = std::move(respuesta);
}
