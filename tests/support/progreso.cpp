#include "support/progreso.h"

#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

void CancelaProgresoAlAbrirse(QString* texto)
{
    AlAbrirseModal([texto](QDialog* d) {
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        if (texto)
            *texto = progreso->labelText();
        Pulsa(progreso->findChild<QPushButton*>());
    });
}
