#include "ventanas/fecha_campo.h"

#include "base/textos.h"
#include "platform/medidas.h"
#include "platform/solo_lectura.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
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
    PulsaConCaja(caja_, boton_);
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

QDate FechaDeCaja(const QLineEdit* caja)
{
    const QString texto = caja->text().trimmed();
    if (texto.isEmpty())
        return {};
    const QDate fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid())
        return fecha;
    const QLocale local;
    QDate corta = local.toDate(texto, QLocale::ShortFormat);
    // A year of two figures is read in the 1900s: the box meant the one
    // nearest today.
    if (corta.isValid() && !local.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy")))
        while (corta.year() < QDate::currentDate().year() - 50)
            corta = corta.addYears(100);
    return corta;
}

void PonMesEnCaja(QCalendarWidget* mes, const QLineEdit* caja)
{
    const QDate fecha = FechaDeCaja(caja);
    mes->setSelectedDate(fecha.isValid() ? fecha : QDate::currentDate());
}

void AbreMesBajo(QCalendarWidget* mes, QLineEdit* caja)
{
    QWidget* ventana = mes->parentWidget();
    PonMesEnCaja(mes, caja);
    const QSize tamaño = mes->sizeHint();
    mes->resize(tamaño);
    QPoint sitio = caja->mapTo(ventana, QPoint(0, PixelesDeTwips(300)));
    sitio.setX(qMax(0, qMin(sitio.x(), ventana->width() - tamaño.width())));
    sitio.setY(qMax(0, qMin(sitio.y(), ventana->height() - tamaño.height())));
    mes->move(sitio);
    mes->raise();
    mes->show();
}
