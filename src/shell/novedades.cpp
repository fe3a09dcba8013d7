#include "shell/novedades.h"

#include "base/cp1252.h"
#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "shell/copia_seguridad.h"
#include "shell/form_descarga.h"
#include "shell/form_ges_general.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <memory>

#ifndef LABRANTIS_SERVIDOR_ACTUALIZACIONES
#define LABRANTIS_SERVIDOR_ACTUALIZACIONES ""
#endif

namespace {

// A version number and a news line are a few bytes; anything much larger is
// not what the server should send and is not kept in memory.
constexpr qint64 kMaxBytesDescarga = 64 * 1024;

QUrl& Servidor()
{
    static QUrl servidor = [] {
        QUrl u;
        const QString inicial = QStringLiteral(LABRANTIS_SERVIDOR_ACTUALIZACIONES).trimmed();
        if (!inicial.isEmpty())
            u = QUrl(inicial, QUrl::StrictMode);
        return u;
    }();
    return servidor;
}

// The base address as a folder, so that relative paths go below it.
QUrl BaseValida(QUrl u)
{
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")
                         && esquema != QLatin1String("file")))
        return {};
    if (esquema != QLatin1String("file") && u.host().isEmpty())
        return {};
    if (!u.path().endsWith(QLatin1Char('/')))
        u.setPath(u.path() + QLatin1Char('/'));
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

// The server's pages are only shown over https, whatever the address used to
// fetch the files.
QUrl BaseWeb()
{
    QUrl u = BaseValida(Servidor());
    const QString esquema = u.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return {};
    if (esquema == QLatin1String("http") && u.port() == 80)
        u.setPort(-1);
    u.setScheme(QStringLiteral("https"));
    u.setUserInfo(QString());
    return u;
}

// The server's files are written on all sorts of systems: UTF-8 when they
// are valid UTF-8, else the Windows code page they were born in.
QString TextoDeBytes(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    QString ansi;
    ansi.reserve(bytes.size());
    for (const char c : std::as_const(bytes))
        ansi.append(CaracterDeCodigo(quint8(c)));
    return ansi;
}

// The downloaded bytes go to the local copy; its first line is read and the
// copy deleted. False when the copy could not be written.
bool GuardaYLeePrimeraLinea(const QString& ruta, const QByteArray& datos, QString& linea)
{
    {
        QFile copia(ruta);
        if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool escrito = copia.write(datos) == datos.size();
        copia.close();
        if (!escrito) {
            QFile::remove(ruta);
            return false;
        }
    }
    QByteArray leido;
    {
        QFile copia(ruta);
        if (copia.open(QIODevice::ReadOnly))
            leido = copia.read(kMaxBytesDescarga);
    }
    QFile::remove(ruta);
    qsizetype fin = leido.size();
    for (qsizetype k = 0; k < leido.size(); ++k)
        if (leido[k] == '\r' || leido[k] == '\n') {
            fin = k;
            break;
        }
    linea = TextoDeBytes(leido.left(fin));
    return true;
}

bool Confirma(QWidget* padre, const QString& texto)
{
    return Dialogo::Mensaje(padre, texto, Dialogo::kTituloAviso, Dialogo::Icono::Advertencia,
                            Dialogo::Botones::AceptarCancelar)
           == Dialogo::Respuesta::Aceptar;
}

} // namespace

QString ServidorActualizaciones()
{
    const QUrl u = BaseValida(Servidor());
    return u.isEmpty() ? QString() : u.toString();
}

void EstableceServidorActualizaciones(const QString& direccion)
{
    const QString limpia = direccion.trimmed();
    Servidor() = limpia.isEmpty() ? QUrl() : QUrl(limpia, QUrl::StrictMode);
}

void DescargaLineaServidor(const QString& carpeta, const QString& nombre, QObject* contexto,
                           std::function<void(bool, const QString&)> alTerminar)
{
    const QUrl base = BaseValida(Servidor());
    if (base.isEmpty()) {
        QTimer::singleShot(0, contexto, [alTerminar] { alTerminar(false, QString()); });
        return;
    }
    const QUrl direccion = base.resolved(QUrl(QStringLiteral("descarga/") + nombre));

    auto* red = new QNetworkAccessManager(contexto);
    QNetworkRequest pedido(direccion);
    // Every check asks the server itself: an old answer kept anywhere on the
    // way would hide a new version.
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pedido.setTransferTimeout(kEsperaDescargaMs);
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
    plazo->start(kEsperaDescargaMs);
    QObject::connect(respuesta, &QNetworkReply::downloadProgress, respuesta,
                     [corta](qint64 recibidos, qint64 total) {
                         if (recibidos > kMaxBytesDescarga || total > kMaxBytesDescarga)
                             corta();
                     });
    QObject::connect(respuesta, &QNetworkReply::finished, contexto, [=] {
        bool bien = !*cortada && respuesta->error() == QNetworkReply::NoError && respuesta->isOpen();
        QByteArray datos;
        if (bien) {
            datos = respuesta->read(kMaxBytesDescarga + 1);
            bien = datos.size() <= kMaxBytesDescarga;
        }
        respuesta->deleteLater();
        red->deleteLater();
        QString linea;
        if (bien)
            bien = GuardaYLeePrimeraLinea(carpeta + nombre, datos, linea);
        alTerminar(bien, linea);
    });
}

