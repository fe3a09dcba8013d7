#include "platform/presentacion.h"

#include "platform/icono_tema.h"
#include "platform/iconos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const QString kTemaIconos = QStringLiteral("breeze");

// What Qt's Spanish translation leaves in English, by Qt's context and
// source text (and its disambiguation, where Qt gives one).
struct TextoQtPropio {
    const char* contexto;
    const char* original;
    const char* aclaracion;
    const char* español;
};

const TextoQtPropio kTextosQtPropios[] = {
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", nullptr, "Unidad"},
    {"QAbstractFileIconProvider", "Unknown", nullptr, "Desconocido"},
    {"QPrintSettingsOutput", "Pages", nullptr, "Páginas"},
    {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", nullptr, "No"},
    {"QPrintSettingsOutput", "Long side binding", nullptr, "Encuadernación por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", nullptr, "Encuadernación por el lado corto"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     nullptr,
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. "
     "Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
};

// Installed after Qt's translation, so it is asked first; what it does not
// hold goes on to Qt's.
class TraduccionQtPropia : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* original, const char* aclaracion, int) const override
    {
        for (const TextoQtPropio& t : kTextosQtPropios)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(original, t.original) == 0
                && (!t.aclaracion || qstrcmp(aclaracion, t.aclaracion) == 0))
                return QString::fromUtf8(t.español);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool CargaTraduccionesQt()
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    const bool cargada =
        traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (cargada)
        QCoreApplication::installTranslator(traductor);
    else
        delete traductor;
    QCoreApplication::installTranslator(new TraduccionQtPropia(QCoreApplication::instance()));
    return cargada;
}

// Qt reads the system's locale from the environment once, the first time it
// is asked for: it is asked with LC_ALL set to Spanish, and LC_ALL is then
// put back as it was before the application object sets the C library's.
void EspañolComoLocaleDelSistema()
{
    const bool habia = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray antes = qgetenv("LC_ALL");
    qputenv("LC_ALL", "es_ES.UTF-8");
    QLocale::system();
    if (habia)
        qputenv("LC_ALL", antes);
    else
        qunsetenv("LC_ALL");
}

bool EstableceEspañol()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The desktop's own file and colour dialogs speak the desktop's language:
    // Qt's are used, which speak the program's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return CargaTraduccionesQt();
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
    const QIcon icono = IconoDelTema(nombre);
    return icono.isNull() ? IconoTexto(siglas, fondo, lado) : icono;
}
