#include "platform/busqueda_iconos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMap>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

// Named, not anonymous: the searcher's data outside it holds these types.
namespace busqueda_iconos_interno {

// The index.theme's keys as Qt reads them ("actions/16/Size"), in its
// order: sorted.
using ClavesIndice = QMap<QString, QString>;

// What a plain reader cannot read as QSettings does (quoting, escapes,
// continued lines, lists where a number goes): the file is then read by
// QSettings itself.
bool IndiceSencillo(const QByteArray& texto)
{
    return !texto.contains('"') && !texto.contains('\\') && !texto.contains('%');
}

// A key=value file of sections, as QSettings reads a plain one: trimmed
// keys and values, the last of a repeated key kept, comments skipped.
ClavesIndice LeeIndiceSencillo(QByteArray texto)
{
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    ClavesIndice claves;
    QString seccion;
    for (const QByteArray& linea : texto.split('\n')) {
        const QByteArray l = linea.trimmed();
        if (l.isEmpty() || l.startsWith(';') || l.startsWith('#'))
            continue;
        if (l.startsWith('[')) {
            const qsizetype fin = l.indexOf(']');
            seccion = QString::fromUtf8(l.mid(1, fin < 0 ? -1 : fin - 1)).trimmed();
            if (seccion == QLatin1String("General"))
                seccion.clear();
            continue;
        }
        const qsizetype igual = l.indexOf('=');
        if (igual <= 0)
            continue;
        const QString clave = QString::fromUtf8(l.left(igual).trimmed());
        claves.insert(seccion.isEmpty() ? clave : seccion + QLatin1Char('/') + clave,
                      QString::fromUtf8(l.mid(igual + 1).trimmed()));
    }
    return claves;
}

ClavesIndice LeeIndiceQSettings(const QString& ruta)
{
    ClavesIndice claves;
    const QSettings indice(ruta, QSettings::IniFormat);
    for (const QString& clave : indice.allKeys()) {
        const QVariant v = indice.value(clave);
        // A list (Inherits) is kept joined; a list where a number or a type
        // goes reads as Qt reads it: no number, no type.
        claves.insert(clave, v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                  : v.toString());
    }
    return claves;
}

int NumeroIndice(const ClavesIndice& claves, const QString& clave, int siFalta)
{
    const auto it = claves.constFind(clave);
    return it == claves.cend() ? siFalta : it->toInt();
}

// icon-theme.cache, the index GTK's tools write of which folders hold each
// name, read as Qt reads it (and trusted only when no folder is newer).
class CacheIconos {
public:
    explicit CacheIconos(const QString& carpeta);
    bool Valida() const { return valida_; }
    // The folders that hold `nombre`; Valida() turns false on damage.
    QList<QString> Busca(const QString& nombre);

private:
    quint32 Lee32(quint32 pos)
    {
        if (pos > tamaño_ - 4) {
            valida_ = false;
            return 0;
        }
        return quint32(datos_[pos]) << 24 | quint32(datos_[pos + 1]) << 16 | quint32(datos_[pos + 2]) << 8
               | quint32(datos_[pos + 3]);
    }
    quint16 Lee16(quint32 pos)
    {
        if (pos > tamaño_ - 2) {
            valida_ = false;
            return 0;
        }
        return quint16(quint16(datos_[pos]) << 8 | datos_[pos + 1]);
    }

