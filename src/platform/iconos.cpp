#include "platform/iconos.h"

#include <QPainter>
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
