#include "platform/iconos.h"

#include <QPainter>
#include <QPushButton>
#include <QPixmap>

QIcon IconoTexto(const QString& siglas, const QColor& fondo, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(fondo);
    pintor.setPen(fondo.darker(140));
    pintor.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), 6, 6);
    QFont f = pintor.font();
    f.setBold(true);
    f.setPixelSize(lado / 3);
    pintor.setFont(f);
    pintor.setPen(fondo.lightness() > 140 ? Qt::black : Qt::white);
    pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, siglas);
    return QIcon(p);
}

QPushButton* BotonIcono(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda, int lado)
{
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setIcon(IconoTexto(siglas, QColor(150, 180, 120), lado));
    b->setIconSize(QSize(lado, lado));
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
}
