#include "shell/form_calendario.h"

#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

FormCalendario* FormCalendario::Muestra(QWidget* padre)
{
    return Ventanas::AbreUnaVez<FormCalendario>(QStringLiteral("FormCalendario"),
                                                [padre] { return new FormCalendario(padre); });
}

FormCalendario::FormCalendario(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormCalendario"));
    setWindowTitle(QStringLiteral("Calendario"));
    setModal(false);

    monthView1_ = new QCalendarWidget(this);
    monthView1_->setObjectName(QStringLiteral("MonthView1"));
    monthView1_->setGridVisible(true);
    monthView1_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    salir_ = new QPushButton(QStringLiteral("Salir"), this);
    salir_->setObjectName(QStringLiteral("Salir"));
    connect(salir_, &QPushButton::clicked, this, &QDialog::close);
    // A day picked leaves the keyboard on "Salir", so Enter closes.
    connect(monthView1_, &QCalendarWidget::clicked, salir_, [this] { salir_->setFocus(); });

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(monthView1_, 1);
    capa->addWidget(salir_, 0, Qt::AlignHCenter);
}

void FormCalendario::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!colocada_) {
        colocada_ = true;
        CentraEnPantalla(this);
    }
}
