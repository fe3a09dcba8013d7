// The module of the network (platform/red.h): the only code of the program
// that links Qt's network library, loaded the first time the network is used.

#include "platform/red.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

void Descarga(const QUrl& direccion, int esperaMs, qint64 maxBytes, QObject* contexto,
              std::function<void(bool bien, const QByteArray& datos)> alTerminar)
{
    auto* red = new QNetworkAccessManager(contexto);
    QNetworkRequest pedido(direccion);
    // Every download asks the server itself: an old answer kept anywhere on
    // the way would hide a new version.
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pedido.setTransferTimeout(esperaMs);
    QNetworkReply* respuesta = red->get(pedido);

    // A server that sends slowly but steadily escapes the transfer time-out;
    // this one stops it.
    // Not every kind of reply reports an abort as an error: a cut download is
    // remembered here.
    auto cortada = std::make_shared<bool>(false);
    auto corta = [respuesta, cortada] {
        *cortada = true;
        respuesta->abort();
    };
    auto* plazo = new QTimer(respuesta);
    plazo->setSingleShot(true);
    QObject::connect(plazo, &QTimer::timeout, respuesta, corta);
    plazo->start(esperaMs);
    QObject::connect(respuesta, &QNetworkReply::downloadProgress, respuesta,
                     [corta, maxBytes](qint64 recibidos, qint64 total) {
                         if (recibidos > maxBytes || total > maxBytes)
                             corta();
                     });
    QObject::connect(respuesta, &QNetworkReply::finished, contexto, [=] {
        bool bien = !*cortada && respuesta->error() == QNetworkReply::NoError && respuesta->isOpen();
        QByteArray datos;
        if (bien) {
            datos = respuesta->read(maxBytes + 1);
            bien = datos.size() <= maxBytes;
        }
        respuesta->deleteLater();
        red->deleteLater();
        alTerminar(bien, bien ? datos : QByteArray());
    });
}

bool Alcanzable()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

const ModuloRed kModuloRed{Descarga, Alcanzable};

} // namespace

extern "C" Q_DECL_EXPORT const void* LabrantisModuloRed() { return &kModuloRed; }