bool LeeLineaServidor(const QString& carpeta, const QString& nombre, QString& linea)
{
    QEventLoop bucle;
    QObject contexto;
    bool terminado = false;
    bool bien = false;
    DescargaLineaServidor(carpeta, nombre, &contexto, [&](bool b, const QString& l) {
        terminado = true;
        bien = b;
        if (b)
            linea = l;
        bucle.quit();
    });
    // The user waits for the answer: clicks and keys made meanwhile are
    // handled once it is known, never in the middle of the check.
    if (!terminado)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    return bien;
}

QString PaginaWebFabricante()
{
    QUrl u = BaseWeb();
    if (u.isEmpty())
        return {};
    u.setPath(QStringLiteral("/"));
    return u.toString();
}

QString PaginaPrograma()
{
    const QUrl u = BaseWeb();
    return u.isEmpty() ? QString() : u.toString();
}

QString PaginaDescarga()
{
    const QUrl u = BaseWeb();
    return u.isEmpty() ? QString() : u.resolved(QUrl(QStringLiteral("descarga/"))).toString();
}

bool AbrePaginaFabricante(const QString& pagina)
{
    if (pagina.isEmpty() || !HayRed())
        return false;
    return AbrePagina(pagina);
}

// ---- The main window's side ------------------------------------------------

void FormGesGeneral::CompruebaNovedades()
{
    // The news line is the server's text: shown as it is, never as markup.
    labelNovedades_->setTextFormat(Qt::PlainText);
    if (ServidorActualizaciones().isEmpty() || !HayRed())
        return;

    // The start does not wait: both answers arrive before the first tick
    // reads them, or count as not downloaded. The object lives while a
    // download is on its way.
    auto* pendiente = new QObject(this);
    pendiente->setObjectName(QStringLiteral("DescargaNovedades"));
    auto quedan = std::make_shared<int>(2);
    auto termina = [pendiente, quedan] {
        if (--*quedan == 0)
            pendiente->deleteLater();
    };
    DescargaLineaServidor(m_.RutaPrograma, kFicheroVersionServidor, pendiente,
                          [this, termina](bool bien, const QString& linea) {
                              if (bien)
                                  VersionDisponible = linea;
                              termina();
                          });
    DescargaLineaServidor(m_.RutaPrograma, kFicheroNovedadesServidor, pendiente,
                          [this, termina](bool bien, const QString& linea) {
                              if (bien)
                                  TextoNovedades = linea;
                              termina();
                          });
}

void FormGesGeneral::ComprobarActualizaciones()
{
    if (!HayRed())
        return;
    QString linea;
    if (!LeeLineaServidor(m_.RutaPrograma, kFicheroVersionServidor, linea)) {
        Dialogo::Aviso(this, QStringLiteral("Error de conexión"));
        return;
    }
    VersionDisponible = linea;
    if (float(NumeroInicial(VersionDisponible)) > m_.VersionPrograma) {
        FormDescarga descarga(m_, VersionDisponible, this);
        descarga.exec();
        if (descarga.ActualizacionPedida())
            SalirParaActualizar();
        return;
    }
    Dialogo::Mensaje(this,
                     QStringLiteral("La versión instalada es la mas reciente. No es necesario actualizar en este "
                                    "momento"),
                     Dialogo::kTituloAviso, Dialogo::Icono::Informacion, Dialogo::Botones::Aceptar);
}

void FormGesGeneral::ActualizarAhora()
{
    const QString cerrar = QStringLiteral(" ¿Esta seguro de cerrar el programa?");
    if (m_.VersionPrograma < float(NumeroInicial(VersionDisponible))) {
        if (!Confirma(this, QStringLiteral("Atención! Puede actualizar a continuación. Se cerrará el programa antes "
                                           "de proceder a la actualización. ")
                                + cerrar))
            return;
    } else {
        if (!Confirma(this, QStringLiteral("El programa se encuentra actualizado a la última versión. ")
                                + QStringLiteral(" ¿Desea actualizar de todas maneras?")))
            return;
        if (!Confirma(this,
                      QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización. ")
                          + cerrar))
            return;
    }
    if (Confirma(this, QStringLiteral("Atención! Se creará una copia de seguridad. ")
                           + QStringLiteral(" ¿Confirma crear copia de seguridad de los datos?"))) {
        copiaSeguridad_.ModoCopiaSeguridad = -1;
        copiaSeguridad_.CarpetaCopiaSeguridad = m_.RutaPrograma;
        while (copiaSeguridad_.CarpetaCopiaSeguridad.size() > 1
               && copiaSeguridad_.CarpetaCopiaSeguridad.endsWith(QLatin1Char('/')))
            copiaSeguridad_.CarpetaCopiaSeguridad.chop(1);
        copiaSeguridad_.NombreCopiaSeguridad = NombrePropuestoCopiaSeguridad(m_, QDate::currentDate());
        // The user asked for a copy before updating: when it could not be
        // made (the reason has been shown), the program stays open rather
        // than be updated without it.
        if (!CreaCopiaSeguridad(m_, copiaSeguridad_, this)) {
            copiaSeguridad_.ModoCopiaSeguridad = 0;
            return;
        }
    }
    // There is no installer to start here: the browser shows the download
    // page, and the user installs once the program is closed.
    AbrePaginaFabricante(PaginaDescarga());
    SalirParaActualizar();
}

void FormGesGeneral::SalirParaActualizar()
{
    if (saliendo_)
        return;
    // Set first, so that closing the window does not go through Salir and
    // store the settings, which an update leaves as they are.
    saliendo_ = true;
    SellaFinAcceso(m_, AhoraHoraOle());
    GrabaFicheroAccesos(m_);
    timer1_->stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this)
            w->close();
    close();
    QCoreApplication::quit();
}
