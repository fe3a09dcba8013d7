#include "platform/escritorio.h"

#include "platform/dialogos.h"
#include "platform/red.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
std::function<bool(const QString&)>& AccionAbreDocumento()
{
    static std::function<bool(const QString&)> accion;
    return accion;
}
} // namespace

namespace {

// Whether the desktop entry `nombre` ("libreoffice-calc.desktop") is
// installed: a default left behind by a program since removed names one
// that is not. A vendor's prefix may stand for a folder ("kde4-x.desktop"
// is kde4/x.desktop).
bool EntradaInstalada(const QString& nombre)
{
    if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nombre).isEmpty())
        return true;
    const qsizetype guion = nombre.indexOf(QLatin1Char('-'));
    if (guion <= 0)
        return false;
    QString enCarpeta = nombre;
    enCarpeta[guion] = QLatin1Char('/');
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, enCarpeta).isEmpty();
}

// The desktop hands a document to xdg-open whether or not any application
// takes its type, and xdg-open fails after the program has gone on; xdg-mime
// tells beforehand which application is the default, and that application
// must be installed. Without xdg-mime the desktop's own answer stands.
bool HayAplicacionPara(const QString& ruta)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    const QString tipo = QMimeDatabase().mimeTypeForFile(ruta).name();
    QProcess consulta;
    consulta.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
    if (!consulta.waitForFinished(3000)) {
        consulta.kill();
        consulta.waitForFinished();
        return true;
    }
    const QStringList entradas =
        QString::fromUtf8(consulta.readAllStandardOutput()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entrada : entradas)
        if (EntradaInstalada(entrada.trimmed()))
            return true;
    return false;
}

std::function<bool(const QString&)>& RespuestaHayPrograma()
{
    static std::function<bool(const QString&)> respuesta;
    return respuesta;
}

} // namespace

bool HayProgramaPara(const QString& ruta)
{
    if (RespuestaHayPrograma())
        return RespuestaHayPrograma()(ruta);
    return AccionAbreDocumento() || HayAplicacionPara(ruta);
}

bool AbreDocumento(const QString& ruta)
{
    if (AccionAbreDocumento())
        return AccionAbreDocumento()(ruta);
    return HayProgramaPara(ruta) && QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool AbreDocumentoEscrito(QWidget* padre, const QString& ruta, bool avisaSiNoAbre)
{
    const bool hayPrograma = HayProgramaPara(ruta);
    const bool abierto = hayPrograma && AbreDocumento(ruta);
    if (!hayPrograma || (!abierto && avisaSiNoAbre))
        Dialogo::Aviso(padre, QStringLiteral("Documento guardado en ") + QDir::toNativeSeparators(ruta));
    return abierto;
}

void SustituyeAbreDocumento(std::function<bool(const QString&)> accion)
{
    AccionAbreDocumento() = std::move(accion);
}

void SustituyeHayPrograma(std::function<bool(const QString&)> respuesta)
{
    RespuestaHayPrograma() = std::move(respuesta);
}

QString MotivoNoAbrirDocumento(const QString& ruta)
{
    const QFileInfo enlace(ruta);
    if (ruta.isEmpty() || !enlace.exists())
        return QStringLiteral("No se encuentra el documento ") + ruta;
    const QFileInfo fichero(enlace.canonicalFilePath());
    if (!fichero.isFile())
        return QStringLiteral("No se puede abrir ") + ruta + QStringLiteral(": no es un documento.");
    const QString programa =
        QStringLiteral("Por seguridad no se abre ") + ruta + QStringLiteral(": es un programa o un lanzador, no un documento.");
    constexpr QFile::Permissions kEjecucion =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    if (fichero.permissions() & kEjecucion)
        return programa;
    // Only the kinds of document a holding keeps are handed over, by the
    // name the desktop will choose the application from: anything else may be
    // run by whatever the desktop has for it (.hta, .jnlp, .flatpakref...).
    static const QStringList kDocumentos = {
        QStringLiteral("pdf"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),  QStringLiteral("tiff"),
        QStringLiteral("webp"), QStringLiteral("txt"),  QStringLiteral("rtf"),  QStringLiteral("csv"),
        QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("odt"),  QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ods"),  QStringLiteral("ppt"),  QStringLiteral("pptx"),
        QStringLiteral("odp"),  QStringLiteral("htm"),  QStringLiteral("html"),
    };
    for (const QFileInfo* f : {&enlace, &fichero})
        if (!kDocumentos.contains(f->suffix(), Qt::CaseInsensitive))
            return QStringLiteral("Por seguridad no se abre ") + ruta
                   + QStringLiteral(": solo se abren documentos (PDF, imágenes, textos, RTF, hojas de cálculo, "
                                    "CSV, documentos de oficina y páginas HTML).");
    // A script, whatever its interpreter: the system's list of file types
    // only knows some of them by name.
    QFile primeros(fichero.filePath());
    if (primeros.open(QIODevice::ReadOnly) && primeros.read(2) == "#!")
        return programa;
    // The desktop picks the application by the content as much as by the
    // name: a script or a binary under a document's name is still a program.
    static const char* const kProgramas[] = {
        "application/x-desktop",          "application/x-executable",
        "application/x-sharedlib",        "application/x-pie-executable",
        "application/x-shellscript",      "application/x-perl",
        "application/x-python",           "text/x-python",
        "application/x-ms-dos-executable", "application/x-msdownload",
        "application/vnd.microsoft.portable-executable", "application/x-msi",
        "application/x-ms-shortcut",      "application/x-java-archive",
        "application/x-bat",              "application/x-desktop-entry",
        "text/x-php",                     "application/x-php",
        "application/x-hta",              "text/x-ms-regedit",
        "application/x-java-jnlp-file",   "application/vnd.flatpak.ref",
    };
    const QMimeDatabase tipos;
    for (const QMimeType& tipo : {tipos.mimeTypeForFile(fichero, QMimeDatabase::MatchContent),
                                  tipos.mimeTypeForFile(enlace, QMimeDatabase::MatchExtension),
                                  tipos.mimeTypeForFile(fichero, QMimeDatabase::MatchExtension)})
        for (const char* nombre : kProgramas)
            if (tipo.inherits(QLatin1String(nombre)))
                return programa;
    return {};
}

bool AbreDocumentoSeguro(QWidget* padre, const QString& ruta)
{
    const QString motivo = MotivoNoAbrirDocumento(ruta);
    if (!motivo.isEmpty()) {
        Dialogo::Aviso(padre, motivo);
        return false;
    }
    return AbreDocumento(QFileInfo(ruta).canonicalFilePath());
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
    return RedAlcanzable();
}

void SustituyeHayRed(std::function<bool()> respuesta)
{
    RespuestaRed() = std::move(respuesta);
}
