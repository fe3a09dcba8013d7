#include "platform/icono_tema.h"

#include "platform/busqueda_iconos.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QtMath>

#include <map>
#include <memory>
#include <tuple>

namespace {

// What every copy of one theme icon shares: the parsed files and the
// pictures drawn, by file, size and mode.
struct DibujosIcono {
    QString nombre;
    QList<FicheroIcono> ficheros;
    QHash<QString, std::shared_ptr<QSvgRenderer>> leidos;
    std::map<std::tuple<QString, int, int, int>, QPixmap> dibujados;
};

// Draws as Qt's theme icon does: the file of the size asked, drawn at that
// size by its SVG renderer, then given the mode's look by the style.
class MotorIconoTema : public QIconEngine {
public:
    explicit MotorIconoTema(std::shared_ptr<DibujosIcono> d) : d_(std::move(d)) {}

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        const qreal dpr = pintor->device()->devicePixelRatio();
        pintor->drawPixmap(rect, pixmap(rect.size() * dpr, modo, estado));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const FicheroIcono* f = FicheroParaTamaño(d_->ficheros, qMin(size.width(), size.height()));
        if (!f)
            return {0, 0};
        if (f->carpeta.tipo == CarpetaIconos::Tipo::Escalable)
            return size;
        const int lado = qMin(f->carpeta.tamaño, qMin(size.width(), size.height()));
        return {lado, lado};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode modo, QIcon::State) override
    {
        return Dibujo(FicheroParaTamaño(d_->ficheros, qMin(size.width(), size.height())), size, modo);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> tamaños;
        for (const FicheroIcono& f : d_->ficheros)
            tamaños << QSize(f.carpeta.tamaño, f.carpeta.tamaño);
        return tamaños;
    }

    QString key() const override { return QStringLiteral("MotorIconoTema"); }
    QIconEngine* clone() const override { return new MotorIconoTema(d_); }
    QString iconName() override { return d_->nombre; }
    bool isNull() override { return d_->ficheros.isEmpty(); }

    void virtual_hook(int id, void* datos) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& arg = *static_cast<QIconEngine::ScaledPixmapArgument*>(datos);
            // The folder is chosen for the size in points, the picture drawn
            // at the size in pixels.
            const int escala = qCeil(arg.scale);
            const QSize puntos = arg.size / escala;
            arg.pixmap =
                Dibujo(FicheroParaTamaño(d_->ficheros, qMin(puntos.width(), puntos.height()), escala), arg.size,
                       arg.mode);
            return;
        }
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(datos) = d_->ficheros.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, datos);
    }

private:
    QSvgRenderer& Leido(const QString& ruta)
    {
        auto& r = d_->leidos[ruta];
        if (!r)
            r = std::make_shared<QSvgRenderer>(ruta);
        return *r;
    }

    QPixmap Dibujo(const FicheroIcono* f, const QSize& size, QIcon::Mode modo)
    {
        if (!f)
            return {};
        const auto clave = std::make_tuple(f->ruta, size.width(), size.height(), int(modo));
        if (const auto it = d_->dibujados.find(clave); it != d_->dibujados.end())
            return it->second;
        QPixmap pm = modo == QIcon::Normal ? Dibuja(f->ruta, size) : Dibujo(f, size, QIcon::Normal);
        if (pm.isNull())
            return pm;
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opcion(0);
            opcion.palette = QGuiApplication::palette();
            const QPixmap hecho = QApplication::style()->generatedIconPixmap(modo, pm, &opcion);
            if (!hecho.isNull())
                pm = hecho;
        }
        d_->dibujados.emplace(clave, pm);
        return pm;
    }

    // The SVG at its own proportions, as large as fits the size.
    QPixmap Dibuja(const QString& ruta, const QSize& size)
    {
        QSvgRenderer& r = Leido(ruta);
        if (!r.isValid())
            return {};
        QSize lado = r.defaultSize();
        if (!lado.isNull())
            lado.scale(size, Qt::KeepAspectRatio);
        if (lado.isEmpty())
            return {};
        QImage imagen(lado, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(0x00000000);
        QPainter p(&imagen);
        r.render(&p);
        p.end();
        return QPixmap::fromImage(imagen);
    }

    std::shared_ptr<DibujosIcono> d_;
};

} // namespace

QIcon IconoDelTema(const QString& nombre)
{
    static QHash<QString, QIcon> iconos;
    static QString claveTema;
    const QString clave = QIcon::themeName() + QLatin1Char('\n') + QIcon::fallbackThemeName() + QLatin1Char('\n')
                          + QIcon::themeSearchPaths().join(QLatin1Char('\n'));
    if (clave != claveTema) {
        iconos.clear();
        claveTema = clave;
    }
    if (const auto it = iconos.constFind(nombre); it != iconos.cend())
        return *it;
    const IconoEncontrado& hallado = BuscaIcono(nombre);
    QIcon icono;
    if (hallado.preguntaQt) {
        if (QIcon::hasThemeIcon(nombre))
            icono = QIcon::fromTheme(nombre);
    } else if (hallado.tieneNombre) {
        auto d = std::make_shared<DibujosIcono>();
        d->nombre = nombre;
        d->ficheros = hallado.ficheros;
        icono = QIcon(new MotorIconoTema(std::move(d)));
    }
    iconos.insert(nombre, icono);
    return icono;
}
