#include "ventanas/fecha_campo.h"

#include "base/textos.h"
#include "platform/medidas.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

FechaCampo::FechaCampo(QWidget* ventana, const char* nombreCaja) : QObject(ventana)
{
    caja_ = new QLineEdit(ventana);
    caja_->setObjectName(QString::fromUtf8(nombreCaja));
    caja_->setReadOnly(true);
    caja_->setMaximumWidth(PixelesDeTwips(1400));
    boton_ = new QPushButton(QStringLiteral("Fecha"), ventana);
    boton_->setObjectName(QStringLiteral("BotonFecha"));
    boton_->setAutoDefault(false);
    calendario_ = CreaMesFlotante(ventana);
    connect(boton_, &QPushButton::clicked, this, [this] { AbreMesBajo(calendario_, caja_); });
    connect(calendario_, &QCalendarWidget::clicked, this, [this](const QDate& fecha) {
        calendario_->hide();
        const double dia = DiaOle(fecha);
        Muestra(dia);
        emit Elegida(dia);
    });
}

void FechaCampo::Muestra(double dia)
{
    caja_->setText(TextoFechaOVacia(dia));
}

void FechaCampo::Oculta()
{
    calendario_->hide();
}

namespace {

// Closes the month view on a click in its window outside it (the view takes
// its own clicks).
class CierreMesFlotante : public QObject {
public:
    explicit CierreMesFlotante(QCalendarWidget* mes) : QObject(mes), mes_(mes) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            mes_->hide();
        return false;
    }

private:
    QCalendarWidget* mes_;
};

} // namespace

QCalendarWidget* CreaMesFlotante(QWidget* ventana)
{
    auto* mes = new QCalendarWidget(ventana);
    mes->setObjectName(QStringLiteral("calendario"));
    mes->setGridVisible(true);
    mes->hide();
    ventana->installEventFilter(new CierreMesFlotante(mes));
    return mes;
}

void AbreMesBajo(QCalendarWidget* mes, QWidget* caja)
{
    QWidget* ventana = mes->parentWidget();
    mes->setSelectedDate(QDate::currentDate());
    const QSize tamaño = mes->sizeHint();
    mes->resize(tamaño);
    QPoint sitio = caja->mapTo(ventana, QPoint(0, PixelesDeTwips(300)));
    sitio.setX(qMax(0, qMin(sitio.x(), ventana->width() - tamaño.width())));
    sitio.setY(qMax(0, qMin(sitio.y(), ventana->height() - tamaño.height())));
    mes->move(sitio);
    mes->raise();
    mes->show();
}
