#include "platform/iconos.h"

#include "platform/icono_tema.h"

#include <QHash>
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

namespace {

struct IconoDePapel {
    PapelBoton papel;
    const char* tema;
};

// The theme's names, the toolbar's where it has the same command.
const IconoDePapel kIconosDePapel[] = {
    {PapelBoton::Nuevo, "document-new"},          {PapelBoton::Modificar, "document-edit"},
    {PapelBoton::Copiar, "edit-copy"},            {PapelBoton::Eliminar, "edit-delete"},
    {PapelBoton::Imprimir, "document-print"},     {PapelBoton::Texto, "x-office-document"},
    {PapelBoton::Abrir, "document-open"},         {PapelBoton::Ordenar, "view-sort-ascending"},
    {PapelBoton::Salir, "application-exit"},      {PapelBoton::Agregar, "list-add"},
    {PapelBoton::Ver, "document-preview"},        {PapelBoton::Calendario, "x-office-calendar"},
    {PapelBoton::Ayuda, "help-contents"},
};

} // namespace

PapelBoton PapelDeSiglas(const QString& siglas)
{
    static const QHash<QString, PapelBoton> kPapeles = {
        {QStringLiteral("Ne"), PapelBoton::Nuevo},      {QStringLiteral("Nu"), PapelBoton::Nuevo},
        {QStringLiteral("Mo"), PapelBoton::Modificar},  {QStringLiteral("Co"), PapelBoton::Copiar},
        {QStringLiteral("El"), PapelBoton::Eliminar},   {QStringLiteral("Im"), PapelBoton::Imprimir},
        {QStringLiteral("Te"), PapelBoton::Texto},      {QStringLiteral("Ab"), PapelBoton::Abrir},
        {QStringLiteral("Or"), PapelBoton::Ordenar},    {QStringLiteral("Sa"), PapelBoton::Salir},
        {QStringLiteral("+"), PapelBoton::Agregar},     {QStringLiteral("Ve"), PapelBoton::Ver},
        {QStringLiteral("31"), PapelBoton::Calendario}, {QStringLiteral("Ca"), PapelBoton::Calendario},
        {QStringLiteral("?"), PapelBoton::Ayuda},
    };
    return kPapeles.value(siglas, PapelBoton::Ninguno);
}

QIcon IconoBoton(PapelBoton papel, const QString& siglas, const QColor& fondo, int lado)
{
    for (const IconoDePapel& i : kIconosDePapel) {
        if (i.papel != papel)
            continue;
        const QIcon icono = IconoDelTema(QString::fromLatin1(i.tema));
        if (!icono.isNull())
            return icono;
    }
    return IconoTexto(siglas, fondo, lado);
}

QIcon IconoBoton(const QString& siglas, const QColor& fondo, int lado)
{
    return IconoBoton(PapelDeSiglas(siglas), siglas, fondo, lado);
}

QPushButton* BotonIcono(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda, int lado)
{
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setIcon(IconoBoton(siglas, QColor(150, 180, 120), lado));
    b->setIconSize(QSize(lado, lado));
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
}
