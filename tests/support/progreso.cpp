#include "support/progreso.h"

#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TrabajoRetenido::TrabajoRetenido(long long libres) : estado_(std::make_shared<Estado>(libres)) {}

void TrabajoRetenido::Estado::Espera()
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    if (pasos_.fetch_add(1) < libres_)
        return;
    for (int i = 0; i < 6000 && !suelta_.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

namespace {

// Lets the work go however the hook ends, a failed assertion included, so
// that a failure does not hold it for its minute.
struct SueltaAlSalir {
    std::shared_ptr<TrabajoRetenido::Estado> retenido;
    ~SueltaAlSalir()
    {
        if (retenido)
            retenido->Suelta();
    }
};

} // namespace

InicioRetenido::InicioRetenido()
{
    SustituyeAntesDelTrabajo([estado = Compartido()] { estado->Espera(); });
}

InicioRetenido::~InicioRetenido()
{
    SustituyeAntesDelTrabajo(nullptr);
}

void CancelaProgresoAlAbrirse(QString* texto, const TrabajoRetenido* retenido)
{
    AlAbrirseModal([texto, estado = retenido ? retenido->Compartido() : nullptr](QDialog* d) {
        const SueltaAlSalir suelta{estado};
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        if (texto)
            *texto = progreso->labelText();
        Pulsa(progreso->findChild<QPushButton*>());
    });
}

void DuranteElTrabajo(std::function<void(QDialog*)> accion, const TrabajoRetenido& retenido)
{
    AlAbrirseModal([accion = std::move(accion), estado = retenido.Compartido()](QDialog* d) {
        const SueltaAlSalir suelta{estado};
        accion(d);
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

void CancelaProgresoCuando(bool& llegado, std::function<bool(QProgressDialog&)> listo, const TrabajoRetenido& retenido,
                           QString* texto)
{
    AlAbrirseModal([&llegado, listo = std::move(listo), texto, estado = retenido.Compartido()](QDialog* d) {
        const SueltaAlSalir suelta{estado};
        auto* progreso = qobject_cast<QProgressDialog*>(d);
        ASSERT_NE(progreso, nullptr) << d->objectName().toStdString();
        if (texto)
            *texto = progreso->labelText();
        QElapsedTimer reloj;
        reloj.start();
        while (!listo(*progreso) && progreso->isVisible() && reloj.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        llegado = listo(*progreso) && progreso->isVisible();
        Pulsa(progreso->findChild<QPushButton*>());
    });
}

void CancelaProgresoTrasAvanzar(bool& avanzado, const TrabajoRetenido& retenido, QString* texto)
{
    CancelaProgresoCuando(
        avanzado,
        [estado = retenido.Compartido()](QProgressDialog& progreso) {
            return estado->Alcanzado() && progreso.value() >= 1;
        },
        retenido, texto);
}