    QFile fichero_;
    const uchar* datos_ = nullptr;
    quint32 tamaño_ = 0;
    bool valida_ = false;
};

CacheIconos::CacheIconos(const QString& carpeta)
{
    const QFileInfo info(carpeta + QStringLiteral("/icon-theme.cache"));
    if (!info.exists() || info.lastModified() < QFileInfo(carpeta).lastModified())
        return;
    fichero_.setFileName(info.absoluteFilePath());
    if (!fichero_.open(QIODevice::ReadOnly))
        return;
    tamaño_ = quint32(fichero_.size());
    datos_ = fichero_.map(0, tamaño_);
    if (!datos_ || tamaño_ < 12 || Lee16(0) != 1)
        return;
    valida_ = true;
    const QDateTime hecha = info.lastModified();
    const quint32 lista = Lee32(8);
    const quint32 n = Lee32(lista);
    for (quint32 i = 0; i < n && valida_; ++i) {
        const quint32 pos = Lee32(lista + 4 + 4 * i);
        if (!valida_ || pos >= tamaño_
            || hecha < QFileInfo(carpeta + QLatin1Char('/')
                                 + QString::fromUtf8(reinterpret_cast<const char*>(datos_ + pos)))
                           .lastModified())
            valida_ = false;
    }
}

QList<QString> CacheIconos::Busca(const QString& nombre)
{
    QList<QString> carpetas;
    if (!valida_ || nombre.isEmpty())
        return carpetas;
    const QByteArray utf8 = nombre.toUtf8();
    // GTK's hash of the name.
    const auto* p = reinterpret_cast<const signed char*>(utf8.constData());
    quint32 hash = quint32(*p);
    if (hash)
        for (++p; *p; ++p)
            hash = (hash << 5) - hash + quint32(*p);
    const quint32 tabla = Lee32(4);
    const quint32 cubos = Lee32(tabla);
    if (!valida_ || cubos == 0) {
        valida_ = false;
        return carpetas;
    }
    quint32 cubo = Lee32(tabla + 4 + (hash % cubos) * 4);
    while (valida_ && cubo > 0 && cubo <= tamaño_ - 12) {
        const quint32 posNombre = Lee32(cubo + 4);
        if (posNombre < tamaño_ && std::strcmp(reinterpret_cast<const char*>(datos_ + posNombre), utf8) == 0) {
            const quint32 lista = Lee32(8);
            const quint32 numCarpetas = Lee32(lista);
            const quint32 imagenes = Lee32(cubo + 8);
            const quint32 n = Lee32(imagenes);
            if (!valida_ || quint64(imagenes) + 4 + 8 * quint64(n) > tamaño_) {
                valida_ = false;
                return {};
            }
            for (quint32 j = 0; j < n && valida_; ++j) {
                const quint32 indice = Lee16(imagenes + 4 + 8 * j);
                const quint32 pos = Lee32(lista + 4 + indice * 4);
                if (!valida_ || indice >= numCarpetas || pos >= tamaño_) {
                    valida_ = false;
                    return {};
                }
                carpetas << QString::fromUtf8(reinterpret_cast<const char*>(datos_ + pos));
            }
            return carpetas;
        }
        cubo = Lee32(cubo);
    }
    return carpetas;
}

// One theme: its folders in every search path, its index and its caches.
struct TemaIconos {
    bool valido = false;
    QStringList contenido;   // <search path>/<theme> that exist
    QList<std::shared_ptr<CacheIconos>> caches;
    QList<CarpetaIconos> carpetas;
    QStringList padres;

    TemaIconos(const QString& nombre, const TemaElegido& elegido);
};

CarpetaIconos::Tipo TipoCarpeta(const QString& texto)
{
    if (texto == QLatin1String("Fixed"))
        return CarpetaIconos::Tipo::Fijo;
    if (texto == QLatin1String("Scalable"))
        return CarpetaIconos::Tipo::Escalable;
    return CarpetaIconos::Tipo::Umbral;
}

TemaIconos::TemaIconos(const QString& nombre, const TemaElegido& elegido)
{
    QString indice;
    for (const QString& raiz : elegido.rutas) {
        const QString carpeta = QDir(raiz).path() + QLatin1Char('/') + nombre;
        if (QFileInfo(carpeta).isDir()) {
            contenido << carpeta;
            caches << std::make_shared<CacheIconos>(carpeta);
        }
        if (indice.isEmpty() && QFileInfo::exists(carpeta + QStringLiteral("/index.theme")))
            indice = carpeta + QStringLiteral("/index.theme");
    }
    valido = !indice.isEmpty();
    if (!valido)
        return;
    QFile f(indice);
    const QByteArray texto = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const ClavesIndice claves = IndiceSencillo(texto) ? LeeIndiceSencillo(texto) : LeeIndiceQSettings(indice);
    for (auto it = claves.cbegin(); it != claves.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("/Size")))
            continue;
        CarpetaIconos c;
        c.tamaño = it->toInt();
        if (c.tamaño == 0)
            continue;
        c.ruta = it.key().chopped(5);
        const QString base = c.ruta + QLatin1Char('/');
        c.tipo = TipoCarpeta(claves.value(base + QStringLiteral("Type")));
        c.umbral = NumeroIndice(claves, base + QStringLiteral("Threshold"), 2);
        c.minimo = NumeroIndice(claves, base + QStringLiteral("MinSize"), c.tamaño);
        c.maximo = NumeroIndice(claves, base + QStringLiteral("MaxSize"), c.tamaño);
        c.escala = NumeroIndice(claves, base + QStringLiteral("Scale"), 1);
        carpetas << c;
    }
    padres = claves.value(QStringLiteral("Icon Theme/Inherits")).split(QLatin1Char(','));
    padres.removeAll(QString());
    if (padres.isEmpty() && !elegido.reserva.isEmpty())
        padres << elegido.reserva;
    if (!padres.contains(QLatin1String("hicolor")))
        padres << QStringLiteral("hicolor");
}

