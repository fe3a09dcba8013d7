#include "shell/novedades.h"

#include "base/cp1252.h"
#include "base/textos.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/red.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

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
    DescargaRed(direccion, kEsperaDescargaMs, kMaxBytesDescarga, contexto,
                [carpeta, nombre, alTerminar](bool bien, const QByteArray& datos) {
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
