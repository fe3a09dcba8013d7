#include "ventanas/fecha_campo.h"

#include "base/textos.h"
#include "platform/medidas.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

FechaCampo::FechaCampo(QWidget* ventana, const char* nombreCaja) : QObject(ventana), ventana_(ventana)
{
    caja_ = new QLineEdit(ventana);
    caja_->setObjectName(QString::fromUtf8(nombreCaja));
    caja_->setReadOnly(true);
    caja_->setMaximumWidth(PixelesDeTwips(1400));
    boton_ = new QPushButton(QStringLiteral("Fecha"), ventana);
    boton_->setObjectName(QStringLiteral("BotonFecha"));
    boton_->setAutoDefault(false);
    calendario_ = new QCalendarWidget(ventana);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->setGridVisible(true);
    calendario_->hide();
    connect(boton_, &QPushButton::clicked, this, &FechaCampo::Abre);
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

// Under the box, on today, kept inside the window.
void FechaCampo::Abre()
{
    calendario_->setSelectedDate(QDate::currentDate());
    const QSize tamaño = calendario_->sizeHint();
    calendario_->resize(tamaño);
    QPoint sitio = caja_->mapTo(ventana_, QPoint(0, PixelesDeTwips(300)));
    sitio.setX(qMax(0, qMin(sitio.x(), ventana_->width() - tamaño.width())));
    sitio.setY(qMax(0, qMin(sitio.y(), ventana_->height() - tamaño.height())));
    calendario_->move(sitio);
    calendario_->raise();
    calendario_->show();
}