// The themes read so far for one choice of theme and search paths.
struct Busquedas {
    TemaElegido elegido;
    QHash<QString, std::shared_ptr<TemaIconos>> temas;

    const TemaIconos* Tema(const QString& nombre)
    {
        auto& t = temas[nombre];
        if (!t)
            t = std::make_shared<TemaIconos>(nombre, elegido);
        return t->valido ? t.get() : nullptr;
    }
};

// The name's pictures in one theme's folders, PNG before SVG in each folder
// and every PNG before the SVGs, as Qt lists them.
QList<FicheroIcono> FicherosEnTema(const TemaIconos& tema, const QString& nombre)
{
    QList<FicheroIcono> png, svg;
    for (qsizetype i = 0; i < tema.contenido.size(); ++i) {
        QList<CarpetaIconos> carpetas = tema.carpetas;
        CacheIconos& cache = *tema.caches.at(i);
        if (cache.Valida()) {
            const QList<QString> halladas = cache.Busca(nombre);
            if (cache.Valida()) {
                QList<CarpetaIconos> deCache;
                for (const QString& ruta : halladas) {
                    const auto it = std::find_if(carpetas.cbegin(), carpetas.cend(),
                                                 [&](const CarpetaIconos& c) { return c.ruta == ruta; });
                    if (it != carpetas.cend())
                        deCache << *it;
                }
                carpetas = deCache;
            }
        }
        const QString raiz = tema.contenido.at(i) + QLatin1Char('/');
        for (const CarpetaIconos& c : carpetas) {
            const QString base = raiz + c.ruta + QLatin1Char('/') + nombre;
            if (QFile::exists(base + QStringLiteral(".png")))
                png.prepend({c, base + QStringLiteral(".png"), false});
            else if (QFile::exists(base + QStringLiteral(".svg")))
                svg.append({c, base + QStringLiteral(".svg"), true});
        }
    }
    return png + svg;
}

// Qt's search in a theme: the name, then the name without its last "-"
// part, and so on; where none is found, the inherited themes.
IconoEncontrado BuscaEnTema(Busquedas& b, const QString& tema, const QString& nombre, QStringList& vistos)
{
    IconoEncontrado hallado;
    vistos << tema;
    const TemaIconos* t = b.Tema(tema);
    if (!t)
        return hallado;
    QString nombreBuscado = nombre;
    while (hallado.ficheros.isEmpty()) {
        hallado.ficheros = FicherosEnTema(*t, nombreBuscado);
        if (!hallado.ficheros.isEmpty()) {
            hallado.tieneNombre = nombreBuscado == nombre;
            break;
        }
        const qsizetype guion = nombreBuscado.lastIndexOf(QLatin1Char('-'));
        if (guion < 0)
            break;
        nombreBuscado.truncate(guion);
    }
    if (hallado.ficheros.isEmpty()) {
        for (const QString& padre : t->padres) {
            const QString p = padre.trimmed();
            if (!vistos.contains(p))
                hallado = BuscaEnTema(b, p, nombre, vistos);
            if (!hallado.ficheros.isEmpty())
                break;
        }
    }
    return hallado;
}

