#include "support/progreso.h"

#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

void CancelaProgresoAlAbrirse(QString* texto, std::function<void()> trasCancelar)
{
    AlAbrirseModal([texto, trasCancelar = std::move(trasCancelar)](QDialog* d) {
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        if (texto)
            *texto = progreso->labelText();
        Pulsa(progreso->findChild<QPushButton*>());
        if (trasCancelar)
            trasCancelar();
    });
}

void LeeProgresoAlAbrirse(QString& texto)
{
    AlAbrirseModal([&texto](QDialog* d) {
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        texto = progreso->labelText();
    });
}

void CancelaProgresoTrasAvanzar(bool& avanzado)
{
    AlAbrirseModal([&avanzado](QDialog* d) {
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        QElapsedTimer reloj;
        reloj.start();
        while (progreso->value() < 1 && reloj.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        avanzado = progreso->value() >= 1;
        progreso->findChild<QPushButton*>()->click();
    });
}
