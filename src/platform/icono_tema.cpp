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

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

namespace {

using Leidos = QHash<QString, std::shared_ptr<QSvgRenderer>>;

// A drawing of one file at one size, by the key ClaveDibujo gives.
QString ClaveDibujo(const QString& ruta, const QSize& size)
{
    return ruta + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
           + QString::number(size.height());
}

// The SVG at its own proportions, as large as fits the size, as Qt's SVG
// icon engine draws it; each file parsed once per `leidos`.
QImage DibujaSvg(Leidos& leidos, const QString& ruta, const QSize& size)
{
    auto& r = leidos[ruta];
    if (!r)
        r = std::make_shared<QSvgRenderer>(ruta);
    if (!r->isValid())
        return {};
    QSize lado = r->defaultSize();
    if (!lado.isNull())
        lado.scale(size, Qt::KeepAspectRatio);
    if (lado.isEmpty())
        return {};
    QImage imagen(lado, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(0x00000000);
    QPainter p(&imagen);
    r->render(&p);
    p.end();
    return imagen;
}

using Dibujos = QHash<QString, QImage>;   // by ClaveDibujo

// What the anticipating thread finds for one name, told in two steps: the
// window needs the lookup as it is made, the drawings when it is painted.
struct Anticipo {
    std::shared_future<IconoEncontrado> hallado;
    std::shared_future<Dibujos> dibujos;
};

// The names in hand on the anticipating thread, for the theme it was given.
struct Anticipos {
    TemaElegido tema;
    QHash<QString, Anticipo> porNombre;
    std::thread hilo;
    std::atomic<bool> parar = false;

    ~Anticipos()
    {
        if (hilo.joinable())
            hilo.join();
    }
};

Anticipos& LosAnticipos()
{
    static Anticipos a;
    return a;
}

// The anticipated name; false when it was not anticipated for this theme.
// Taken once.
bool TomaAnticipo(const QString& nombre, const TemaElegido& tema, Anticipo* anticipo)
{
    Anticipos& a = LosAnticipos();
    const auto it = a.porNombre.find(nombre);
    if (it == a.porNombre.end())
        return false;
    *anticipo = *it;
    a.porNombre.erase(it);
    return a.tema == tema;
}

// What every copy of one theme icon shares: the parsed files and the
// pictures drawn, by file, size and mode.
struct DibujosIcono {
    QString nombre;
    QList<FicheroIcono> ficheros;
    Leidos leidos;
    // Drawn by the anticipating thread, waited for at the first drawing.
    std::shared_future<Dibujos> anticipados;
    Dibujos listos;   // until first used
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
    QPixmap Dibujo(const FicheroIcono* f, const QSize& size, QIcon::Mode modo)
    {
        if (!f)
            return {};
        const auto clave = std::make_tuple(f->ruta, size.width(), size.height(), int(modo));
        if (const auto it = d_->dibujados.find(clave); it != d_->dibujados.end())
            return it->second;
        QPixmap pm = modo == QIcon::Normal ? QPixmap::fromImage(Imagen(f->ruta, size)) : Dibujo(f, size, QIcon::Normal);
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

    QImage Imagen(const QString& ruta, const QSize& size)
    {
        if (d_->anticipados.valid()) {
            d_->listos = d_->anticipados.get();
            d_->anticipados = {};
        }
        const auto it = d_->listos.find(ClaveDibujo(ruta, size));
        if (it == d_->listos.end())
            return DibujaSvg(d_->leidos, ruta, size);
        const QImage imagen = *it;
        d_->listos.erase(it);
        return imagen;
    }

    std::shared_ptr<DibujosIcono> d_;
};

struct PromesasNombre {
    QString nombre;
    QList<int> lados;
    std::promise<IconoEncontrado> hallado;
    std::promise<Dibujos> dibujos;
};

// The anticipating thread's work: every name looked up, then each drawn at
// its sizes, each told as soon as it is done.
void Anticipa(TemaElegido tema, std::shared_ptr<std::vector<PromesasNombre>> nombres, const std::atomic<bool>* parar)
{
    BuscadorIconos buscador(std::move(tema));
    std::vector<IconoEncontrado> hallados;
    for (PromesasNombre& n : *nombres) {
        hallados.push_back(buscador.Busca(n.nombre));
        n.hallado.set_value(hallados.back());
    }
    Leidos leidos;
    for (size_t i = 0; i < nombres->size(); ++i) {
        PromesasNombre& n = (*nombres)[i];
        Dibujos dibujos;
        if (!*parar && !hallados[i].preguntaQt && hallados[i].tieneNombre) {
            for (int lado : n.lados) {
                if (const FicheroIcono* f = FicheroParaTamaño(hallados[i].ficheros, lado)) {
                    const QSize size(lado, lado);
                    dibujos.insert(ClaveDibujo(f->ruta, size), DibujaSvg(leidos, f->ruta, size));
                }
            }
        }
        n.dibujos.set_value(std::move(dibujos));
    }
}

// Drawing needs what the application holds: icons still in hand when it
// ends (those of windows never shown) are left undrawn, and the thread is
// done before the application goes, not while the program's exit takes
// apart what it draws with.
void TerminaAnticipos()
{
    Anticipos& a = LosAnticipos();
    a.parar = true;
    if (a.hilo.joinable())
        a.hilo.join();
    a.parar = false;
}

} // namespace

void AnticipaIconos(const QList<IconoAnticipado>& iconos)
{
    Anticipos& a = LosAnticipos();
    if (a.hilo.joinable())
        a.hilo.join();
    qRemovePostRoutine(TerminaAnticipos);
    qAddPostRoutine(TerminaAnticipos);
    a.tema = TemaElegido::Actual();
    a.porNombre.clear();
    auto nombres = std::make_shared<std::vector<PromesasNombre>>();
    for (const IconoAnticipado& i : iconos) {
        auto it = std::find_if(nombres->begin(), nombres->end(), [&](const auto& n) { return n.nombre == i.nombre; });
        if (it == nombres->end()) {
            nombres->emplace_back();
            nombres->back().nombre = i.nombre;
            it = nombres->end() - 1;
        }
        if (!it->lados.contains(i.lado))
            it->lados.append(i.lado);
    }
    for (PromesasNombre& n : *nombres)
        a.porNombre.insert(n.nombre, {n.hallado.get_future().share(), n.dibujos.get_future().share()});
    a.hilo = std::thread(Anticipa, a.tema, std::move(nombres), &a.parar);
}

QIcon IconoDelTema(const QString& nombre)
{
    static QHash<QString, QIcon> iconos;
    static TemaElegido temaIconos;
    const TemaElegido tema = TemaElegido::Actual();
    if (!(tema == temaIconos)) {
        iconos.clear();
        temaIconos = tema;
    }
    if (const auto it = iconos.constFind(nombre); it != iconos.cend())
        return *it;
    Anticipo anticipo;
    const bool anticipado = TomaAnticipo(nombre, tema, &anticipo);
    const IconoEncontrado& hallado = anticipado ? anticipo.hallado.get() : BuscaIcono(nombre);
    QIcon icono;
    if (hallado.preguntaQt) {
        if (QIcon::hasThemeIcon(nombre))
            icono = QIcon::fromTheme(nombre);
    } else if (hallado.tieneNombre) {
        auto d = std::make_shared<DibujosIcono>();
        d->nombre = nombre;
        d->ficheros = hallado.ficheros;
        if (anticipado)
            d->anticipados = anticipo.dibujos;
        icono = QIcon(new MotorIconoTema(std::move(d)));
    }
    iconos.insert(nombre, icono);
    return icono;
}