IconoEncontrado BuscaSinCache(Busquedas& b, const QString& nombre)
{
    IconoEncontrado hallado;
    hallado.preguntaQt = true;
    if (b.elegido.tema.isEmpty() || nombre.isEmpty())
        return hallado;
    QStringList vistos;
    hallado = BuscaEnTema(b, b.elegido.tema, nombre, vistos);
    if (hallado.ficheros.isEmpty() && !b.elegido.reserva.isEmpty())
        hallado = BuscaEnTema(b, b.elegido.reserva, nombre, vistos);
    // Qt's last resort, its fallback folders, and its way with PNG pictures
    // are left to Qt.
    const bool soloSvg = std::all_of(hallado.ficheros.cbegin(), hallado.ficheros.cend(),
                                     [](const FicheroIcono& f) { return f.svg; });
    hallado.preguntaQt = (hallado.ficheros.isEmpty() && !b.elegido.rutasReserva.isEmpty()) || !soloSvg;
    return hallado;
}

bool CarpetaDelTamaño(const CarpetaIconos& c, int lado, int escala)
{
    if (c.escala != escala)
        return false;
    switch (c.tipo) {
    case CarpetaIconos::Tipo::Fijo:
        return c.tamaño == lado;
    case CarpetaIconos::Tipo::Escalable:
        return lado <= c.maximo && lado >= c.minimo;
    case CarpetaIconos::Tipo::Umbral:
        return lado >= c.tamaño - c.umbral && lado <= c.tamaño + c.umbral;
    }
    return false;
}

// Qt's distance, with its uses of the minimum and maximum for a threshold
// folder as they are.
int DistanciaCarpeta(const CarpetaIconos& c, int lado, int escala)
{
    const int pedido = lado * escala;
    switch (c.tipo) {
    case CarpetaIconos::Tipo::Fijo:
        return qAbs(c.tamaño * c.escala - pedido);
    case CarpetaIconos::Tipo::Escalable:
        if (pedido < c.minimo * c.escala)
            return c.minimo * c.escala - pedido;
        if (pedido > c.maximo * c.escala)
            return pedido - c.maximo * c.escala;
        return 0;
    case CarpetaIconos::Tipo::Umbral:
        if (pedido < (c.tamaño - c.umbral) * c.escala)
            return c.minimo * c.escala - pedido;
        if (pedido > (c.tamaño + c.umbral) * c.escala)
            return pedido - c.maximo * c.escala;
        return 0;
    }
    return INT_MAX;
}

} // namespace busqueda_iconos_interno

using namespace busqueda_iconos_interno;

TemaElegido TemaElegido::Actual()
{
    return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths()};
}

struct BuscadorIconos::Datos {
    Busquedas busquedas;
};

BuscadorIconos::BuscadorIconos(TemaElegido tema) : d_(std::make_unique<Datos>())
{
    d_->busquedas.elegido = std::move(tema);
}

BuscadorIconos::~BuscadorIconos() = default;

const TemaElegido& BuscadorIconos::Tema() const { return d_->busquedas.elegido; }

IconoEncontrado BuscadorIconos::Busca(const QString& nombre) { return BuscaSinCache(d_->busquedas, nombre); }

const IconoEncontrado& BuscaIcono(const QString& nombre)
{
    static std::unique_ptr<BuscadorIconos> buscador;
    static QHash<QString, IconoEncontrado> hallados;
    const TemaElegido tema = TemaElegido::Actual();
    if (!buscador || !(buscador->Tema() == tema)) {
        buscador = std::make_unique<BuscadorIconos>(tema);
        hallados.clear();
    }
    auto it = hallados.find(nombre);
    if (it == hallados.end())
        it = hallados.insert(nombre, buscador->Busca(nombre));
    return *it;
}

const FicheroIcono* FicheroParaTamaño(const QList<FicheroIcono>& ficheros, int lado, int escala)
{
    for (const FicheroIcono& f : ficheros)
        if (CarpetaDelTamaño(f.carpeta, lado, escala))
            return &f;
    const FicheroIcono* cercano = nullptr;
    int menor = INT_MAX;
    for (const FicheroIcono& f : ficheros) {
        const int d = DistanciaCarpeta(f.carpeta, lado, escala);
        if (d < menor) {
            menor = d;
            cercano = &f;
        }
    }
    return cercano;
}
