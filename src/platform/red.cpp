#include "platform/red.h"

#include "platform/biblioteca_diferida.h"

#include <QTimer>
#include <QUrl>

namespace {

const ModuloRed* ModuloRedCargado()
{
    static const auto* modulo =
        static_cast<const ModuloRed*>(CargaModuloPrograma(ModuloPrograma::Red, kEntradaModuloRed));
    return modulo;
}

} // namespace

void DescargaRed(const QUrl& direccion, int esperaMs, qint64 maxBytes, QObject* contexto,
                 std::function<void(bool bien, const QByteArray& datos)> alTerminar)
{
    if (const ModuloRed* m = ModuloRedCargado()) {
        m->Descarga(direccion, esperaMs, maxBytes, contexto, std::move(alTerminar));
        return;
    }
    QTimer::singleShot(0, contexto, [alTerminar = std::move(alTerminar)] { alTerminar(false, QByteArray()); });
}

bool RedAlcanzable()
{
    const ModuloRed* m = ModuloRedCargado();
    return !m || m->Alcanzable();
}
