#include "shell/portada_inicio.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

namespace {

// Room kept clear between the texts and the picture's edges, in parts of the
// picture's width and height.
constexpr double kMargenPortada = 0.04;
// The least size a font is given, in points: the texts of a window made
// very small shrink with it as far as this.
constexpr double kPuntosMinimos = 1;

} // namespace

PortadaInicio::PortadaInicio(QWidget* padre) : QWidget(padre)
{
    imagen_ = new QLabel(this);
    imagen_->setObjectName(QStringLiteral("ImagenPortada"));
    imagen_->setScaledContents(true);
    imagen_->lower();
}

void PortadaInicio::PonImagen(const QPixmap& imagen)
{
    imagen_->setPixmap(imagen);
    updateGeometry();
    Coloca();
}

QLabel* PortadaInicio::AñadeTexto(const char* nombre, const QString& texto, int puntos)
{
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(puntos);
    l->setFont(f);
    textos_.append({l, puntos});
    Coloca();
    return l;
}

QSize PortadaInicio::sizeHint() const
{
    const QPixmap p = imagen_->pixmap();
    return p.isNull() ? QSize(480, 300) : p.size();
}

QSize PortadaInicio::minimumSizeHint() const
{
    return {0, 0};
}

void PortadaInicio::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Coloca();
}

void PortadaInicio::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Coloca();
}

bool PortadaInicio::event(QEvent* e)
{
    // A start text given another text (the version once it is known) asks
    // its parent for room: it takes its place among the others.
    if (e->type() == QEvent::LayoutRequest)
        Coloca();
    return QWidget::event(e);
}

QRect PortadaInicio::RectanguloImagen() const
{
    const QPixmap p = imagen_->pixmap();
    if (p.isNull() || p.width() <= 0 || p.height() <= 0)
        return rect();
    // The picture's own size, smaller only where the room is.
    QSize tamaño = p.size();
    if (tamaño.width() > width() || tamaño.height() > height())
        tamaño.scale(size(), Qt::KeepAspectRatio);
    return {(width() - tamaño.width()) / 2, 0, tamaño.width(), tamaño.height()};
}

QFont PortadaInicio::Letra(const TextoPortada& t, double proporcion)
{
    QFont f = t.etiqueta->font();
    f.setPointSizeF(qMax(kPuntosMinimos, t.puntos * proporcion));
    return f;
}

QSize PortadaInicio::MedidaTextos(double proporcion) const
{
    QSize medida;
    for (const TextoPortada& t : textos_) {
        if (t.etiqueta->isHidden())
            continue;
        const QFontMetrics letra(Letra(t, proporcion));
        medida.setWidth(qMax(medida.width(), letra.horizontalAdvance(t.etiqueta->text())));
        medida.setHeight(medida.height() + letra.height());
    }
    return medida;
}

void PortadaInicio::Coloca()
{
    // Laid out once it shows, at the size it shows with. Laid out while the
    // window is being made, in the room a widget has before its layout gives
    // it any, the texts were measured at a series of sizes they never show
    // with, and each new size of a font is a look-up among the system's
    // fonts, which slowed the start by a quarter.
    if (!isVisible())
        return;
    const QRect imagen = RectanguloImagen();
    imagen_->setGeometry(imagen);
    imagen_->setVisible(!imagen_->pixmap().isNull());
    const int margenX = int(std::ceil(imagen.width() * kMargenPortada));
    const int margenY = int(std::ceil(imagen.height() * kMargenPortada));
    const QRect sitio = imagen.adjusted(margenX, margenY, -margenX, -margenY);
    // The texts at their sizes, else all smaller in the proportion the room
    // gives them; fonts do not shrink exactly in proportion, so a size that
    // still does not fit is tried again a little smaller.
    double proporcion = 1;
    QSize medida = MedidaTextos(proporcion);
    for (int intento = 0; intento < 40 && !medida.isEmpty(); ++intento) {
        if (medida.width() <= sitio.width() && medida.height() <= sitio.height())
            break;
        const double cabe = qMin(double(sitio.width()) / medida.width(), double(sitio.height()) / medida.height());
        proporcion *= qMin(cabe, 0.95);
        medida = MedidaTextos(proporcion);
    }
    int y = sitio.top() + (sitio.height() - medida.height()) / 2;
    for (const TextoPortada& t : textos_) {
        if (t.etiqueta->isHidden())
            continue;
        // Set only when it changes: a new font asks the cover for room again.
        const QFont letra = Letra(t, proporcion);
        if (letra != t.etiqueta->font())
            t.etiqueta->setFont(letra);
        const int alto = QFontMetrics(letra).height();
        t.etiqueta->setGeometry(sitio.left(), y, sitio.width(), alto);
        y += alto;
    }
}
